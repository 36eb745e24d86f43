/*
 * Creates and styles nodes in two families: engine UI widgets, and plain nodes and controls, whose
 * functions end in CC. Position, name and z order go through one shared helper for each family,
 * placeWidget or setWidgetParaCC, except in the last two functions, which leave position and order
 * to the caller. Label styles arrive as one comma-separated string that parseSpec turns into a
 * LabelSpec for both kinds of label. None of the functions attaches its result to a parent.
 */
#include "game/ui/widgets/WidgetCreate.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// The alignments are plain numbers from 0 to 2, because each label family casts them to its own
// enum type.
struct LabelSpec {
    std::string font;
    int size = 0;
    engine::Color3B color;
    int hAlign = 0;
    int vAlign = 0;
};

// The fields are font, size, red, green, blue, horizontal and vertical alignment.
// "Arial,24,255,200,0,1,5" gives size 24, colour (255, 200, 0), horizontal alignment 1 and
// vertical alignment 2, clamped from 5.
bool parseSpec(const std::string& text, LabelSpec& spec)
{
    const std::vector<std::string> fields = split(text, ",");
    // Exactly seven fields are required, so a comma inside the font name makes the string invalid.
    // The spec is still untouched at this point.
    if (fields.size() != 7) {
        return false;
    }
    // Text that is not a number reads as 0 instead of failing the parse.
    auto number = [&fields](size_t i) { return std::atoi(fields[i].c_str()); };
    spec.font = fields[0].empty() ? "Arial" : fields[0];
    spec.size = number(1);
    spec.color = engine::Color3B(number(2), number(3), number(4));
    // Out-of-range alignments would not name an alignment at all.
    spec.hAlign = std::clamp(number(5), 0, 2);
    spec.vAlign = std::clamp(number(6), 0, 2);
    return true;
}

void placeWidget(engine::ui::Widget* widget, const engine::Point& position, bool touch, const std::string& name, int z)
{
    widget->setPosition(position);
    widget->setTouchEnabled(touch);
    widget->setName(name);
    widget->setZOrder(z);
}

void setBackground(engine::ControlButton* button, const char* image, engine::ControlState state)
{
    // Null means that the state gets no picture, which is how createButtonCC treats its optional
    // images.
    if (image) {
        button->setBackgroundSpriteForState(createScale9spriteByFileName(image), state);
    }
}

} // namespace

engine::ui::Button* WidgetCreate::createButton(bool touch, const std::string& name, int z, const engine::Point& position,
    const std::string& normal, const std::string& pressed, const std::string& disabled)
{
    engine::ui::Button* button = engine::ui::Button::create();
    placeWidget(button, position, touch, name, z);
    button->loadTextures(normal, pressed, disabled);
    return button;
}

engine::ui::Label* WidgetCreate::createLabel(const engine::Size& size, const std::string& name, int z,
    const engine::Point& position, const std::string& spec, const std::string& text)
{
    engine::ui::Label* label = engine::ui::Label::create();
    placeWidget(label, position, false, name, z);
    // A malformed spec gives null rather than an unstyled label, so callers have to check the
    // result.
    return setLabelInfo(label, spec, text, size) ? label : nullptr;
}

bool WidgetCreate::setLabelInfo(engine::ui::Label* label, const std::string& specText, const std::string& text,
    const engine::Size& size)
{
    LabelSpec spec;
    // Parsing comes before any setter, so a bad spec leaves an existing label exactly as it was.
    if (!parseSpec(specText, spec)) {
        return false;
    }
    label->setFontName(spec.font);
    label->setFontSize(spec.size);
    label->setColor(spec.color);
    label->setTextHorizontalAlignment(static_cast<engine::ui::TextHAlignment>(spec.hAlign));
    label->setTextVerticalAlignment(static_cast<engine::ui::TextVAlignment>(spec.vAlign));
    label->setText(text);
    label->setTextAreaSize(size);
    // With adaptation off, the label keeps the size set below instead of following the extent of
    // its text.
    label->ignoreContentAdaptWithSize(false);
    label->setSize(size);
    return true;
}

