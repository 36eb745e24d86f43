#pragma once

namespace engine {

// printf-style line on the console (standard error on the desktop); a line feed is added.
void consoleLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace engine
