#include "game/host/LumraBannerAd.h"

#include "game/host/LumraAndroidFun.h"
#include "game/host/LumraJniBridge.h"
#include "game/host/LumraManager.h"

namespace lumra {

namespace {

const char* const kFormatWord = "banner";

} // namespace

LumraBannerAd* LumraBannerAd::getLumraBannerAd()
{
    static LumraBannerAd* instance = new LumraBannerAd();
    return instance;
}

void LumraBannerAd::init(const std::string& placementId)
{
    LumraAndroidFun::getInstance()->initBannerAd(placementId);
}

void LumraBannerAd::setAdMark(const std::string& mark)
{
    LumraAndroidFun::getInstance()->setBannerAdMark(mark);
}

bool LumraBannerAd::isLoaded()
{
    return LumraAndroidFun::getInstance()->isBannerLoaded();
}

void LumraBannerAd::show()
{
    LumraAndroidFun::getInstance()->bannerShow();
}

void LumraBannerAd::close()
{
    LumraAndroidFun::getInstance()->bannerClose();
}

void LumraBannerAd::setGravity(int gravity)
{
    LumraAndroidFun::getInstance()->setBannerGravity(gravity);
}

LumraBannerAdEvent* LumraBannerAd::listenerFor(const char* event, const std::string& mark)
{
    if (LumraManager::getInstance()->isDebug()) {
        lumraLogDebug("%s%s%s回调 %s", m_listener ? "" : "未设置", kFormatWord, event, mark.c_str());
    }
    return m_listener;
}

void LumraBannerAd::setShow(const std::string& mark)
{
    if (LumraBannerAdEvent* listener = listenerFor("展示", mark)) {
        listener->bannerAdShowEvent(mark);
    }
}

void LumraBannerAd::setClose(const std::string& mark)
{
    if (LumraBannerAdEvent* listener = listenerFor("关闭", mark)) {
        listener->bannerAdCloseEvent(mark);
    }
}

void LumraBannerAd::setClicked(const std::string& mark)
{
    if (LumraBannerAdEvent* listener = listenerFor("点击", mark)) {
        listener->bannerAdClickEvent(mark);
    }
}

void LumraBannerAd::setLoaded(const std::string& mark)
{
    if (LumraBannerAdEvent* listener = listenerFor("加载完成", mark)) {
        listener->bannerAdLoadEvent(mark);
    }
}

void LumraBannerAd::setError(const std::string& mark, const std::string& message, int code)
{
    if (LumraManager::getInstance()->isDebug()) {
        lumraLogDebug("%s%s错误回调 %s-%d-%s", m_listener ? "" : "未设置", kFormatWord, mark.c_str(), code,
                      message.c_str());
    }
    if (m_listener) {
        m_listener->bannerAdErrorEvent(mark, message, code);
    }
}

} // namespace lumra
