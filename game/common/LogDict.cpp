/*
 * Dumps a dictionary's keys and value addresses to the shared log, one message per line.
 */
#include "game/common/LogDict.h"

#include "game/common/Log.h"

#include <cstdint>

namespace {

unsigned int address(const void* object)
{
    // Keeps the low 32 bits to suit %x: 0x7f12345678 is logged as 0x12345678.
    return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(object));
}

} // namespace

LogDict::LogDict(const std::string& label, const engine::Dictionary* dictionary, bool on)
{
    if (!on) {
        return;
    }
    Log* log = Log::sharedLog();
    log->logInfo(3, "%s(0x%x)", label.c_str(), address(dictionary));
    // A null dictionary still logs its label with 0x0 and the closing line.
    if (dictionary) {
        for (const engine::Dictionary::Element& element : *dictionary) {
            const std::string key = element.hasIntKey() ? std::to_string(element.getIntKey()) : element.getStrKey();
            log->logInfo(3, "\tKey-value:%s - 0x%x", key.c_str(), address(element.getObject()));
        }
    }
    log->logInfo(3, "-----------------------");
}
