/*
 * Reads property-list entries with null-tolerant helpers: numbers, rectangles and points all go
 * through text(), so a null dictionary yields empty text and then zeros.
 */
#include "game/data/PlistValues.h"

#include "engine/base/String.h"

#include <cstdlib>

bool PlistValues::has(const engine::Dictionary* dictionary, const std::string& key)
{
    return dictionary && dictionary->objectForKey(key) != nullptr;
}

std::string PlistValues::text(const engine::Dictionary* dictionary, const std::string& key)
{
    return dictionary ? dictionary->valueForKey(key)->getString() : std::string();
}

float PlistValues::decimal(const engine::Dictionary* dictionary, const std::string& key)
{
    // Text that does not start with a number gives 0, and trailing characters are ignored: "12px"
    // reads as 12.
    return static_cast<float>(std::atof(text(dictionary, key).c_str()));
}

int PlistValues::integer(const engine::Dictionary* dictionary, const std::string& key)
{
    return std::atoi(text(dictionary, key).c_str());
}

engine::Dictionary* PlistValues::dictionaryAt(const engine::Dictionary* dictionary,
                                              const std::string& key)
{
    // The dynamic cast turns an entry of another type into null, so callers need only one check.
    return dictionary ? dynamic_cast<engine::Dictionary*>(dictionary->objectForKey(key)) : nullptr;
}

engine::Rect PlistValues::rect(const engine::Dictionary* dictionary)
{
    return engine::Rect(decimal(dictionary, "x"), decimal(dictionary, "y"),
                        decimal(dictionary, "width"), decimal(dictionary, "height"));
}

engine::Point PlistValues::point(const engine::Dictionary* dictionary)
{
    return engine::Point(decimal(dictionary, "x"), decimal(dictionary, "y"));
}
