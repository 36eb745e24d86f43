#pragma once

#include <string>

// The touch log of a named UI layer: one line per touch phase with the class, the phase, the
// touch priority and the UI name, written only when the layer asked for it.
class UITouchLog {
public:
    UITouchLog(const char* className, const std::string& uiName, bool enabled);

    const std::string& getUIName() const { return m_uiName; }

    void write(const char* phase, int priority) const;
    // The began line also tells whether the touch was claimed.
    void writeClaim(const char* phase, int priority, bool claimed) const;

private:
    const char* m_className;
    std::string m_uiName;
    bool m_enabled;
};
