/*
 * Writes title and message through consoleLog, without waiting for an answer.
 */
#include "engine/platform/MessageBox.h"

#include "engine/platform/ConsoleLog.h"

namespace engine {

void messageBox(const char* message, const char* title)
{
    consoleLog("[message box] %s: %s", title, message);
}

} // namespace engine
