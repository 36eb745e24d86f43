#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Point.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace engine {
class LabelTTF;
class Node;
namespace ui {
class Button;
class Label;
}
}

// What the arena screens share: the localised text of a key, their layout widgets by name and the
// sound-then-act rule of their buttons.
namespace arenaui {

std::string lang(const std::string& key);

engine::ui::Label* label(engine::ui::Widget* root, const std::string& name);
engine::ui::Button* button(engine::ui::Widget* root, const std::string& name);
// Binds the named button anywhere under root (the layouts nest them in panels), zooming when pressed.
void onPress(engine::ui::Widget* root, const std::string& name, bool pressedZoom, engine::Ref* target,
             engine::ui::SEL_TouchEvent handler);
// Sets the text of the label of that name, when the layout has it.
void setText(engine::ui::Widget* root, const std::string& name, const std::string& text);
void setTitle(engine::ui::Widget* root, const std::string& name, const std::string& text);

// One reward of a row in a drop panel: a touchable frame without action, the icon scaled to 70
// wide and the count. Entry index of total sits at x = 265 - 40 x total + 80 x index, y = 70.
struct RewardLook {
    const char* frame;
    float side;
    engine::Point offset;
};
engine::ui::Button* addReward(engine::ui::Widget* panel, const RewardLook& look, int index, int total,
                              engine::ui::Widget* icon, int count);
// The icon of an item (its sprite frame, else the default picture) or of an image file.
engine::ui::Widget* itemIcon(int itemId);
engine::ui::Widget* fileIcon(const std::string& file);

// An "Arial" label built in code, added to the parent.
engine::LabelTTF* addText(engine::Node* parent, const std::string& text, float size, const engine::Point& anchor,
                          const engine::Point& position, int z = 0);

// Saves a screenshot as "MyCurScene.png" and hands its full path to the host's share.
void shareScreenshot();

// Plays the sound when a touch begins; true when it ends on the button (time to act).
bool pressed(engine::ui::TouchEventType type, const char* sound);

} // namespace arenaui
