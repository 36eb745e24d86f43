#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"

#include <initializer_list>
#include <string>

namespace engine {
class Array;
class Dictionary;
class Node;
class Ref;
class String;
namespace ui {
class ImageView;
class ScrollView;
}
}

// Small helpers the screens share.

// "x,y" as a point; anything but exactly two pieces gives (0, 0).
engine::Point pointFromString(const std::string& text);
// "width,height" as a size; anything but exactly two pieces gives the zero size.
engine::Size sizeFromString(const std::string& text);
// "r,g,b" as a colour; anything but exactly three pieces gives white.
engine::Color3B stringToColor(const std::string& text);

// Shows or hides a button or panel and lets it take touches only while shown; false for none.
template <class Control>
bool setShownAndEnabled(Control* control, bool visible)
{
    if (!control) {
        return false;
    }
    control->setVisible(visible);
    control->setTouchEnabled(visible);
    control->setEnabled(visible);
    return true;
}

// Shows an item icon from the sprite-frame cache when the cache holds it with a texture (true),
// else the file "default/item_default.png" (false).
bool loadItemIcon(engine::ui::ImageView* image, const std::string& icon);

// The names as an array of text objects: the layout adaptation lists of a screen.
engine::Array* widgetNames(std::initializer_list<const char*> names);

void widgetMoveX(engine::Node* widget, float dx);
void widgetMoveY(engine::Node* widget, float dy);

// Puts the inner container there on one axis at once, without bounds check.
void scrollToX(engine::ui::ScrollView* scrollView, int x);
void scrollToY(engine::ui::ScrollView* scrollView, int y);

// The payload posted with "EVENT_COMBAT_CHANGE" when a hero is granted or sold:
// {"hero": id, "post_obj": sender (only when given)}; nothing for an empty id.
engine::Dictionary* dictBuyHeroData(const std::string& heroId, engine::Ref* sender);

// {"clr": colour, "size": size, "txt": text}: a label with an outline for attachChildData.
engine::Dictionary* createLabelStroke(engine::String* text, const std::string& colour, const std::string& size);
engine::Dictionary* createLabelStroke(const std::string& text, const std::string& colour, const std::string& size);
engine::Dictionary* createLabelStroke(int text, const std::string& colour, const std::string& size);
