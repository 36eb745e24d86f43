#pragma once

#include "game/host/LumraAndroidFun.h"
#include "game/host/LumraJniBridge.h"
#include "game/host/LumraManager.h"

#include <string>

namespace lumra {

// What tells one ad format from another: its word in debug lines, its requests to the Java side
// and its listener's events.
template <class Event>
struct LumraAdCalls {
    const char* formatWord;
    void (LumraAndroidFun::*init)(const std::string&);
    void (LumraAndroidFun::*setAdMark)(const std::string&);
    bool (LumraAndroidFun::*isLoaded)();
    void (LumraAndroidFun::*show)();
    void (Event::*showEvent)(const std::string&);
    void (Event::*closeEvent)(const std::string&);
    void (Event::*clickEvent)(const std::string&);
    void (Event::*loadEvent)(const std::string&);
    void (Event::*errorEvent)(const std::string&, const std::string&, int);
};

// One ad format of the SDK: requests go to its Java class, events to the listener.
template <class Event>
class LumraAdFormat {
public:
    void init(const std::string& placementId) { (LumraAndroidFun::getInstance()->*m_calls.init)(placementId); }
    void setAdMark(const std::string& mark) { (LumraAndroidFun::getInstance()->*m_calls.setAdMark)(mark); }
    bool isLoaded() { return (LumraAndroidFun::getInstance()->*m_calls.isLoaded)(); }
    void show() { (LumraAndroidFun::getInstance()->*m_calls.show)(); }

    void setShow(const std::string& mark) { notify("展示", mark, m_calls.showEvent); }
    void setClose(const std::string& mark) { notify("关闭", mark, m_calls.closeEvent); }
    void setClicked(const std::string& mark) { notify("点击", mark, m_calls.clickEvent); }
    void setLoaded(const std::string& mark) { notify("加载完成", mark, m_calls.loadEvent); }
    void setError(const std::string& mark, const std::string& message, int code)
    {
        if (LumraManager::getInstance()->isDebug()) {
            lumraLogDebug("%s%s错误回调 %s-%d-%s", m_listener ? "" : "未设置", m_calls.formatWord, mark.c_str(), code,
                          message.c_str());
        }
        if (m_listener) {
            (m_listener->*m_calls.errorEvent)(mark, message, code);
        }
    }

protected:
    explicit LumraAdFormat(const LumraAdCalls<Event>& calls) : m_calls(calls) {}

    // Not owned.
    void setListener(Event* listener) { m_listener = listener; }

private:
    // The debug line either way; the listener hears the event when one is set.
    void notify(const char* event, const std::string& mark, void (Event::*handler)(const std::string&))
    {
        if (LumraManager::getInstance()->isDebug()) {
            lumraLogDebug("%s%s%s回调 %s", m_listener ? "" : "未设置", m_calls.formatWord, event, mark.c_str());
        }
        if (m_listener) {
            (m_listener->*handler)(mark);
        }
    }

    const LumraAdCalls<Event> m_calls;
    Event* m_listener = nullptr;
};

} // namespace lumra
