/*
 * Keeps one process-wide flag, which ScrollView reads when a touch begins.
 */
#include "engine/ext/ScrollSwitch.h"

namespace engine {

namespace {

bool g_scrollEnabled = true;

} // namespace

void ScrollSwitch::setEnabled(bool enabled)
{
    g_scrollEnabled = enabled;
}

bool ScrollSwitch::isEnabled()
{
    return g_scrollEnabled;
}

} // namespace engine
