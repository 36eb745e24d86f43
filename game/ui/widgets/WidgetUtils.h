#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetTypeAndName.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Node;
namespace ui {
class Button;
class ScrollView;
}
}

class UIItemDelegate;

// Layout widgets found by name and filled from data. Names are "<type>_<key>"
// (docs/widget-binding.md).
class WidgetUtils {
public:
    static WidgetTypeAndName getTypeByName(const std::string& name);

    // Fills the direct child widgets whose full names the dictionary holds, by their type.
    // The trace dictionary is not used.
    static void attachChildData(engine::ui::Widget* widget, engine::Dictionary* data, engine::Dictionary* trace = nullptr);

    // Lays out one item per accepted element on a grid in the scroll view (and sizes its inner
    // container). The grid layout holds ten integers: unused, item width, item height, left, bottom,
    // right and top margins, horizontal gap, vertical gap, items per line.
    static void attachScrollViewData(engine::ui::ScrollView* scrollView, engine::Array* elements,
        const std::vector<int>& spec, UIItemDelegate* delegate);
    // The same in a plain widget, with the direction given.
    static void attachWidgetData(engine::ui::Widget* widget, int direction, engine::Array* elements,
        const std::vector<int>& spec, UIItemDelegate* delegate);

    // A label named "..._tip" shows the localised text of the key it carries; true when it did.
    static bool translateText(engine::ui::Widget* widget);
    // translateText on "txt" children, translateChild below the others.
    static void translateChild(engine::ui::Widget* widget);
    static void translateWidget(engine::ui::Widget* widget);

    // Binds the handler to the child of that name, if any; a button also gets its pressed zoom
    // switched by pressedZoom.
    static void btnAddTouchEventListener(engine::ui::Widget* widget, const std::string& name, bool pressedZoom,
        engine::Ref* target, engine::ui::SEL_TouchEvent handler);

    // Visible, touch-enabled and enabled together; false for no button.
    static bool setButtonVisible(engine::ui::Button* button, bool visible);
    static bool setButtonVisible(engine::ui::Widget* widget, const std::string& name, bool visible);
    // Switches touches of every control button below the node.
    static void setButtonEnable(engine::Node* node, bool enabled);
    static void setChildButtonDisable(engine::Node* node, bool enabled);

    // Anchor point, position and z-order (and the content size, withSize) from source to target.
    static void copyNode(engine::Node* target, engine::Node* source, bool withSize);
    // A diagnostic hook for the screens; does nothing.
    static void dumpNode(engine::Node* node, const std::string& text);

    WidgetUtils() = delete;
};

bool hasEnding(const std::string& text, const std::string& ending);
// (text without a trailing ":", ":") or (text, "").
std::pair<std::string, std::string> getKeyAndAppend(const std::string& text);
