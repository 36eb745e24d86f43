#pragma once

#include "engine/base/Dictionary.h"

#include <string>

// Writes at level 3 the label with the dictionary's address, one line per element with its key
// and the value's address, and a dashed line.
class LogDict {
public:
    LogDict(const std::string& label, const engine::Dictionary* dictionary, bool on);
};
