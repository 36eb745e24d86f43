/*
 * Talks to the player-data server in JSON requests, with one tag for each kind of request. A login
 * has to succeed first, because upload and download refuse to start without the session id it
 * stores. Each request goes through send, which files its HTTPManager and its listener under the
 * tag, and the completed or error callback finds and removes both by that same tag. The server
 * marks success with the text 0000 in the reply's field re.
 */
#include "game/host/HttpLogin.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "game/common/HTTPManager.h"
#include "game/common/JsonConverter.h"
#include "game/common/Log.h"
#include "game/common/SystemInfo.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/host/HTTPResult.h"
#include "game/host/ServerSettings.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <cstdlib>

using engine::Dictionary;
using engine::HttpResponse;

const char* const HttpLogin::RES_TAG_LOGIN = "RES_TAG_LOGIN";
const char* const HttpLogin::RES_TAG_UPLOAD = "RES_TAG_UPLOAD";
const char* const HttpLogin::RES_TAG_DOWNLOAD = "RES_TAG_DOWNLOAD";

HttpLogin* HttpLogin::s_instance = nullptr;

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

std::string nowText()
{
    tm t = getSystemTime(true);
    // The numbers are not padded: a time of 9:05:03 is written 9-5-3.
    char text[64];
    std::snprintf(text, sizeof(text), "%d/%d/%d %d-%d-%d", t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min,
                  t.tm_sec);
    return text;
}

void writeText(JsonWriter& writer, const char* key, const std::string& value)
{
    writer.Key(key);
    writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

// Every request opens with its operation and the game id.
void startRequest(JsonWriter& writer, const char* op, int gameId)
{
    writer.StartObject();
    writeText(writer, "op", op);
    writer.Key("gameID");
    writer.Int(gameId);
}

std::string addressOr(const std::string& base, const char* path)
{
    // An empty base must stay empty instead of becoming a bare path, because the request methods
    // test the whole address for emptiness before they send.
    return base.empty() ? "" : base + path;
}

Dictionary* parseReply(HttpResponse* response)
{
    const std::vector<char>& body = *response->getResponseData();
    // The body is a run of bytes with its own length and no promised terminator, so the text is
    // built from the range.
    return JsonConverter::dictionaryFrom(std::string(body.begin(), body.end()));
}

std::string textOf(Dictionary* dictionary, const char* key)
{
    return dictionary->valueForKey(key)->getString();
}

} // namespace

HttpLogin* HttpLogin::sharedManager()
{
    if (!s_instance) {
        s_instance = new HttpLogin();
    }
    return s_instance;
}

// Blanks the entries instead of erasing them, so the requests run on and their answers are still
// handled: a login answered after this call still stores its session.
void HttpLogin::forgetListener(HTTPResult* listener)
{
    if (!s_instance || !listener) {
        return;
    }
    for (auto& entry : s_instance->m_listeners) {
        if (entry.second == listener) {
            entry.second = nullptr;
        }
    }
}

HttpLogin::HttpLogin() : m_retries(3), m_pending(Dictionary::create()), m_gameId(0)
{
    // Holds the dictionary for the client's lifetime; the destructor gives this reference back.
    m_pending->retain();
    std::string server = ServerSettings::playerDataServer();
    m_loginUrl = addressOr(server, "/api/v1/player");
    m_uploadUrl = addressOr(server, "/api/v1/uploadFile");
    m_downloadUrl = addressOr(server, "/api/v1/downloadFile");
    VZLeakUtils::share()->addClass("HttpLogin");
    // An app id that does not begin with a number gives game id 0.
    m_gameId = static_cast<int>(std::strtol(SystemInfo::getAppId().c_str(), nullptr, 10));
}

HttpLogin::~HttpLogin()
{
    m_pending->release();
    VZLeakUtils::share()->removeClass("HttpLogin");
}

bool HttpLogin::logIn(kPlatformType type, const std::string& token, HTTPResult* listener)
{
    if (m_loginUrl.empty()) {
        return false;
    }
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    startRequest(writer, "login", m_gameId);
    writer.Key("data");
    writer.StartObject();
    writer.Key("player");
    writer.StartObject();
    writer.Key("platformType");
    writer.Int(type);
    writeText(writer, "platformToken", token);
    writeText(writer, "loginTime", nowText());
    // Three objects are open here and close in this order: player, data and the request itself,
    // which startRequest opened.
    writer.EndObject();
    writer.EndObject();
    writer.EndObject();
    send(m_loginUrl, buffer.GetString(), RES_TAG_LOGIN, false, listener);
    return true;
}

