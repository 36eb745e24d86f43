#pragma once

#include "game/common/HostHooks.h"

#include <string>

namespace qvtest {

// The host facade's remote setting, as the game reads it through HostHooks: the key answers the
// value, every other key its default.
inline void setOnlineSetting(const std::string& key, const std::string& value)
{
    HostHooks::shared().getOnlineConfig = [key, value](const std::string& asked, const std::string& def, bool) {
        return asked == key ? value : def;
    };
}

} // namespace qvtest
