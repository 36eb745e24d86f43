#pragma once

#include <string>

namespace engine {

// UTF-8 to code points and back. Malformed or truncated sequences become U+FFFD, one per bad byte, so
// text from outside never makes a reader run past the end.
class Utf8 {
public:
    static std::u32string decode(const std::string& text);
    // Appends the UTF-8 bytes of one code point (at most U+10FFFF).
    static void append(std::string& out, char32_t code);
};

} // namespace engine
