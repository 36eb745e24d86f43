/*
 * Turns stored or built-in server settings into base addresses ready for a path to be appended.
 * Each public getter reads its key, falls back to the build's default, and passes the text with
 * its default port to baseUrl, which does the normalising. Nothing is cached, so a changed setting
 * takes effect at the next call.
 */
#include "game/host/ServerSettings.h"

#include "engine/storage/UserDefault.h"

#ifndef QV_PLAYER_DATA_SERVER
#define QV_PLAYER_DATA_SERVER "127.0.0.1"
#endif
#ifndef QV_ACCOUNT_SERVER
#define QV_ACCOUNT_SERVER "127.0.0.1"
#endif
#ifndef QV_ONLINE_CONFIG_SERVER
#define QV_ONLINE_CONFIG_SERVER "127.0.0.1"
#endif

const char* const ServerSettings::kPlayerDataKey = "player_data_server";
const char* const ServerSettings::kOnlineConfigKey = "online_config_server";
const char* const ServerSettings::kAccountKey = "account_server";

namespace {

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// An IPv6 address in brackets has colons of its own, so there only a colon right after the closing
// bracket marks a port.
bool namesPort(const std::string& host)
{
    if (startsWith(host, "[")) {
        return host.find("]:") != std::string::npos;
    }
    return host.find(':') != std::string::npos;
}

std::string setting(const char* key, const char* fallback)
{
    return engine::UserDefault::getInstance()->getStringForKey(key, fallback);
}

} // namespace

std::string ServerSettings::playerDataServer()
{
    return baseUrl(setting(kPlayerDataKey, QV_PLAYER_DATA_SERVER), kPlayerDataPort);
}

std::string ServerSettings::onlineConfigServer()
{
    // Port 0 means none is added, leaving the scheme's usual port in force.
    return baseUrl(setting(kOnlineConfigKey, QV_ONLINE_CONFIG_SERVER), 0);
}

std::string ServerSettings::accountServer()
{
    return baseUrl(setting(kAccountKey, QV_ACCOUNT_SERVER), kAccountPort);
}

std::string ServerSettings::baseUrl(const std::string& value, int defaultPort)
{
    std::string url = value;
    while (!url.empty() && (url.back() == '/' || url.back() == ' ')) {
        url.pop_back();
    }
    size_t start = url.find_first_not_of(' ');
    // Reached by a value that was empty or made up of spaces and slashes.
    if (start == std::string::npos) {
        return "";
    }
    url = url.substr(start);
    if (!startsWith(url, "http://") && !startsWith(url, "https://")) {
        url = "http://" + url;
    }
    size_t hostStart = url.find("//") + 2;
    size_t hostEnd = url.find('/', hostStart);
    std::string host = url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    if (defaultPort > 0 && !namesPort(host)) {
        url.insert(hostStart + host.size(), ":" + std::to_string(defaultPort));
    }
    return url;
}
