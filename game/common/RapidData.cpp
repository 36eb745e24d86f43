/*
 * Turns content into its scrambled stored form and back, and reads such files. Scrambling encodes
 * first and reverses second, so unscrambling must reverse first and decode second.
 */
#include "game/common/RapidData.h"

#include "engine/assets/FileUtils.h"
#include "game/common/Log.h"
#include "game/common/VZFileUtils.h"

#include <algorithm>

void strReverse(std::string& text, int count)
{
    if (count <= 1) {
        return;
    }
    const size_t end = std::min(static_cast<size_t>(count), text.size());
    std::reverse(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end));
}

void strReverse(std::string& text)
{
    strReverse(text, static_cast<int>(text.size()));
}

std::string scrambleRapidData(const std::string& plain)
{
    std::string stored = VZFileUtils::encodeBase64(plain);
    // With a tail of 6, a text of 8 characters has its first 2 swapped; one of 4 gives count -2,
    // which strReverse leaves alone.
    strReverse(stored, static_cast<int>(stored.size()) - RAPID_DATA_TAIL_LENGTH);
    return stored;
}

std::string unscrambleRapidData(std::string stored)
{
    // Reversing keeps the length, so the same count is found again and undoes the first reversal.
    strReverse(stored, static_cast<int>(stored.size()) - RAPID_DATA_TAIL_LENGTH);
    return VZFileUtils::decodeBase64(stored);
}

bool readRapidData(const std::string& name, std::string& out, bool unscrambling)
{
    const std::string fileName = name + ".sc";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string content = files->getStringFromFile(files->fullPathForFilename(fileName));
    if (content.empty() || content[0] == '\0') {
        Log::sharedLog()->logInfo(3, "read json file[%s] error!\n", fileName.c_str());
        return false;
    }
    out = unscrambling ? unscrambleRapidData(content) : content;
    return true;
}
