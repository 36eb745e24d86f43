#pragma once

#include "engine/base/Dictionary.h"

#include <initializer_list>
#include <string>

// One received co-op message, read by the link's rules: every value a text, integers by their
// leading digits, decimals as decimal numbers. The peer is outside input: a missing key, an
// integer beyond the int range, or a decimal that is not finite or lies farther than any battle
// reaches refuses the whole message with one log line.
class PeerMessage {
public:
    // Points, farther than any map, position or speed of a battle.
    static constexpr double kFarthest = 1000000.0;

    PeerMessage(engine::Dictionary* message, const char* marker);

    // Whether every key is there as a text; logs the first one missing.
    bool hasKeys(std::initializer_list<const char*> keys) const;
    // The text of a key; empty when it is missing or not a text.
    std::string text(const char* key) const;
    // The leading integer of a key's text (0 without digits).
    int integer(const char* key);
    // An integer that must lie from `lowest` to `highest`.
    int integer(const char* key, long long lowest, long long highest);
    float decimal(const char* key);
    bool flag(const char* key);
    // True when no value was refused; otherwise logs the first refused key.
    bool accepted() const;

private:
    void refuse(const char* key);

    engine::Dictionary* m_message;
    const char* m_marker;
    const char* m_refused = nullptr;
};
