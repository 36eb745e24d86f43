/*
 * Turns the texts of a received message into checked numbers. The caller asks hasKeys first, reads
 * its values, then asks accepted before using any of them: a bad value reads as 0 and is only
 * remembered until then. The dictionary is held unretained and must outlive the reader.
 */
#include "game/battle/coop/PeerMessage.h"

#include "engine/base/String.h"
#include "game/common/Log.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

const engine::String* textValue(engine::Dictionary* message, const char* key)
{
    return dynamic_cast<engine::String*>(message->objectForKey(key));
}

} // namespace

PeerMessage::PeerMessage(engine::Dictionary* message, const char* marker) : m_message(message), m_marker(marker) {}

bool PeerMessage::hasKeys(std::initializer_list<const char*> keys) const
{
    for (const char* key : keys) {
        if (!textValue(m_message, key)) {
            Log::sharedLog()->logError("co-op: %s without \"%s\" dropped", m_marker, key);
            return false;
        }
    }
    return true;
}

std::string PeerMessage::text(const char* key) const
{
    const engine::String* value = textValue(m_message, key);
    return value ? value->getString() : std::string();
}

int PeerMessage::integer(const char* key)
{
    return integer(key, INT_MIN, INT_MAX);
}

int PeerMessage::integer(const char* key, long long lowest, long long highest)
{
    const std::string digits = text(key);
    // strtoll sets errno on overflow but does not clear it, so an older error would refuse a good
    // value. "12ab" gives 12; "9999999999" fits a long long but exceeds INT_MAX and is refused.
    errno = 0;
    const long long value = std::strtoll(digits.c_str(), nullptr, 10);
    if (errno == ERANGE || value < lowest || value > highest) {
        refuse(key);
        return 0;
    }
    return static_cast<int>(value);
}

float PeerMessage::decimal(const char* key)
{
    const double value = std::strtod(text(key).c_str(), nullptr);
    // strtod also accepts "inf" and "nan", and "1e999" overflows to infinity; none of these may
    // reach a position.
    if (!std::isfinite(value) || std::fabs(value) > kFarthest) {
        refuse(key);
        return 0;
    }
    return static_cast<float>(value);
}

bool PeerMessage::flag(const char* key)
{
    return integer(key) != 0;
}

bool PeerMessage::accepted() const
{
    if (m_refused) {
        Log::sharedLog()->logError("co-op: %s with \"%s\" out of range dropped", m_marker, m_refused);
    }
    return !m_refused;
}

void PeerMessage::refuse(const char* key)
{
    // Keeps the first refused key for the log. Only the pointer is stored, so keys must outlive
    // the reader, as literals do.
    m_refused = m_refused ? m_refused : key;
}
