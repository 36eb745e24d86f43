/*
 * Builds the buttons, labels and texts the shop's screens put together in code. Buttons are
 * created without a caption, and addCaption lays a label over them as a child. The text helpers
 * look up the language table or fill in a format and keep no state.
 */
#include "game/shop/ShopControls.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/platform/GLView.h"
#include "engine/scene/LabelTTF.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"

engine::ControlButton* addPictureButton(engine::Node* parent, const PictureButton& spec, engine::Ref* target, int z,
                                        int priority)
{
    engine::ControlButton* button = createPictureButton(spec.normal, spec.pressed, "", spec.size);
    button->setPosition(spec.position);
    button->setTouchPriority(priority);
    button->setClickSound(spec.sound);
    button->addTargetWithActionForControlEvents(target, spec.action, engine::ControlEventTouchUpInside);
    parent->addChild(button, z);
    return button;
}

engine::LabelTTF* createShopLabel(const std::string& text, float size, const engine::Color3B& colour)
{
    // Dividing by the scale factor keeps the label in step with the content scale: size 24 at a
    // factor of 2 asks for a font of 12.
    engine::LabelTTF* label =
        engine::LabelTTF::create(text, "Arial", size / engine::GLView::getInstance()->getContentScaleFactor());
    label->setColor(colour);
    return label;
}

engine::LabelTTF* addCaption(engine::Node* node, const std::string& text, float size, const engine::Color3B& colour,
                             int z)
{
    engine::LabelTTF* label = createShopLabel(text, size, colour);
    const engine::Size area = node->getContentSize();
    // A child's position is measured from its parent's lower left corner, so a node of 200 by 80
    // puts the caption at (100, 40), wherever the node itself stands.
    label->setPosition(engine::Point(area.width / 2, area.height / 2));
    node->addChild(label, z);
    return label;
}

std::string localisedLines(const std::string& key)
{
    std::string text = VZLanguage::share()->getString(key);
    replace_all_distinct(text, "↓", "\n");
    return text;
}

std::string priceText(int price)
{
    return VZLanguage::share()->getString(std::to_string(price) + "rmb");
}

std::string fillText(const std::string& format, const std::vector<std::string>& values)
{
    std::string text;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        // The bound on i + 1 lets a "%" at the end of the format stay as plain text.
        const bool placeholder = format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd');
        // Once the values run out, placeholders are copied unchanged: "%d/%d" with the single
        // value "3" gives "3/%d". Inserted values are not scanned again, so a "%s" inside one
        // stays.
        if (placeholder && next < values.size()) {
            text += values[next++];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}
