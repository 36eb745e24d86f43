/*
 * Turns a parsed cJSON number into a finite double: 1e999 becomes about 1.8e308.
 */
#include "game/common/JsonNumber.h"

#include "game/common/Log.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <limits>

double JsonNumber::valueOf(const cJSON* item)
{
    const double value = item->valuedouble;
    if (std::isfinite(value)) {
        return value;
    }
    Log::sharedLog()->logError("JSON: the number of \"%s\" is beyond a double's range; the largest double kept",
                               item->string ? item->string : "");
    const double largest = std::numeric_limits<double>::max();
    // The sign bit survives in an infinity, so -1e999 becomes the negative limit.
    return std::signbit(value) ? -largest : largest;
}
