/*
 * Converts data to and from Base64 and writes XOR-transformed copies of files. Both encoders go
 * through one helper around libb64, while the decoder works bit by bit here and skips the line
 * feeds the encoder puts in. The XOR transform is its own inverse: a second pass with the same key
 * restores the bytes.
 */
#include "game/common/VZFileUtils.h"

extern "C" {
#include <b64/cencode.h>
}

#include "engine/assets/FileUtils.h"
#include "game/common/Log.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

int alphabetValue(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

std::string encodeAll(const void* data, int length)
{
    // A negative length would turn into a huge size_t in the buffer size below.
    if (length < 0) {
        length = 0;
    }
    // Four characters per three bytes, a line feed per 72 characters, the final line feed.
    std::vector<char> buffer(static_cast<size_t>(length) * 2 + 8);
    base64_encodestate state;
    base64_init_encodestate(&state);
    // The state carries the bits of an unfinished group of three bytes to base64_encode_blockend,
    // which adds the "=" padding; a single byte 'M' ends as "TQ==" and a line feed.
    int written = base64_encode_block(static_cast<const char*>(data), length, buffer.data(), &state);
    written += base64_encode_blockend(buffer.data() + written, &state);
    return std::string(buffer.data(), static_cast<size_t>(written));
}

} // namespace

int VZFileUtils::encodeBase64(const void* data, int length, char* out, int outSize)
{
    if (!out || outSize <= 0) {
        return 0;
    }
    const std::string encoded = encodeAll(data, length);
    std::memset(out, 0, static_cast<size_t>(outSize));
    // The last byte keeps the zero from the memset, so out is terminated even when the text is
    // cut.
    const size_t count = encoded.size() < static_cast<size_t>(outSize - 1) ? encoded.size()
                                                                             : static_cast<size_t>(outSize - 1);
    std::memcpy(out, encoded.data(), count);
    return static_cast<int>(count);
}

std::string VZFileUtils::encodeBase64(const std::string& text)
{
    return encodeAll(text.data(), static_cast<int>(text.size()));
}

std::string VZFileUtils::decodeBase64(const std::string& text)
{
    std::string bytes;
    unsigned int bits = 0;
    int pending = 0;
    bool padded = false;
    for (unsigned char c : text) {
        if (c == '=') {
            padded = true;
            break;
        }
        const int value = alphabetValue(c);
        if (value < 0) {
            continue;
        }
        bits = (bits << 6) | static_cast<unsigned int>(value);
        if (++pending == 4) {
            bytes += static_cast<char>((bits >> 16) & 0xff);
            bytes += static_cast<char>((bits >> 8) & 0xff);
            bytes += static_cast<char>(bits & 0xff);
            bits = 0;
            pending = 0;
        }
    }
    // Without a "=" an unfinished group is dropped: "TWE" gives an empty string, "TWE=" gives
    // "Ma".
    if (!padded) {
        return bytes;
    }
    if (pending == 1) {
        std::fprintf(stderr, "base64Decode: encoding incomplete: at least 2 bits missing\n");
        std::printf("Base64Utils: error decoding\n");
        return std::string();
    }
    if (pending == 2) {
        bytes += static_cast<char>((bits >> 4) & 0xff);
    } else if (pending == 3) {
        // Three characters hold 18 bits, two bytes and 2 spare bits: for "TWE=" 79236 >> 10 is 77,
        // 'M', and the low byte of 79236 >> 2 is 97, 'a'.
        bytes += static_cast<char>((bits >> 10) & 0xff);
        bytes += static_cast<char>((bits >> 2) & 0xff);
    }
    return bytes;
}

bool VZFileUtils::encodeFileByXOR(const char* src, const char* dst, const char* key)
{
    const std::string source = src ? src : "";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<unsigned char> bytes;
    if (!files->fullPathForFilename(source).empty()) {
        bytes = files->getDataFromFile(source);
    }
    // An empty source file ends here too, as if it were not found.
    if (bytes.empty()) {
        Log::sharedLog()->logInfo(3, "%s: 加密文件找不到", source.c_str());
        return false;
    }
    const size_t keyLength = key ? std::strlen(key) : 0;
    // Key "abc" has a cycle of 2 and is applied as a, b, a, b; an empty or null key skips the
    // loop, so the bytes are copied unchanged.
    const size_t cycle = keyLength > 2 ? keyLength - 1 : 1;
    for (size_t i = 0; keyLength > 0 && i < bytes.size(); ++i) {
        bytes[i] ^= static_cast<unsigned char>(key[i % cycle]);
    }
    // Opening with "w" truncates the target, so it waits until the source is in memory; src and
    // dst may then name the same file.
    FILE* file = dst ? std::fopen(dst, "w") : nullptr;
    if (!file) {
        Log::sharedLog()->logInfo(3, "%s: 加密文件写入失败", source.c_str());
        return false;
    }
    const size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
    // fclose stands first so that it runs even after a short write, and its result counts because
    // buffered bytes may fail only when flushed.
    return std::fclose(file) == 0 && written == bytes.size();
}
