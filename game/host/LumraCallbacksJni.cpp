// The advertising SDK's native callbacks. The SDK calls them on its own threads, so each hands
// its call to the engine's main-thread queue: the listener runs inside a frame.
#include "engine/core/Director.h"
#include "game/host/LumraAds.h"
#include "game/host/LumraBannerAd.h"
#include "game/host/LumraInterstitialAd.h"
#include "game/host/LumraJniBridge.h"
#include "game/host/LumraManager.h"
#include "game/host/LumraWallAd.h"

#include <jni.h>

#include <functional>
#include <string>

using lumra::JniBridge;

namespace {

// Must run inside the native call: a jstring passed in from Java is a local reference, valid only
// on that thread until the callback returns.
std::string text(jstring value)
{
    return JniBridge::jstring2string(value);
}

// The work must own everything it uses, as it may run after the callback has returned.
void onMainThread(std::function<void()> work)
{
    engine::Director::getInstance()->performInMainThread(std::move(work));
}

} // namespace

extern "C" {

// The exported names are how the VM finds these functions: Java_, then the package and class with
// underscores for dots, then the method, here com.lumra.sdk.LumraAds.getLumraReward. Changing a
// name on one side only breaks the link. The jclass parameter goes with a static Java method.
JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraAds_getLumraReward(JNIEnv*, jclass, jstring mark, jint amount,
                                                                  jstring extra, jstring rewardId)
{
    // Init captures are evaluated now, on the calling thread, so the queued lambda holds
    // std::string copies and no jstring. A reward of "m", 5, "x", "r1" reaches LumraAds::getReward
    // as those same four values.
    onMainThread([mark = text(mark), amount, extra = text(extra), rewardId = text(rewardId)] {
        LumraManager::getInstance()->getLumraAds()->getReward(mark, amount, extra, rewardId);
    });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraBannerAd_BannerShowed(JNIEnv*, jclass, jstring mark)
{
    // From setShow the event goes on to bannerAdShowEvent, if a banner listener is set by the time
    // the queued work runs.
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraBannerAd()->setShow(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraBannerAd_BannerClosed(JNIEnv*, jclass, jstring mark)
{
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraBannerAd()->setClose(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraBannerAd_BannerClicked(JNIEnv*, jclass, jstring mark)
{
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraBannerAd()->setClicked(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraBannerAd_BannerLoaded(JNIEnv*, jclass, jstring mark)
{
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraBannerAd()->setLoaded(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraBannerAd_BannerError(JNIEnv*, jclass, jstring mark, jstring message,
                                                              jint code)
{
    // An error carries a message and a code as well, so it takes setError rather than the one-text
    // path the other banner events share.
    onMainThread([mark = text(mark), message = text(message), code] {
        LumraManager::getInstance()->getLumraBannerAd()->setError(mark, message, code);
    });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraInterstitialAd_InterstitialShowed(JNIEnv*, jclass, jstring mark)
{
    // The interstitial callbacks follow the banner pattern and differ in the object they address;
    // the mark still has to be converted before queuing.
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraInterstitialAd()->setShow(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraInterstitialAd_InterstitialClosed(JNIEnv*, jclass, jstring mark)
{
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraInterstitialAd()->setClose(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraInterstitialAd_InterstitialClicked(JNIEnv*, jclass, jstring mark)
{
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraInterstitialAd()->setClicked(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraInterstitialAd_InterstitialLoaded(JNIEnv*, jclass, jstring mark)
{
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraInterstitialAd()->setLoaded(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraInterstitialAd_InterstitialError(JNIEnv*, jclass, jstring mark, jstring message,
                                                              jint code)
{
    onMainThread([mark = text(mark), message = text(message), code] {
        LumraManager::getInstance()->getLumraInterstitialAd()->setError(mark, message, code);
    });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraWallAd_WallShowed(JNIEnv*, jclass, jstring mark)
{
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraWallAd()->setShow(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraWallAd_WallClosed(JNIEnv*, jclass, jstring mark)
{
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraWallAd()->setClose(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraWallAd_WallClicked(JNIEnv*, jclass, jstring mark)
{
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraWallAd()->setClicked(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraWallAd_WallLoaded(JNIEnv*, jclass, jstring mark)
{
    // The wall object is looked up when the work runs, not when it is queued, so the lambda holds
    // no pointer to it.
    onMainThread([mark = text(mark)] { LumraManager::getInstance()->getLumraWallAd()->setLoaded(mark); });
}

JNIEXPORT void JNICALL Java_com_lumra_sdk_LumraWallAd_WallError(JNIEnv*, jclass, jstring mark, jstring message,
                                                              jint code)
{
    // Meant for wallAdErrorEvent, whose default body does nothing, so a wall listener that does
    // not override it ignores errors.
    onMainThread([mark = text(mark), message = text(message), code] {
        LumraManager::getInstance()->getLumraWallAd()->setError(mark, message, code);
    });
}

} // extern "C"
