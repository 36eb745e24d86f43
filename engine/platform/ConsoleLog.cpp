#include "engine/platform/ConsoleLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {

void consoleLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) {
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    va_end(args);
    line += '\n';
    // One write per line keeps lines from several threads whole.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace engine
