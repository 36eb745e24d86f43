#pragma once

#include "game/common/HTTPManagerDelegate.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
} // namespace engine

// Texts of the online configuration file "online_config.txt" (scrambled ".sc"): the copy in the
// writable directory, once there, is read instead of the packaged "data/online_config.txt".
// Its object "online_data" maps keys such as "cdk_url" and "new_vesion_notice" to texts.
class OnLineDataManager : public HTTPManagerDelegate {
public:
    static const char* const RES_TAG_ONLINE_COMFIG;
    static const char* const RES_TAG_CDK;
    // Path of the file on the data server named by ServerSettings::onlineConfigServer().
    static const char* const kDownloadPath;

    // Receives a gift-code outcome: (1, reward text, "") or (0, "", failure text).
    using GiftCodeHandler = std::function<void(int ok, const std::string& reward, const std::string& message)>;

    static OnLineDataManager* sharedManager();

    // The text under key in "online_data", or def. The file is read again at every call.
    std::string getOnlineConfig(const std::string& key, const std::string& def);
    bool isSettingEnable();
    bool isFbEnable();

    // Fetches a fresh copy into the writable directory; kept only when it arrived whole.
    void downloadOnLineData();
    // Redeems a gift code against the service named by "cdk_url".
    void useCdkey(const std::string& code);

    void onHttpManagerRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response) override;
    void onHttpManagerRequestError(engine::HttpClient* client, engine::HttpResponse* response) override;

    const std::string& getLocalPath() const { return m_localPath; }
    const std::string& getPackagePath() const { return m_packagePath; }
    const std::string& getDownloadUrl() const { return m_downloadUrl; }
    unsigned int getPendingCount() const;

    // Whether the body is all that the answer's "Content-Length" (any case) announced: a whole
    // number equal to the body's size, the body not empty.
    static bool isWholeBody(engine::HttpResponse* response);

    // Where the gift-code outcome goes: the host facade's gift-code answer once the library is
    // loaded (HookConnections::connectHost); none drops it.
    static void setGiftCodeHandler(GiftCodeHandler handler);

private:
    OnLineDataManager();
    ~OnLineDataManager() override;
    OnLineDataManager(const OnLineDataManager&) = delete;
    OnLineDataManager& operator=(const OnLineDataManager&) = delete;

    void sendGet(const std::string& url, const char* tag);
    void saveDownload(engine::HttpResponse* response);
    void answerCdkey(engine::HttpResponse* response);
    void removePending(const std::string& tag);

    static OnLineDataManager* s_instance;

    std::string m_downloadUrl;
    std::string m_fileName;
    std::string m_localPath;
    std::string m_packagePath;
    int m_retries;
    engine::Dictionary* m_pending;
};