engine::ui::ImageView* WidgetCreate::createImageView(const engine::Size& size, const std::string& name, int z,
    const engine::Point& position, const std::string& file)
{
    engine::ui::ImageView* image = engine::ui::ImageView::create();
    placeWidget(image, position, false, name, z);
    // An empty file name gives an image view without a picture, still placed and sized.
    if (!file.empty()) {
        image->loadTexture(file);
    }
    image->setSize(size);
    return image;
}

void WidgetCreate::setWidgetParaCC(engine::Node* node, const engine::Point& position, bool, const std::string& name, int z)
{
    node->setPosition(position);
    node->setName(name);
    node->setZOrder(z);
}

engine::Sprite* WidgetCreate::createImageViewCC(const engine::Size& size, const std::string& name, int z,
    const engine::Point& position, const std::string& file)
{
    engine::Sprite* sprite = file.empty() ? engine::Sprite::create() : engine::Sprite::create(file);
    // A file that cannot be loaded ends here with null, before anything is set on the sprite. An
    // empty name takes the other branch and asks for a blank one.
    if (!sprite) {
        return nullptr;
    }
    setWidgetParaCC(sprite, position, false, name, z);
    sprite->setContentSize(size);
    return sprite;
}

engine::ControlButton* WidgetCreate::createButtonCC(bool flag, const std::string& name, int z,
    const engine::Point& position, const char* normal, const char* highlighted, const char* disabled)
{
    engine::ControlButton* button = engine::ControlButton::create();
    setWidgetParaCC(button, position, flag, name, z);
    setBackground(button, normal, engine::ControlStateNormal);
    setBackground(button, highlighted, engine::ControlStateHighlighted);
    setBackground(button, disabled, engine::ControlStateDisabled);
    // The normal picture decides the button's size and is read without a check, so normal must
    // name a picture; highlighted and disabled may be null.
    button->setPreferredSize(button->getBackgroundSpriteForState(engine::ControlStateNormal)->getPreferredSize());
    return button;
}

engine::LabelTTF* WidgetCreate::createLabelCC(const engine::Size& size, const std::string& name, int z,
    const engine::Point& position, const std::string& spec, const std::string& text)
{
    engine::LabelTTF* label = engine::LabelTTF::create();
    setWidgetParaCC(label, position, false, name, z);
    // As in createLabel, a bad spec turns into a null result.
    return setLabelInfoCC(label, spec, text, size) ? label : nullptr;
}

bool WidgetCreate::setLabelInfoCC(engine::LabelTTF* label, const std::string& specText, const std::string& text,
    const engine::Size& size)
{
    LabelSpec spec;
    // The same seven-field string works here, and again nothing on the label changes when it is
    // malformed.
    if (!parseSpec(specText, spec)) {
        return false;
    }
    label->setFontName(spec.font);
    label->setFontSize(static_cast<float>(spec.size));
    label->setColor(spec.color);
    label->setHorizontalAlignment(static_cast<engine::TextHAlign>(spec.hAlign));
    label->setVerticalAlignment(static_cast<engine::TextVAlign>(spec.vAlign));
    label->setString(text);
    // The dimensions give the text a box to wrap and align in; without them the alignments above
    // would have no area to work with.
    label->setDimensions(size);
    label->setContentSize(size);
    return true;
}

engine::Layer* WidgetCreate::createLayoutCC(const engine::Size& size, bool touch, const std::string& name)
{
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(size);
    layer->setTouchEnabled(touch);
    layer->setName(name);
    return layer;
}

// Makes a button with no background pictures, which serves as an invisible touch area of the given
// size.
engine::ControlButton* WidgetCreate::createToughCC(const engine::Size& size, bool touch, const std::string& name)
{
    engine::ControlButton* button = engine::ControlButton::create();
    // Preferred and content size are set to the same value, as there is no picture to take a size
    // from.
    button->setPreferredSize(size);
    button->setContentSize(size);
    button->setTouchEnabled(touch);
    button->setName(name);
    return button;
}
