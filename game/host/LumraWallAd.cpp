#include "game/host/LumraWallAd.h"

#include "game/host/LumraAndroidFun.h"
#include "game/host/LumraJniBridge.h"
#include "game/host/LumraManager.h"

namespace lumra {

namespace {

const char* const kFormatWord = "广告墙";

} // namespace

LumraWallAd* LumraWallAd::getLumraWallAd()
{
    static LumraWallAd* instance = new LumraWallAd();
    return instance;
}

void LumraWallAd::init(const std::string& placementId)
{
    LumraAndroidFun::getInstance()->initWallAd(placementId);
}

void LumraWallAd::setAdMark(const std::string& mark)
{
    LumraAndroidFun::getInstance()->setWallAdMark(mark);
}

bool LumraWallAd::isLoaded()
{
    return LumraAndroidFun::getInstance()->isWallLoaded();
}

void LumraWallAd::show()
{
    LumraAndroidFun::getInstance()->WallShow();
}

LumraWallAdEvent* LumraWallAd::listenerFor(const char* event, const std::string& mark)
{
    if (LumraManager::getInstance()->isDebug()) {
        lumraLogDebug("%s%s%s回调 %s", m_listener ? "" : "未设置", kFormatWord, event, mark.c_str());
    }
    return m_listener;
}

void LumraWallAd::setShow(const std::string& mark)
{
    if (LumraWallAdEvent* listener = listenerFor("展示", mark)) {
        listener->wallAdShowEvent(mark);
    }
}

void LumraWallAd::setClose(const std::string& mark)
{
    if (LumraWallAdEvent* listener = listenerFor("关闭", mark)) {
        listener->wallAdCloseEvent(mark);
    }
}

void LumraWallAd::setClicked(const std::string& mark)
{
    if (LumraWallAdEvent* listener = listenerFor("点击", mark)) {
        listener->wallAdClickEvent(mark);
    }
}

void LumraWallAd::setLoaded(const std::string& mark)
{
    if (LumraWallAdEvent* listener = listenerFor("加载完成", mark)) {
        listener->wallAdLoadEvent(mark);
    }
}

void LumraWallAd::setError(const std::string& mark, const std::string& message, int code)
{
    if (LumraManager::getInstance()->isDebug()) {
        lumraLogDebug("%s%s错误回调 %s-%d-%s", m_listener ? "" : "未设置", kFormatWord, mark.c_str(), code,
                      message.c_str());
    }
    if (m_listener) {
        m_listener->wallAdErrorEvent(mark, message, code);
    }
}

} // namespace lumra
