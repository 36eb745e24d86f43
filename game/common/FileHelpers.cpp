/*
 * Reads and replaces small files in the writable directory; both save functions share
 * replaceFile(), and replaceDataFileWhole() adds a rename step on top so that a failed write
 * leaves the existing file alone.
 */
#include "game/common/FileHelpers.h"

#include "engine/assets/FileUtils.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string inWritable(const std::string& name)
{
    return engine::FileUtils::getInstance()->getWritablePath() + name;
}

bool replaceFile(const std::string& name, const void* bytes, size_t length, const char* mode)
{
    const std::string path = inWritable(name);
    // The old file goes first, so a failed open or write leaves no file under this name rather
    // than the former content.
    std::remove(path.c_str());
    FILE* file = std::fopen(path.c_str(), mode);
    if (!file) {
        return false;
    }
    const size_t written = length ? std::fwrite(bytes, 1, length, file) : 0;
    // fclose flushes the buffered bytes, so a full disk may show only here; its result therefore
    // counts as much as the fwrite count.
    const bool closed = std::fclose(file) == 0;
    if (written < length || !closed) {
        std::remove(path.c_str());
        return false;
    }
    return true;
}

} // namespace

bool readStringToFile(const std::string& name, std::string& out)
{
    std::ifstream in(inWritable(name), std::ios::binary);
    if (!in) {
        return false;
    }
    std::stringstream content;
    content << in.rdbuf();
    out = content.str();
    return true;
}

bool saveStringToFile(const std::string& name, const std::string& text)
{
    return replaceFile(name, text.data(), text.size(), "wt+");
}

bool saveDataToFile(const std::string& name, const void* bytes, size_t length)
{
    return replaceFile(name, bytes, length, "wb+");
}

bool replaceDataFileWhole(const std::string& name, const void* bytes, size_t length)
{
    const std::string part = name + ".part";
    if (!saveDataToFile(part, bytes, length)) {
        return false;
    }
    // Both names lie in the same directory, where rename replaces an existing target in one step.
    if (std::rename(inWritable(part).c_str(), inWritable(name).c_str()) != 0) {
        std::remove(inWritable(part).c_str());
        return false;
    }
    return true;
}
