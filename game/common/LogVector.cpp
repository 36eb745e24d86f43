/*
 * Dumps a list of texts to the shared log, one message per element.
 */
#include "game/common/LogVector.h"

#include "game/common/Log.h"

LogVector::LogVector(const std::string& label, const std::vector<std::string>& texts, bool on)
{
    // Returning before sharedLog means a disabled dump never creates the logger.
    if (!on) {
        return;
    }
    Log* log = Log::sharedLog();
    log->logInfo(3, "%s", label.c_str());
    for (size_t i = 0; i < texts.size(); ++i) {
        log->logInfo(3, "\t%d: %s", static_cast<int>(i), texts[i].c_str());
    }
    log->logInfo(3, "-----------------------");
}
