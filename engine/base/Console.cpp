/*
 * Formats into a 2048-byte stack buffer and prints to stderr; vsnprintf cuts longer text to 2047
 * characters.
 */
#include "engine/base/Console.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void Console::log(const char* format, ...)
{
    char line[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    fprintf(stderr, "engine: %s\n", line);
}

} // namespace engine
