#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Size.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class LabelTTF;
class Node;
} // namespace engine

// Pieces the code-built screens of the shop share: picture buttons and their captions.

// The size of a picture (a sprite frame, else a file; "Icon-57.png" stands in for a missing one).
engine::Size pictureSize(const std::string& name);

// A control button of pictures (frames or files) for the normal, pressed and disabled states (an
// empty name leaves the state to the normal picture), sized to size or, when size is empty, to the
// normal picture; it does not zoom on press.
engine::ControlButton* createPictureButton(const std::string& normal, const std::string& pressed,
                                           const std::string& disabled, const engine::Size& size = engine::Size());

// An Arial label of the size divided by the content scale factor, in the colour.
engine::LabelTTF* createShopLabel(const std::string& text, float size, const engine::Color3B& colour);

// A caption centred on the node (a button), at z on it.
engine::LabelTTF* addCaption(engine::Node* node, const std::string& text, float size, const engine::Color3B& colour,
                             int z);

// The shown text of a price charged: the language table's text of the price followed by "rmb"
// (the form of the shop's price texts, "6rmb").
std::string priceText(int price);

// The format with each "%s" or "%d" in turn replaced by the next value (a format from the
// language table never reads past the values given); other text stays as it is.
std::string fillText(const std::string& format, const std::vector<std::string>& values);
