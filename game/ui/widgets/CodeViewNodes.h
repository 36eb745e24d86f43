#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Point.h"
#include "engine/ext/Control.h"

#include <string>

namespace engine {
class ControlButton;
class LabelTTF;
class Node;
class Scale9Sprite;
class Sprite;
}

// The nodes of the screens built in code (hero selection, buy-or-try alert, the tutorial's
// screens, the pause screen). Sizes and positions are design units divided by the content scale
// factor (byContentScale).

engine::Point pointByScale(float x, float y);
// An "Arial" label of the text (already localised) added to the parent.
engine::LabelTTF* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Color3B& colour,
                           const engine::Point& anchor, const engine::Point& position, int z);
// The picture's sprite (createSpriteByFileName), or an empty sprite when nothing can be loaded,
// so that a screen still builds without its art.
engine::Sprite* pictureSprite(const std::string& file);
engine::Scale9Sprite* pictureScale9(const std::string& file);
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const engine::Point& position, int z);
// A control button with the first image for the normal and the second for the highlighted state,
// preferred size that of the first, no zoom on touch. It takes touches at the priority of the
// screens' presenters (1), so a screen opened later, registering later, is asked first.
engine::ControlButton* addButton(engine::Node* parent, const char* normal, const char* highlighted,
                                 const engine::Point& position, int z);
// The sprite shows the whole image file; false (logged), the sprite unchanged, when it cannot load.
bool setSpriteImage(engine::Sprite* sprite, const std::string& file);
// A release inside the button calls the target's action.
void onRelease(engine::ControlButton* button, engine::Ref* target, engine::SEL_CCControlHandler action);
// Both states of the button show the image, which gives the preferred size.
void setButtonImage(engine::ControlButton* button, const std::string& file);
