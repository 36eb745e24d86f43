#pragma once

#include <string>
#include <vector>

// Writes at level 3 a label, one "\t<index>: <text>" line per element and a dashed line.
class LogVector {
public:
    LogVector(const std::string& label, const std::vector<std::string>& texts, bool on);
};
