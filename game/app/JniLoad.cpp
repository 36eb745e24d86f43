// The library's load hook.
#include "engine/platform/JniHelper.h"
#include "engine/platform/RendererGlue.h"
#include "game/app/AppDelegate.h"
#include "game/host/InterfaceManager.h"

namespace {

engine::Application* createApplication()
{
    return new AppDelegate();
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    engine::JniHelper::setJavaVM(vm);
    engine::RendererGlue::setApplicationFactory(&createApplication);
    InterfaceManager::connectServices();
    return JNI_VERSION_1_4;
}
