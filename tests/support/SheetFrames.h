#pragma once

#include <set>
#include <string>

namespace qvtest {

// The frame names of the sprite-sheet property list `sheetPlist` (a path below the sample
// package's root); none when the file is missing or holds no frames.
std::set<std::string> sheetFrames(const std::string& sheetPlist);

} // namespace qvtest
