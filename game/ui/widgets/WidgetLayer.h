#pragma once

#include "engine/widgets/TouchGroup.h"

#include <string>

namespace engine {
class Array;
class Ref;
namespace ui {
class Widget;
}
}

// Base of the screens built from a layout file (designed for a 960x640 stage). init loads the
// file into this touch group and translates its "_tip" labels; a modal screen is centred in the
// window and claims every touch. On the first entry into the scene the widgets that the
// subclass names in its lists (direct children of the root widget) adapt to the window.
class WidgetLayer : public engine::ui::TouchGroup {
public:
    explicit WidgetLayer(const std::string& uiName);
    ~WidgetLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    // Fills the screen from a data object; nothing here.
    virtual void attachData(engine::Ref* data);
    // Adapts the listed widgets to a window size.
    virtual void onUIChange(const engine::Size& size);
    // Names (engine::String) of root children: scaled in x to the window width (the first one
    // also in y), or kept at their distance to the left, right, bottom or top edge.
    virtual engine::Array* listScaleX();
    virtual engine::Array* listAlignLeft();
    virtual engine::Array* listAlignRight();
    virtual engine::Array* listAlignBottom();
    virtual engine::Array* listAlignTop();
    // The layout file name.
    virtual std::string getUIName();
    virtual engine::ui::Widget* getRootWidget();

protected:
    std::string m_layoutFile;
    engine::ui::Widget* m_rootWidget = nullptr;
    int m_layoutTouchPriority = 1;
    std::string m_uiName;
    bool m_touchLog = false;
    bool m_modal = false;
    bool m_firstEnter = true;
    bool m_backdrop = false;

private:
    void logTouch(const char* phase) const;
};
