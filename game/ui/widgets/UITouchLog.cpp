/*
 * Prints touch phases to the console for the layers that own a log, and does nothing when logging
 * is off.
 */
#include "game/ui/widgets/UITouchLog.h"

#include "engine/platform/ConsoleLog.h"

UITouchLog::UITouchLog(const char* className, const std::string& uiName, bool enabled)
    : m_className(className)
    , m_uiName(uiName)
    , m_enabled(enabled)
{
}

void UITouchLog::write(const char* phase, int priority) const
{
    if (m_enabled) {
        engine::consoleLog("%s - %s(%d) %s", m_className, phase, priority, m_uiName.c_str());
    }
}

void UITouchLog::writeClaim(const char* phase, int priority, bool claimed) const
{
    if (m_enabled) {
        engine::consoleLog("%s - %s(%d) %s %s", m_className, phase, priority, m_uiName.c_str(),
            claimed ? "true" : "false");
    }
}
