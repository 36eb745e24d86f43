#pragma once

#include "engine/base/Array.h"

#include <string>

// Temporary stand-in until the battle engine's drop code exists: a new array with one drop
// record read by initWithID(piece, heroCopy) per ";"-separated group id, in order.
engine::Array* readDropData(const std::string& ids, bool heroCopy);
