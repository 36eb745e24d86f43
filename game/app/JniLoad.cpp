// The library's load hook.
#include "engine/platform/JniHelper.h"
#include "engine/platform/RendererGlue.h"
#include "game/app/AppDelegate.h"
#include "game/app/HookConnections.h"

namespace {

engine::Application* createApplication()
{
    return new AppDelegate();
}

} // namespace

// The return value tells the VM which JNI version the library needs; a version the VM does not
// support makes it refuse to load the library.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    engine::JniHelper::setJavaVM(vm);
    engine::RendererGlue::setApplicationFactory(&createApplication);
    HookConnections::connectAll();
    return JNI_VERSION_1_4;
}
