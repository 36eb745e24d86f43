/*
 * Posts each analytics event as its own HTTP request and keeps that request alive until it is
 * answered. postEventData() builds the form body, takes a fresh tag and stores the HTTPManager in
 * m_pending under it; the manager reports back through the delegate methods, which remove that
 * entry by its tag. A success and a final failure end the same way, except that the failure is
 * logged.
 */
#include "game/common/InAppEventManager.h"

#include "engine/base/Dictionary.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "game/common/HTTPManager.h"
#include "game/common/HostHooks.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/SystemInfo.h"
#include "game/common/UrlCoding.h"

#include <cstdlib>

InAppEventManager* InAppEventManager::s_instance = nullptr;

InAppEventManager* InAppEventManager::sharedManager()
{
    if (!s_instance) {
        s_instance = new InAppEventManager();
    }
    return s_instance;
}

InAppEventManager::InAppEventManager() : m_retries(3), m_counter(0), m_pending(engine::Dictionary::create())
{
    // create() gives an auto-released dictionary, so the member needs a reference of its own,
    // dropped in the destructor.
    m_pending->retain();
    m_url = HostHooks::shared().getOnlineConfig("app_event_url", "", true);
    if (m_url.empty()) {
        m_url = readGameJson("app_event_url");
    }
    Log::sharedLog()->logInfo(3, "%s = %s", "app_event_url", m_url.c_str());
}

InAppEventManager::~InAppEventManager()
{
    m_pending->release();
}

// The event carries the device id, which is also the player-data login token, so the body
// itself is not logged.
void InAppEventManager::postEventData(const std::string& eventText)
{
    const int appId = std::atoi(SystemInfo::getAppId().c_str());
    // Encoding keeps a "&" or "=" inside the event text from splitting the form fields.
    const std::string body = "app_id=" + UrlEncode(std::to_string(appId)) + "&analysis_log=" + UrlEncode(eventText);
    const std::string tag = getTag();
    HTTPManager* manager = new HTTPManager(m_retries, this);
    manager->postData(m_url, body, tag);
    Log::sharedLog()->logInfo(3, "%s = event %s (%zu bytes)", m_url.c_str(), tag.c_str(), body.size());
    m_pending->setObject(manager, tag);
    // Gives up the reference from new, which leaves the manager to the dictionary; removing its
    // entry is then what lets it go.
    manager->release();
}

std::string InAppEventManager::getTag()
{
    return std::to_string(++m_counter);
}

unsigned int InAppEventManager::getPendingCount() const
{
    return m_pending->count();
}

bool InAppEventManager::isPending(const std::string& tag) const
{
    return m_pending->objectForKey(tag) != nullptr;
}

void InAppEventManager::removePending(const std::string& tag)
{
    if (m_pending->objectForKey(tag)) {
        m_pending->removeObjectForKey(tag);
    }
}

void InAppEventManager::onHttpManagerRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response)
{
    (void)client;
    removePending(response->getHttpRequest()->getTag());
}

void InAppEventManager::onHttpManagerRequestError(engine::HttpClient* client, engine::HttpResponse* response)
{
    (void)client;
    const std::string tag = response->getHttpRequest()->getTag();
    Log::sharedLog()->logInfo(3, "InAppEventManager::onHttpManagerRequestError(%s)", tag.c_str());
    removePending(tag);
}
