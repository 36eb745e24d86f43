// Test-only entry points of the start-up JVM test: what the intro and the root scene show.
#include "engine/assets/FileUtils.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/GLView.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "game/app/EntroScene.h"
#include "game/app/VZGameScene.h"

#include <map>
#include <string>

using engine::JniHelper;

// Lets a Java test watch the start-up from outside by reading the engine's and the game's shared
// objects and handing back plain numbers and short texts. The stage comes from the running scene,
// looked up afresh at each call, so a test can poll it as the intro gives way to the root scene.
// Notifications are counted in two steps: watch() registers a counter for a name and posted()
// reads it, so whatever was sent before watch() is missing from the count.
extern "C" jint JNI_OnLoad(JavaVM* vm, void* reserved);

namespace {

// Shared by the observers that watch() registers and by posted(). Nothing here resets a count, so
// a test that needs a fresh start compares two readings.
std::map<std::string, int>& postedCounts()
{
    static std::map<std::string, int> counts;
    return counts;
}

// The one observer object behind every watched name. The retain has no matching release, which
// keeps the node alive for as long as notifications may be delivered to it.
engine::Ref* watcher()
{
    static engine::Node* node = [] {
        engine::Node* kept = engine::Node::create();
        kept->retain();
        return kept;
    }();
    return node;
}

// Searches only the direct children of the running scene; an intro nested deeper gives null, as
// does having no scene at all.
EntroScene* runningIntro()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (EntroScene* intro = dynamic_cast<EntroScene*>(child)) {
            return intro;
        }
    }
    return nullptr;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_StartUpProbe_onLoadVersion(JNIEnv*, jclass)
{
    return JNI_OnLoad(JniHelper::getJavaVM(), nullptr);
}

JNIEXPORT jstring JNICALL Java_StartUpProbe_searchPaths(JNIEnv*, jclass)
{
    const std::string root = engine::FileUtils::getInstance()->getPackageRoot();
    std::string joined;
    for (std::string path : engine::FileUtils::getInstance()->getSearchPaths()) {
        // Cuts the package root off paths that start with it, so the answer doesn't depend on
        // where the package lies. With root "pkg/", "pkg/ui/" becomes "ui/" here and ends up as
        // "ui|"; the root itself leaves just "|". Search order is kept.
        if (path.compare(0, root.size(), root) == 0) {
            path = path.substr(root.size());
        }
        // The file utilities keep every path with a closing "/".
        if (!path.empty() && path.back() == '/') {
            path.pop_back();
        }
        joined += path + "|";
    }
    return JniHelper::string2jstring(joined);
}

JNIEXPORT jfloatArray JNICALL Java_StartUpProbe_designSize(JNIEnv* env, jclass)
{
    const engine::Size design = engine::GLView::getInstance()->getDesignResolutionSize();
    const jfloat values[] = {design.width, design.height};
    jfloatArray array = env->NewFloatArray(2);
    env->SetFloatArrayRegion(array, 0, 2, values);
    return array;
}

JNIEXPORT jint JNICALL Java_StartUpProbe_introKey(JNIEnv*, jclass)
{
    // A key that was never stored reads as 0, the same as a stored 0.
    return engine::UserDefault::getInstance()->getIntegerForKey("brower_morkeln_video", 0);
}

// "intro" (with "+logo" while the logo shows), "root", or "none".
JNIEXPORT jstring JNICALL Java_StartUpProbe_stage(JNIEnv*, jclass)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The intro is tested before the scene's tag, so a scene that holds it reports "intro" even if
    // its tag is 6.
    if (EntroScene* intro = runningIntro()) {
        return JniHelper::string2jstring(intro->getChildByTag(99) ? "intro+logo" : "intro");
    }
    return JniHelper::string2jstring(scene && scene->getTag() == 6 ? "root" : "none");
}

JNIEXPORT jboolean JNICALL Java_StartUpProbe_introFinished(JNIEnv*, jclass)
{
    return g_EntroFinish ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_StartUpProbe_gameStatus(JNIEnv*, jclass)
{
    return VZGameScene::shareGameScene()->getCurrentStatus();
}

JNIEXPORT jboolean JNICALL Java_StartUpProbe_inCity(JNIEnv*, jclass)
{
    return VZGameScene::shareGameScene()->getChildByTag(5) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_StartUpProbe_watch(JNIEnv*, jclass, jstring name)
{
    const std::string key = JniHelper::jstring2string(name);
    // The name is captured by value because the lambda runs long after this call's local string is
    // gone.
    engine::NotificationCenter::getInstance()->addObserver(
        watcher(), [key](engine::Ref*) { ++postedCounts()[key]; }, key, nullptr);
}

JNIEXPORT jint JNICALL Java_StartUpProbe_posted(JNIEnv*, jclass, jstring name)
{
    // A name with no count yet is inserted as 0, so asking before anything was posted is fine.
    return postedCounts()[JniHelper::jstring2string(name)];
}

JNIEXPORT jboolean JNICALL Java_StartUpProbe_animating(JNIEnv*, jclass)
{
    return engine::Director::getInstance()->isAnimating() ? JNI_TRUE : JNI_FALSE;
}

// The background music file, with ":playing" while it plays.
JNIEXPORT jstring JNICALL Java_StartUpProbe_music(JNIEnv*, jclass)
{
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    return JniHelper::string2jstring(audio->getBackgroundMusicFile() + (audio->isBackgroundMusicPlaying() ? ":playing" : ""));
}

JNIEXPORT void JNICALL Java_StartUpProbe_stopMusic(JNIEnv*, jclass)
{
    engine::SimpleAudioEngine::getInstance()->stopBackgroundMusic(true);
}

} // extern "C"
