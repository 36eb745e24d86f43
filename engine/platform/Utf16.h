#pragma once

#include <string>

namespace engine {

// Conversion between UTF-8 and UTF-16, the text of Java strings. JNI's own "UTF" functions use
// modified UTF-8, which writes characters outside the basic plane as two 3-byte halves; these
// write them as the standard 4-byte form. Malformed input becomes U+FFFD. Static-only.
class Utf16 {
public:
    static std::u16string fromUtf8(const std::string& text);
    static std::string toUtf8(const char16_t* text, size_t length);
    static std::string toUtf8(const std::u16string& text) { return toUtf8(text.data(), text.size()); }

    Utf16() = delete;
};

} // namespace engine
