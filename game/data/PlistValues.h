#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"

#include <string>

// Reading the string-valued entries of the battle's property lists (role and map files).
class PlistValues {
public:
    static bool has(const engine::Dictionary* dictionary, const std::string& key);
    // The entry as text; empty when missing.
    static std::string text(const engine::Dictionary* dictionary, const std::string& key);
    static float decimal(const engine::Dictionary* dictionary, const std::string& key);
    static int integer(const engine::Dictionary* dictionary, const std::string& key);
    // The entry when it is a dictionary, else none.
    static engine::Dictionary* dictionaryAt(const engine::Dictionary* dictionary,
                                            const std::string& key);
    // "x", "y", "width", "height"; a missing key gives 0.
    static engine::Rect rect(const engine::Dictionary* dictionary);
    static engine::Point point(const engine::Dictionary* dictionary);

    PlistValues() = delete;
};
