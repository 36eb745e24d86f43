#pragma once

namespace engine {

// The platform console for the game's own lines, printf-style and whole (no prefix, no length
// limit); standard error on the desktop. A line feed is added. The engine's own lines go
// through Console.
void consoleLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
