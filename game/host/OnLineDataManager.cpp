/*
 * Reads texts from the online configuration, refreshes that file over HTTP and redeems gift codes
 * through the same request path. Requests go out through sendGet under a tag, are held in
 * m_pending by that tag, and come back to the two delegate callbacks, which use the tag to choose
 * the follow-up. A finished download replaces the writable copy, which later getOnlineConfig calls
 * pick up without any reload. Gift-code results leave through a handler shared by the whole class.
 */
#include "game/host/OnLineDataManager.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Dictionary.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "game/common/HTTPManager.h"
#include "game/common/Log.h"
#include "game/common/RapidData.h"
#include "game/common/UrlCoding.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/host/GiftCodeRequests.h"
#include "game/host/ServerSettings.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

using engine::FileUtils;
using engine::HttpResponse;

const char* const OnLineDataManager::RES_TAG_ONLINE_COMFIG = "RES_TAG_ONLINE_COMFIG";
const char* const OnLineDataManager::RES_TAG_CDK = "RES_TAG_CDK";
// Begins with a slash because it is appended directly to a server address whose trailing slashes
// ServerSettings::baseUrl has removed.
const char* const OnLineDataManager::kDownloadPath = "/data/morkeln/online_config.txt.sc";

OnLineDataManager* OnLineDataManager::s_instance = nullptr;

namespace {

// The handler is built at its first use, so installing it does not depend on the order in which
// other static objects are constructed.
OnLineDataManager::GiftCodeHandler& giftCodeHandler()
{
    static OnLineDataManager::GiftCodeHandler handler;
    return handler;
}

void reportGiftCode(int ok, const std::string& reward, const std::string& message)
{
    if (giftCodeHandler()) {
        giftCodeHandler()(ok, reward, message);
    }
}

std::string bodyText(HttpResponse* response)
{
    const std::vector<char>& body = *response->getResponseData();
    return std::string(body.begin(), body.end());
}

// The reward text "<item>_<count>;" per member of "items", keys being item ids less one.
bool giftCodeReward(const rapidjson::Document& reply, std::string& reward)
{
    // Success is the text "0" under "re"; a numeric 0 is refused. An "items" object without
    // members still passes and gives an empty reward text.
    if (!reply.IsObject() || !reply.HasMember("re") || !reply["re"].IsString() ||
        std::string(reply["re"].GetString()) != "0" || !reply.HasMember("items") || !reply["items"].IsObject()) {
        return false;
    }
    for (const auto& member : reply["items"].GetObject()) {
        // The reward names the item one above the service's id: an id that is no whole number
        // below the largest int is refused rather than cut or overflowed.
        const char* name = member.name.GetString();
        char* end = nullptr;
        // strtoll clamps a number too long for it to the largest long long, so the INT_MAX test
        // also catches overflow. The end pointer exposes an empty name or trailing characters such
        // as "12a".
        const long long id = std::strtoll(name, &end, 10);
        if (!member.value.IsInt() || end == name || *end != '\0' || id < 0 || id >= INT_MAX) {
            Log::sharedLog()->logInfo(3, "OnLineDataManager: gift-code item \"%s\" refused", name);
            // One bad member refuses the whole reply. Entries already appended stay in reward, so
            // the caller must use it only when the result is true.
            return false;
        }
        // The longest entry needs 24 bytes: ten digits for the id, the underscore, eleven
        // characters for a negative count, the semicolon and the terminator. For example, {"41":
        // 3, "7": 1} becomes "42_3;8_1;".
        char entry[48];
        std::snprintf(entry, sizeof(entry), "%lld_%d;", id + 1, member.value.GetInt());
        reward += entry;
    }
    return true;
}

} // namespace

OnLineDataManager* OnLineDataManager::sharedManager()
{
    if (!s_instance) {
        s_instance = new OnLineDataManager();
    }
    return s_instance;
}

void OnLineDataManager::setGiftCodeHandler(GiftCodeHandler handler)
{
    giftCodeHandler() = std::move(handler);
}

OnLineDataManager::OnLineDataManager()
    : m_fileName("online_config.txt"), m_retries(3), m_pending(engine::Dictionary::create())
{
    // Keeps a reference for the manager's lifetime, balanced by the release in the destructor.
    m_pending->retain();
    std::string server = ServerSettings::onlineConfigServer();
    // With no server the address stays empty instead of becoming a bare path; downloadOnLineData
    // takes that as nothing to fetch.
    m_downloadUrl = server.empty() ? "" : server + kDownloadPath;
    m_packagePath = "data/" + m_fileName;
    VZLeakUtils::share()->addClass("OnLineDataManager");
    m_localPath = FileUtils::getInstance()->getWritablePath() + m_fileName;
}

OnLineDataManager::~OnLineDataManager()
{
    m_pending->release();
    VZLeakUtils::share()->removeClass("OnLineDataManager");
}

// Each failure on the way, from an unreadable file to a key whose value is not a string, ends in
// def. Once a writable copy exists it is the only one tried: if it cannot be read or parsed, the
// answer is def and not the packaged text.
std::string OnLineDataManager::getOnlineConfig(const std::string& key, const std::string& def)
{
    std::string path = m_packagePath;
    if (FileUtils::getInstance()->isFileExist(m_localPath + ".sc")) {
        path = m_localPath;
    }
    std::string text;
    if (!readRapidData(path, text, true)) {
        return def;
    }
    rapidjson::Document json;
    json.Parse(text.c_str(), text.size());
    if (json.HasParseError()) {
        Log::sharedLog()->logInfo(3, "GetParseError(%s) %s\n", path.c_str(),
                                  rapidjson::GetParseError_En(json.GetParseError()));
        return def;
    }
    if (!json.IsObject() || !json.HasMember("online_data") || !json["online_data"].IsObject()) {
        return def;
    }
    const rapidjson::Value& data = json["online_data"];
    if (!data.HasMember(key.c_str()) || !data[key.c_str()].IsString()) {
        return def;
    }
    // The length is passed along so that a text containing a null character is not cut there.
    return std::string(data[key.c_str()].GetString(), data[key.c_str()].GetStringLength());
}

