#pragma once

#include "game/common/HTTPManagerDelegate.h"

#include <map>
#include <string>

namespace engine {
class Dictionary;
} // namespace engine

class HTTPResult;

// The kind of account a login uses; the game logs in with 7 and the device id as token.
typedef int kPlatformType;

// Client of the player-data server: a login gives a session (kept in memory only), under which
// the save file is uploaded or a download is asked for. Each request tag keeps its own listener
// until its answer; the server address is ServerSettings::playerDataServer().
class HttpLogin : public HTTPManagerDelegate {
public:
    static const char* const RES_TAG_LOGIN;
    static const char* const RES_TAG_UPLOAD;
    static const char* const RES_TAG_DOWNLOAD;

    static HttpLogin* sharedManager();
    // Drops the listener from every request still in flight; harmless before the client exists.
    static void forgetListener(HTTPResult* listener);

    // False, with nothing sent, when no login address is set.
    bool logIn(kPlatformType type, const std::string& token, HTTPResult* listener);
    // False, with nothing sent, without a session or an upload address.
    bool uploadData(const std::string& path, HTTPResult* listener);
    // False, with nothing sent, without a session or a download address; the first argument is unused.
    bool downloadData(const std::string& ignored, HTTPResult* listener);

    void onHttpManagerRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response) override;
    void onHttpManagerRequestError(engine::HttpClient* client, engine::HttpResponse* response) override;

    bool hasSession() const { return !m_sessionId.empty(); }
    int getGameId() const { return m_gameId; }
    const std::string& getLoginUrl() const { return m_loginUrl; }
    const std::string& getUploadUrl() const { return m_uploadUrl; }
    const std::string& getDownloadUrl() const { return m_downloadUrl; }

private:
    HttpLogin();
    ~HttpLogin() override;
    HttpLogin(const HttpLogin&) = delete;
    HttpLogin& operator=(const HttpLogin&) = delete;

    void send(const std::string& url, const std::string& body, const char* tag, bool form, HTTPResult* listener);
    HTTPResult* takeListener(const std::string& tag);
    void removePending(const std::string& tag);
    void answerLogin(engine::Dictionary* reply, HTTPResult* listener);

    static HttpLogin* s_instance;

    int m_retries;
    engine::Dictionary* m_pending;
    std::map<std::string, HTTPResult*> m_listeners;
    std::string m_loginUrl;
    std::string m_uploadUrl;
    std::string m_downloadUrl;
    int m_gameId;
    std::string m_sessionId;
};
