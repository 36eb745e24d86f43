#pragma once

#include "game/common/HTTPManagerDelegate.h"

#include <string>

namespace engine {
class Dictionary;
} // namespace engine

// Posts analytics events to the URL of the remote setting "app_event_url" (read through HostHooks,
// cached; else the game configuration file's) as the form body
// "app_id=..&analysis_log=.." with both values URL-encoded. Each event has its own tag
// ("1", "2", ...), so every request runs to its end; a failed event is dropped after its retries.
class InAppEventManager : public HTTPManagerDelegate {
public:
    // Created on first use (the first event sent); the URL is read then, once.
    static InAppEventManager* sharedManager();

    void postEventData(const std::string& eventText);
    // The request counter plus one, as decimal text; advances the counter.
    std::string getTag();

    void onHttpManagerRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response) override;
    void onHttpManagerRequestError(engine::HttpClient* client, engine::HttpResponse* response) override;

    const std::string& getUrl() const { return m_url; }
    unsigned int getPendingCount() const;
    bool isPending(const std::string& tag) const;

private:
    InAppEventManager();
    ~InAppEventManager() override;
    InAppEventManager(const InAppEventManager&) = delete;
    InAppEventManager& operator=(const InAppEventManager&) = delete;

    void removePending(const std::string& tag);

    static InAppEventManager* s_instance;

    int m_retries;
    int m_counter;
    engine::Dictionary* m_pending;
    std::string m_url;
};
