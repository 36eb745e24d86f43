#pragma once

#include "tools/servers/StubServer.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace qvserver {

// Stand-in of the player-data server: login hands out a session, a multipart upload stores the
// save file under it, a download gives it back. Reply codes are in docs/servers.md.
class PlayerDataServer : public StubServer {
public:
    static constexpr int kDefaultPort = 9998;
    static constexpr const char* kLoginPath = "/api/v1/player";
    static constexpr const char* kUploadPath = "/api/v1/uploadFile";
    static constexpr const char* kDownloadPath = "/api/v1/downloadFile";

    PlayerDataServer();
    ~PlayerDataServer() override;

    // Session ids handed out so far, oldest first.
    std::vector<std::string> sessions() const;
    // The file last uploaded under the session, empty when none.
    std::string uploadedFile(const std::string& sessionId) const;

private:
    struct Session {
        long long gameId = 0;
        bool uploaded = false;
        std::string file;
        std::string uploadDateTime;
    };

    Reply login(const ReceivedRequest& request);
    Reply upload(const ReceivedRequest& request);
    Reply download(const ReceivedRequest& request);
    std::string newSessionId();

    mutable std::mutex m_mutex;
    std::map<std::string, Session> m_sessions;
    std::vector<std::string> m_order;
};

} // namespace qvserver
