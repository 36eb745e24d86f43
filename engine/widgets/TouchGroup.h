#pragma once

#include "engine/scene/Layer.h"

#include <map>
#include <string>

namespace engine {
namespace ui {

class Layout;
class Widget;

// The layer that hosts layout widgets and hands them touches. It takes part in the targeted
// touch dispatch with its touch priority and claims (and swallows) a touch only when the touch
// begins on a visible, enabled, touchable widget that no clipping parent hides; the top-most
// such widget, the last drawn, gets it.
class TouchGroup : public Layer {
public:
    static TouchGroup* create();

    TouchGroup();
    ~TouchGroup() override;
    bool init() override;

    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    void clear();
    // The invisible panel that holds the added widgets, sized to the window.
    Layout* getRootWidget() const { return m_root; }
    Widget* getWidgetByName(const std::string& name) const;
    Widget* getWidgetByTag(int tag) const;

    // The widget that took a touch still down, nullptr for none.
    Widget* getTouchWidget(int touchId) const;

    bool ccTouchBegan(Touch* touch, TouchEvent* event) override;
    void ccTouchMoved(Touch* touch, TouchEvent* event) override;
    void ccTouchEnded(Touch* touch, TouchEvent* event) override;
    void ccTouchCancelled(Touch* touch, TouchEvent* event) override;

private:
    Widget* takeWidget(Touch* touch);

    Layout* m_root = nullptr;
    std::map<int, Widget*> m_touchWidgets;
};

// The widget that would take a touch beginning at the world point, searching root's subtree
// from the top; nothing when none would.
Widget* findTouchTarget(Widget* root, const Point& worldPoint);

} // namespace ui
} // namespace engine
