#pragma once

#include "tests/layers/SourceTree.h"

#include <string>
#include <vector>

namespace layers {

// One "path:line: ..." per read of a clock in game/ code other than through engine::Clock (the C
// library's time(), gettimeofday, clock_gettime, the standard library's clocks). Comments and
// texts do not count.
std::vector<std::string> clockReads(const std::vector<SourceFile>& files);

} // namespace layers
