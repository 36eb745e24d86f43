#pragma once

#include <string>

namespace engine {
class Dictionary;
} // namespace engine

// Listener of one player-data request. A listener that goes away is forgotten by the client
// (the destructor does it), so an answer arriving later reaches nobody.
class HTTPResult {
public:
    // For a login, data is the reply's "data" dictionary; for an upload it is null.
    virtual void onSuccess(std::string tag, engine::Dictionary* data)
    {
        (void)tag;
        (void)data;
    }
    // The player-data client passes an empty message and code -1.
    virtual void onError(std::string tag, std::string message, int code)
    {
        (void)tag;
        (void)message;
        (void)code;
    }

protected:
    HTTPResult() = default;
    virtual ~HTTPResult();
};
