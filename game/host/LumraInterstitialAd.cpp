#include "game/host/LumraInterstitialAd.h"

#include "game/host/LumraAndroidFun.h"
#include "game/host/LumraJniBridge.h"
#include "game/host/LumraManager.h"

namespace lumra {

namespace {

const char* const kFormatWord = "插屏";

} // namespace

LumraInterstitialAd* LumraInterstitialAd::getLumraInterstitialAd()
{
    static LumraInterstitialAd* instance = new LumraInterstitialAd();
    return instance;
}

void LumraInterstitialAd::init(const std::string& placementId)
{
    LumraAndroidFun::getInstance()->initInterstitialAd(placementId);
}

void LumraInterstitialAd::setAdMark(const std::string& mark)
{
    LumraAndroidFun::getInstance()->setInterstitialMark(mark);
}

bool LumraInterstitialAd::isLoaded()
{
    return LumraAndroidFun::getInstance()->isInterstitialLoaded();
}

void LumraInterstitialAd::show()
{
    LumraAndroidFun::getInstance()->interstitialShow();
}

LumraInterstitialAdEvent* LumraInterstitialAd::listenerFor(const char* event, const std::string& mark)
{
    if (LumraManager::getInstance()->isDebug()) {
        lumraLogDebug("%s%s%s回调 %s", m_listener ? "" : "未设置", kFormatWord, event, mark.c_str());
    }
    return m_listener;
}

void LumraInterstitialAd::setShow(const std::string& mark)
{
    if (LumraInterstitialAdEvent* listener = listenerFor("展示", mark)) {
        listener->interstitialAdShowEvent(mark);
    }
}

void LumraInterstitialAd::setClose(const std::string& mark)
{
    if (LumraInterstitialAdEvent* listener = listenerFor("关闭", mark)) {
        listener->interstitialAdCloseEvent(mark);
    }
}

void LumraInterstitialAd::setClicked(const std::string& mark)
{
    if (LumraInterstitialAdEvent* listener = listenerFor("点击", mark)) {
        listener->interstitialAdClickEvent(mark);
    }
}

void LumraInterstitialAd::setLoaded(const std::string& mark)
{
    if (LumraInterstitialAdEvent* listener = listenerFor("加载完成", mark)) {
        listener->interstitialAdLoadEvent(mark);
    }
}

void LumraInterstitialAd::setError(const std::string& mark, const std::string& message, int code)
{
    if (LumraManager::getInstance()->isDebug()) {
        lumraLogDebug("%s%s错误回调 %s-%d-%s", m_listener ? "" : "未设置", kFormatWord, mark.c_str(), code,
                      message.c_str());
    }
    if (m_listener) {
        m_listener->interstitialAdErrorEvent(mark, message, code);
    }
}

} // namespace lumra
