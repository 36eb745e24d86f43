#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/ext/Control.h"
#include "game/ui/widgets/PictureButtons.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class LabelTTF;
class Node;
} // namespace engine

// Pieces the code-built screens of the shop share: picture buttons and their captions.

// A picture button of a code-built screen: its normal and pressed pictures, its size (empty: the
// normal picture's), its place, the sound its touch plays and the handler of its touch-up-inside.
struct PictureButton {
    std::string normal;
    std::string pressed;
    engine::Size size;
    engine::Point position;
    std::string sound;
    engine::SEL_CCControlHandler action;
};

// The button built and added to the parent at z, taking touches at the priority, its handler
// asked of target.
engine::ControlButton* addPictureButton(engine::Node* parent, const PictureButton& spec, engine::Ref* target, int z,
                                        int priority);

// An Arial label of the size divided by the content scale factor, in the colour.
engine::LabelTTF* createShopLabel(const std::string& text, float size, const engine::Color3B& colour);

// A caption centred on the node (a button), at z on it.
engine::LabelTTF* addCaption(engine::Node* node, const std::string& text, float size, const engine::Color3B& colour,
                             int z);

// The language table's text of the key with every "↓" a line break.
std::string localisedLines(const std::string& key);

// The shown text of a price charged: the language table's text of the price followed by "rmb"
// (the form of the shop's price texts, "6rmb").
std::string priceText(int price);

// The format with each "%s" or "%d" in turn replaced by the next value (a format from the
// language table never reads past the values given); other text stays as it is.
std::string fillText(const std::string& format, const std::vector<std::string>& values);
