#pragma once

#include "engine/base/Color3B.h"

#include <string>

namespace engine {
class Node;
namespace ui {
class Widget;
}
}

// Each finds one direct child by name and sets one property on it; true when the child exists
// and is of the kind named (the property is then set), false otherwise.

// Children of plain nodes, by node name.
bool setNodeChildText(engine::Node* node, const std::string& name, const std::string& text, bool stroke);
bool setNodeChildText(engine::Node* node, const std::string& name, int value, bool stroke);
bool setNodeChildImage(engine::Node* node, const std::string& name, const std::string& file);
bool setNodeChildFrame(engine::Node* node, const std::string& name, const std::string& frameName);
bool setNodeButtonVisible(engine::Node* node, const std::string& name, bool visible);

// Child widgets of layout widgets.
bool setWidgetChildText(engine::ui::Widget* widget, const std::string& name, const std::string& text, bool stroke);
bool setWidgetChildText(engine::ui::Widget* widget, const std::string& name, int value, bool stroke);
bool setWidgetChildColor(engine::ui::Widget* widget, const std::string& name, const engine::Color3B& colour);
bool setWidgetChildImage(engine::ui::Widget* widget, const std::string& name, const std::string& file);
bool setWidgetChildFrame(engine::ui::Widget* widget, const std::string& name, const std::string& frameName);
bool setWidgetChildVisible(engine::ui::Widget* widget, const std::string& name, bool visible);
// Visible and touch-enabled; the enabled state stays.
bool setWidgetButtonVisible(engine::ui::Widget* widget, const std::string& name, bool visible);
bool setWidgetButtonEnable(engine::ui::Widget* widget, const std::string& name, bool enabled);
bool setWidgetLayoutEnable(engine::ui::Widget* widget, const std::string& name, bool enabled);
bool setWidgetLayoutVisible(engine::ui::Widget* widget, const std::string& name, bool visible);
bool setWidgetBarPercent(engine::ui::Widget* widget, const std::string& name, int percent);
