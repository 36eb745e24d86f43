#pragma once

#include <string>

namespace engine {
class Layer;
namespace ui {
class TouchGroup;
class Widget;
} // namespace ui
} // namespace engine

// The dimmed window and the layout file of a result screen, in a touch group centred on the
// screen's origin. The layout's root, or none (logged) when the file did not load.
engine::ui::Widget* addResultLayout(engine::Layer* screen, const std::string& file, engine::ui::TouchGroup*& group);