bool OnLineDataManager::isSettingEnable()
{
    // Only the exact text "1" switches it on; a missing key or file yields "-1" and so counts as
    // off.
    return getOnlineConfig("SET_switch", "-1") == "1";
}

bool OnLineDataManager::isFbEnable()
{
    return getOnlineConfig("FB_switch", "-1") == "1";
}

void OnLineDataManager::downloadOnLineData()
{
    if (!m_downloadUrl.empty()) {
        sendGet(m_downloadUrl, RES_TAG_ONLINE_COMFIG);
    }
}

void OnLineDataManager::useCdkey(const std::string& code)
{
    std::string url = getOnlineConfig("cdk_url", "");
    // Without a configured "cdk_url" nothing is sent, the request is not counted and the handler
    // is not called.
    if (!url.empty()) {
        // The code is encoded because a character such as "&" or "#" in it would otherwise end the
        // pack_key value early.
        sendGet(url + "?pack_key=" + UrlEncode(code), RES_TAG_CDK);
        GiftCodeRequests::sent();
    }
}

// Starts a request and files its manager under the tag. A second request with the same tag takes
// over the entry of the first.
void OnLineDataManager::sendGet(const std::string& url, const char* tag)
{
    HTTPManager* manager = new HTTPManager(m_retries, this);
    manager->getRequest(url, tag);
    m_pending->setObject(manager, tag);
    // Gives back the reference that new created, leaving the entry in m_pending as the one this
    // class relies on until removePending.
    manager->release();
}

// Counts tags in flight, not requests; with the two tags used here it is at most 2.
unsigned int OnLineDataManager::getPendingCount() const
{
    return m_pending->count();
}

void OnLineDataManager::removePending(const std::string& tag)
{
    if (m_pending->objectForKey(tag)) {
        m_pending->removeObjectForKey(tag);
    }
}

bool OnLineDataManager::isWholeBody(HttpResponse* response)
{
    // The leading "::" selects the free function of the same name; without it this method would
    // call itself forever.
    return ::isWholeBody(response);
}

void OnLineDataManager::onHttpManagerRequestCompleted(engine::HttpClient* client, HttpResponse* response)
{
    (void)client;
    // Copied into a string so the tag stays usable whatever removePending releases.
    const std::string tag = response->getHttpRequest()->getTag();
    removePending(tag);
    if (tag == RES_TAG_ONLINE_COMFIG) {
        saveDownload(response);
    } else if (tag == RES_TAG_CDK) {
        answerCdkey(response);
    }
}

// The old copy is touched only after the new body has proved complete. With a "Content-Length" of
// 500 and 499 bytes received, the earlier file stays as it was.
void OnLineDataManager::saveDownload(HttpResponse* response)
{
    const std::vector<char>& body = *response->getResponseData();
    if (isWholeBody(response)) {
        const std::string target = m_localPath + ".sc";
        FileUtils::getInstance()->removeFile(target);
        FILE* file = std::fopen(target.c_str(), "wb+");
        if (file) {
            size_t written = std::fwrite(body.data(), 1, body.size(), file);
            std::fclose(file);
            if (written == body.size()) {
                Log::sharedLog()->logInfo(3, "OnLineDataManager::onHttpRequestCompleted() - %s", "Ok");
                return;
            }
            // A short write would leave a truncated file that getOnlineConfig prefers over the
            // packaged one; removing it makes the packaged file count again.
            FileUtils::getInstance()->removeFile(target);
        }
    }
    Log::sharedLog()->logInfo(3, "OnLineDataManager::onHttpRequestCompleted() %s completed error",
                              RES_TAG_ONLINE_COMFIG);
}

void OnLineDataManager::answerCdkey(HttpResponse* response)
{
    const std::string text = bodyText(response);
    rapidjson::Document reply;
    reply.Parse(text.c_str(), text.size());
    if (reply.HasParseError()) {
        Log::sharedLog()->logInfo(3, "GetParseError(%s) %s\n", RES_TAG_CDK,
                                  rapidjson::GetParseError_En(reply.GetParseError()));
    }
    std::string reward;
    // The parse check comes first so that giftCodeReward sees only a parsed document. Unparsable
    // and refused replies both give the handler the same failure, and any partial reward is
    // dropped.
    if (reply.HasParseError() || !giftCodeReward(reply, reward)) {
        reportGiftCode(0, "", "Trade Failed");
        return;
    }
    reportGiftCode(1, reward, "");
}

void OnLineDataManager::onHttpManagerRequestError(engine::HttpClient* client, HttpResponse* response)
{
    (void)client;
    const std::string tag = response->getHttpRequest()->getTag();
    Log::sharedLog()->logInfo(3, "OnLineDataManager::onHttpManagerRequestError(%s)", tag.c_str());
    // Only a gift code has someone waiting for an answer. A failed configuration download is just
    // logged, and the file already in place keeps serving.
    if (tag == RES_TAG_CDK) {
        reportGiftCode(0, "", VZLanguage::share()->getString("网络连接失败"));
    }
    removePending(tag);
}
