#pragma once

#include <string>

// Base64 of texts and an XOR file transform. Encoding writes libb64's format: a line feed
// after every 72 characters and one at the end of the text.
class VZFileUtils {
public:
    // Encodes into out (cleared first), at most outSize - 1 characters; returns their number.
    static int encodeBase64(const void* data, int length, char* out, int outSize);
    static std::string encodeBase64(const std::string& text);

    // Skips characters outside the alphabet and stops at the first "="; empty on failure.
    static std::string decodeBase64(const std::string& text);

    // XORs the bytes of src with the key's characters in turn (all but its last; a key of one
    // or two characters uses its first) and writes them to dst. A source that cannot be read
    // writes nothing and gives false.
    static bool encodeFileByXOR(const char* src, const char* dst, const char* key);

private:
    VZFileUtils() = delete;
};