bool HttpLogin::uploadData(const std::string& path, HTTPResult* listener)
{
    // The session id comes from answerLogin, so an upload asked for before the login's answer is
    // refused, not queued.
    if (m_sessionId.empty() || m_uploadUrl.empty()) {
        return false;
    }
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    startRequest(writer, "uploadFile", m_gameId);
    writeText(writer, "sessionID", m_sessionId);
    writer.Key("data");
    writer.StartObject();
    writeText(writer, "pathName", path);
    writeText(writer, "uploadDateTime", nowText());
    writer.EndObject();
    writer.EndObject();
    send(m_uploadUrl, buffer.GetString(), RES_TAG_UPLOAD, true, listener);
    return true;
}

bool HttpLogin::downloadData(const std::string& ignored, HTTPResult* listener)
{
    (void)ignored;
    if (m_downloadUrl.empty() || m_sessionId.empty()) {
        return false;
    }
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    startRequest(writer, "downloadFile", m_gameId);
    writeText(writer, "sessionID", m_sessionId);
    writer.EndObject();
    send(m_downloadUrl, buffer.GetString(), RES_TAG_DOWNLOAD, false, listener);
    return true;
}

// The body carries the token or the session id, so only the address is logged.
void HttpLogin::send(const std::string& url, const std::string& body, const char* tag, bool form,
                     HTTPResult* listener)
{
    HTTPManager* manager = new HTTPManager(m_retries, this);
    if (form) {
        manager->postFileData(url, body, tag);
    } else {
        manager->postJsonData(url, body, tag);
    }
    m_pending->setObject(manager, tag);
    // Gives up the reference from new, which leaves m_pending as the holder until removePending
    // drops the entry.
    manager->release();
    // A tag has room for one listener: a second request under the same tag replaces the first
    // one's.
    m_listeners[tag] = listener;
    Log::sharedLog()->logInfo(3, "HttpLogin %s -> %s", tag, url.c_str());
}

HTTPResult* HttpLogin::takeListener(const std::string& tag)
{
    auto it = m_listeners.find(tag);
    if (it == m_listeners.end()) {
        return nullptr;
    }
    HTTPResult* listener = it->second;
    // Erased before the caller reports anything, so one answer reaches a listener at most once.
    m_listeners.erase(it);
    return listener;
}

void HttpLogin::removePending(const std::string& tag)
{
    if (m_pending->objectForKey(tag)) {
        m_pending->removeObjectForKey(tag);
    }
}

void HttpLogin::onHttpManagerRequestCompleted(engine::HttpClient* client, HttpResponse* response)
{
    (void)client;
    // Copied out, because the tag is still needed after the pending entry is gone.
    const std::string tag = response->getHttpRequest()->getTag();
    removePending(tag);
    HTTPResult* listener = takeListener(tag);
    if (tag == RES_TAG_LOGIN) {
        answerLogin(parseReply(response), listener);
    } else if (tag == RES_TAG_UPLOAD) {
        const bool ok = textOf(parseReply(response), "re") == "0000";
        Log::sharedLog()->logInfo(3, "HttpLogin %s %s", tag.c_str(), ok ? "ok" : "refused");
        if (listener && ok) {
            listener->onSuccess(tag, nullptr);
        } else if (listener) {
            listener->onError(tag, "", -1);
        }
    }
}

void HttpLogin::answerLogin(Dictionary* reply, HTTPResult* listener)
{
    // Gives null both when data is absent and when it is something other than an object; either
    // way the login counts as refused.
    Dictionary* data = dynamic_cast<Dictionary*>(reply->objectForKey("data"));
    if (textOf(reply, "re") != "0000" || !data) {
        Log::sharedLog()->logInfo(1, "HttpLogin login refused");
        if (listener) {
            listener->onError(RES_TAG_LOGIN, "", -1);
        }
        return;
    }
    // Stored before the listener is looked at, so a login whose listener was forgotten still opens
    // the session. A refused login returns earlier and leaves the previous session id in place.
    m_sessionId = textOf(data, "sessionID");
    Log::sharedLog()->logInfo(1, "HttpLogin login %s", m_sessionId.empty() ? "without a session" : "ok");
    if (!listener) {
        return;
    }
    // A reply of 0000 without a session id is reported as an error, since no upload or download
    // could follow it.
    if (m_sessionId.empty()) {
        listener->onError(RES_TAG_LOGIN, "", -1);
    } else {
        listener->onSuccess(RES_TAG_LOGIN, data);
    }
}

void HttpLogin::onHttpManagerRequestError(engine::HttpClient* client, HttpResponse* response)
{
    (void)client;
    const std::string tag = response->getHttpRequest()->getTag();
    HTTPResult* listener = takeListener(tag);
    Log::sharedLog()->logInfo(3, "HttpLogin %s failed (%ld)", tag.c_str(), response->getResponseCode());
    if (listener && (tag == RES_TAG_LOGIN || tag == RES_TAG_UPLOAD || tag == RES_TAG_DOWNLOAD)) {
        listener->onError(tag, "", -1);
    }
    removePending(tag);
}
