/*
 * Turns each operation of LumraAndroidFun into a call of a static Java method. Operations of a
 * common shape go through callVoid, callText or callLoaded; the rest take the same steps by hand.
 * In each case find looks the method up and, when it succeeds, finish must follow the call to
 * clear an exception and release the class reference.
 */
#include "game/host/LumraAndroidFun.h"

#include "game/host/LumraJniBridge.h"
#include "game/host/LumraManager.h"

namespace lumra {

// Class names in JNI form, with slashes in place of dots, as FindClass expects.
const char* const LumraAndroidFun::kAdsClass = "com/lumra/sdk/LumraAds";
const char* const LumraAndroidFun::kBannerClass = "com/lumra/sdk/LumraBannerAd";
const char* const LumraAndroidFun::kInterstitialClass = "com/lumra/sdk/LumraInterstitialAd";
const char* const LumraAndroidFun::kWallClass = "com/lumra/sdk/LumraWallAd";

namespace {

// The looked-up method, or false with the error line (only with the debug flag when quiet).
bool find(JniMethodInfo_& info, const char* className, const char* method, const char* signature,
          bool quiet = false)
{
    // On success info holds a local reference to the class, so the caller owes it a finish(); on
    // failure there is nothing to release.
    if (JniBridge::getStaticMethodInfo(info, className, method, signature)) {
        return true;
    }
    if (!quiet || LumraManager::getInstance()->isDebug()) {
        lumraLogError("%s has no static method %s", className, method);
    }
    return false;
}

void finish(JniMethodInfo_& info)
{
    // A Java exception left pending would make most later JNI calls on this thread illegal, so it
    // is dropped here and the caller is not told.
    if (info.env->ExceptionCheck()) {
        info.env->ExceptionClear();
    }
    // A thread attached from native code has no Java frame that frees local references on return,
    // so the reference is deleted by hand.
    info.env->DeleteLocalRef(info.classID);
}

void callVoid(const char* className, const char* method)
{
    JniMethodInfo_ info;
    if (find(info, className, method, "()V")) {
        info.env->CallStaticVoidMethod(info.classID, info.methodID);
        finish(info);
    }
}

void callText(const char* className, const char* method, const std::string& text, bool quiet = false)
{
    JniMethodInfo_ info;
    if (find(info, className, method, "(Ljava/lang/String;)V", quiet)) {
        jstring javaText = info.env->NewStringUTF(text.c_str());
        info.env->CallStaticVoidMethod(info.classID, info.methodID, javaText);
        // Deleting a local reference is one of the few JNI calls allowed while an exception is
        // pending, so this may come before finish().
        info.env->DeleteLocalRef(javaText);
        finish(info);
    }
}

bool callLoaded(const char* className)
{
    JniMethodInfo_ info;
    if (!find(info, className, "isLoaded", "()Z")) {
        return false;
    }
    const jboolean loaded = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    // Read before finish(), which clears the exception; an isLoaded that throws counts as not
    // loaded, whatever value came back.
    const bool failed = info.env->ExceptionCheck();
    finish(info);
    return !failed && loaded != JNI_FALSE;
}

} // namespace

LumraAndroidFun* LumraAndroidFun::getInstance()
{
    static LumraAndroidFun* instance = new LumraAndroidFun();
    return instance;
}

void LumraAndroidFun::initAds(const std::string& applicationId, bool debug)
{
    // Set before the lookup, so the native flag takes the new value even when Initialize is
    // missing.
    LumraManager::getInstance()->setIsDebug(debug);
    JniMethodInfo_ info;
    if (find(info, kAdsClass, "Initialize", "(Ljava/lang/String;Z)V")) {
        jstring id = info.env->NewStringUTF(applicationId.c_str());
        info.env->CallStaticVoidMethod(info.classID, info.methodID, id, debug ? JNI_TRUE : JNI_FALSE);
        info.env->DeleteLocalRef(id);
        finish(info);
    }
}

void LumraAndroidFun::setAdsDebug(bool debug)
{
    JniMethodInfo_ info;
    if (find(info, kAdsClass, "setDebug", "(Z)V")) {
        // Unlike in initAds, the flag changes only once the method is found; if the lookup fails,
        // the native flag and the Java side both keep their value.
        LumraManager::getInstance()->setIsDebug(debug);
        info.env->CallStaticVoidMethod(info.classID, info.methodID, debug ? JNI_TRUE : JNI_FALSE);
        finish(info);
    }
}

void LumraAndroidFun::setAdsUserMark(const std::string& mark)
{
    callText(kAdsClass, "setUserMark", mark, true);
}

void LumraAndroidFun::finishAdsReward(const std::string& rewardId)
{
    callText(kAdsClass, "finishReward", rewardId, true);
}

void LumraAndroidFun::initBannerAd(const std::string& placementId)
{
    callText(kBannerClass, "initLumraBannerAd", placementId);
}

void LumraAndroidFun::setBannerAdMark(const std::string& mark)
{
    callText(kBannerClass, "setAdMark", mark);
}

bool LumraAndroidFun::isBannerLoaded()
{
    return callLoaded(kBannerClass);
}

void LumraAndroidFun::bannerShow()
{
    callVoid(kBannerClass, "show");
}

void LumraAndroidFun::bannerClose()
{
    callVoid(kBannerClass, "close");
}

void LumraAndroidFun::setBannerGravity(int gravity)
{
    JniMethodInfo_ info;
    if (find(info, kBannerClass, "setGravity", "(I)V")) {
        info.env->CallStaticVoidMethod(info.classID, info.methodID, gravity);
        finish(info);
    }
}

void LumraAndroidFun::initInterstitialAd(const std::string& placementId)
{
    callText(kInterstitialClass, "initLumraInterstitialAd", placementId);
}

void LumraAndroidFun::setInterstitialMark(const std::string& mark)
{
    callText(kInterstitialClass, "setAdMark", mark);
}

bool LumraAndroidFun::isInterstitialLoaded()
{
    return callLoaded(kInterstitialClass);
}

void LumraAndroidFun::interstitialShow()
{
    callVoid(kInterstitialClass, "show");
}

void LumraAndroidFun::initWallAd(const std::string& placementId)
{
    callText(kWallClass, "initLumraWallAd", placementId);
}

void LumraAndroidFun::setWallAdMark(const std::string& mark)
{
    callText(kWallClass, "setAdMark", mark);
}

bool LumraAndroidFun::isWallLoaded()
{
    return callLoaded(kWallClass);
}

void LumraAndroidFun::WallShow()
{
    callVoid(kWallClass, "show");
}

} // namespace lumra
