#pragma once

#include "engine/base/Point.h"

#include <string>
#include <vector>

// The offset texts of the shake table and the built-in curves: entries ended by "|" (the last
// "|" may be missing), each two numbers "x,y" for a point list or one number for a value list.
std::vector<engine::Point> readPointList(const std::string& text);
std::vector<float> readValueList(const std::string& text);
