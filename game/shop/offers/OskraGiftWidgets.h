#pragma once

#include <string>

namespace engine {
namespace ui {
class Widget;
}
}

// Text setters the gift calendar's screens share; each finds the label by name anywhere under
// the root and answers false when there is none.

// The localised text of the key.
bool setTextString(engine::ui::Widget* root, const std::string& name, const std::string& key);
// The text as it is.
bool setTextValue(engine::ui::Widget* root, const std::string& name, const std::string& text);
// The localised text of the key followed by the suffix.
bool setTextString2(engine::ui::Widget* root, const std::string& name, const std::string& key,
                    const std::string& suffix);
