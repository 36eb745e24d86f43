/*
 * Turns offset texts into numbers by cutting them at the bars and converting each entry with atof,
 * which gives 0 for text that is no number.
 */
#include "game/battle/PointList.h"

#include "game/common/StringUtils.h"

#include <cstdlib>

namespace {

std::vector<std::string> entriesOf(const std::string& text)
{
    std::vector<std::string> entries;
    for (const std::string& entry : split(text, "|")) {
        // Dropping empty entries lets "3,4|" give one point instead of two.
        if (!entry.empty()) {
            entries.push_back(entry);
        }
    }
    return entries;
}

float numberOf(const std::string& text)
{
    return static_cast<float>(std::atof(text.c_str()));
}

} // namespace

std::vector<engine::Point> readPointList(const std::string& text)
{
    std::vector<engine::Point> points;
    for (const std::string& entry : entriesOf(text)) {
        const size_t comma = entry.find(',');
        // Without a comma the whole entry is x and y becomes 0, so "5" reads as (5, 0).
        const std::string y = comma == std::string::npos ? std::string() : entry.substr(comma + 1);
        points.emplace_back(numberOf(entry.substr(0, comma)), numberOf(y));
    }
    return points;
}

std::vector<float> readValueList(const std::string& text)
{
    std::vector<float> values;
    for (const std::string& entry : entriesOf(text)) {
        values.push_back(numberOf(entry));
    }
    return values;
}
