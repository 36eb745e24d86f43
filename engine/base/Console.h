#pragma once

namespace engine {

// The engine's own log lines (refused calls, bad input), printf-style, one line each on stderr.
// Static-only.
class Console {
public:
    static void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

    Console() = delete;
};

} // namespace engine
