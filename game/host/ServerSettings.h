#pragma once

#include <string>

// Addresses of the game's own servers. Each comes from a key of the settings store, else from
// the build's default (CMake cache variables QV_PLAYER_DATA_SERVER, QV_ONLINE_CONFIG_SERVER,
// QV_ACCOUNT_SERVER).
// A value is a host name with an optional ":port" and an optional "http://" or "https://"
// scheme; plain HTTP when it names none.
class ServerSettings {
public:
    static const char* const kPlayerDataKey;
    static const char* const kOnlineConfigKey;
    static const char* const kAccountKey;
    static const int kPlayerDataPort = 9998;
    static const int kAccountPort = 8080;

    // "scheme://host:port" of the player-data server.
    static std::string playerDataServer();
    // "scheme://host[:port]" of the data server that keeps the online configuration file.
    static std::string onlineConfigServer();

    // "scheme://host:port" of the account server (the arena's).
    static std::string accountServer();

    // The value with a scheme and, when it names none and defaultPort is above 0, that port; no
    // trailing "/". Empty for an empty value.
    static std::string baseUrl(const std::string& value, int defaultPort);

    ServerSettings() = delete;
};
