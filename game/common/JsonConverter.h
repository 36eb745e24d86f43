#pragma once

#include <string>

namespace engine {
class Dictionary;
} // namespace engine

// JSON text to engine dictionaries and back through cJSON, keeping value types: numbers become
// Double objects (whole numbers stay exact), booleans Bool, null members are left out. Used for
// the player-data replies and the analytics events.
class JsonConverter {
public:
    // An auto-released dictionary; empty when the text does not parse or is not an object.
    static engine::Dictionary* dictionaryFrom(const std::string& text);
    // The dictionary as a JSON object; formatted is cJSON's printing (one member per line, tab
    // indented). Integer, Float and Double print as numbers; other objects are left out.
    static std::string strFrom(const engine::Dictionary* dictionary, bool formatted);

    JsonConverter() = delete;
};
