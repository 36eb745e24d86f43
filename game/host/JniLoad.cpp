// The library's load hook.
#include "engine/platform/JniHelper.h"
#include "engine/platform/RendererGlue.h"
#include "game/host/InterfaceManager.h"
#include "game/host/PlaceholderApplication.h"

namespace {

// Temporary: the game's own application delegate takes this place with the start-up.
engine::Application* createApplication()
{
    return new PlaceholderApplication();
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    engine::JniHelper::setJavaVM(vm);
    engine::RendererGlue::setApplicationFactory(&createApplication);
    InterfaceManager::connectServices();
    return JNI_VERSION_1_4;
}
