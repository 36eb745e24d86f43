#pragma once

namespace engine {

// The one switch that stops every scroll view (extension and layout ones, and page views) from
// following a finger, e.g. while a tutorial step must not be scrolled away. On by default.
class ScrollSwitch {
public:
    static void setEnabled(bool enabled);
    static bool isEnabled();
};

} // namespace engine
