/*
 * Looks up one named child and changes its text, picture, colour, visibility or touch state. Every
 * setter goes through nodeChild or widgetChild, which check the type as well as the name, so a
 * child of the wrong kind counts as missing. The two families mirror each other, one for plain
 * nodes and one for UI widgets. Callers can ignore the result when a child is optional in a
 * layout.
 */
#include "game/ui/widgets/WidgetChildSetters.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "game/common/StringUtils.h"
#include "game/ui/widgets/WidgetHelpers.h"

namespace {

// A null node, a missing child and a child of another type all come out as null, so callers need a
// single check.
template <typename T>
T* nodeChild(engine::Node* node, const std::string& name)
{
    return node ? dynamic_cast<T*>(node->getChildByName(name)) : nullptr;
}

// The same lookup among a widget's children, with the same three ways to get null.
template <typename T>
T* widgetChild(engine::ui::Widget* widget, const std::string& name)
{
    return widget ? dynamic_cast<T*>(widget->getChildByName(name)) : nullptr;
}

} // namespace

bool setNodeChildText(engine::Node* node, const std::string& name, const std::string& text, bool stroke)
{
    auto* label = nodeChild<engine::LabelTTF>(node, name);
    if (!label) {
        return false;
    }
    label->setString(text);
    // Stroke is only ever switched on here; false leaves the label's present stroke as it is.
    if (stroke) {
        label->enableStroke(engine::Color3B::BLACK, 1);
    }
    return true;
}

bool setNodeChildText(engine::Node* node, const std::string& name, int value, bool stroke)
{
    return setNodeChildText(node, name, ConvertToString(value), stroke);
}

bool setNodeChildImage(engine::Node* node, const std::string& name, const std::string& file)
{
    auto* sprite = nodeChild<engine::Sprite>(node, name);
    // The file is loaded only when the sprite exists, so the check below covers both a missing
    // child and a failed load.
    engine::Texture2D* texture = sprite ? engine::TextureCache::getInstance()->addImage(file) : nullptr;
    if (!texture) {
        return false;
    }
    sprite->setTexture(texture);
    // Without a new rectangle the sprite would keep the crop of its previous picture.
    sprite->setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
    return true;
}

bool setNodeChildFrame(engine::Node* node, const std::string& name, const std::string& frameName)
{
    auto* sprite = nodeChild<engine::Sprite>(node, name);
    // The frame is looked up by name in the cache, so its sheet must have been loaded before. As
    // above, one null check covers child and frame.
    engine::SpriteFrame* frame = sprite ? engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName) : nullptr;
    if (!frame) {
        return false;
    }
    sprite->setDisplayFrame(frame);
    return true;
}

bool setNodeButtonVisible(engine::Node* node, const std::string& name, bool visible)
{
    // A missing button is passed on as null, and setShownAndEnabled supplies the result.
    return setShownAndEnabled(nodeChild<engine::ControlButton>(node, name), visible);
}

bool setWidgetChildText(engine::ui::Widget* widget, const std::string& name, const std::string& text, bool stroke)
{
    auto* label = widgetChild<engine::ui::Label>(widget, name);
    if (!label) {
        return false;
    }
    label->setText(text);
    if (stroke) {
        label->enableStroke(engine::Color3B::BLACK, 1);
    }
    return true;
}

bool setWidgetChildText(engine::ui::Widget* widget, const std::string& name, int value, bool stroke)
{
    return setWidgetChildText(widget, name, ConvertToString(value), stroke);
}

// Only labels are coloured; an image or button with this name gives false.
bool setWidgetChildColor(engine::ui::Widget* widget, const std::string& name, const engine::Color3B& colour)
{
    auto* label = widgetChild<engine::ui::Label>(widget, name);
    if (!label) {
        return false;
    }
    label->setColor(colour);
    return true;
}

bool setWidgetChildImage(engine::ui::Widget* widget, const std::string& name, const std::string& file)
{
    auto* image = widgetChild<engine::ui::ImageView>(widget, name);
    if (!image) {
        return false;
    }
    // LOCAL means an image file of its own. True tells that the image view was found, not that the
    // file was loaded, unlike in setNodeChildImage.
    image->loadTexture(file, engine::ui::UI_TEX_TYPE_LOCAL);
    return true;
}

bool setWidgetChildFrame(engine::ui::Widget* widget, const std::string& name, const std::string& frameName)
{
    auto* image = widgetChild<engine::ui::ImageView>(widget, name);
    if (!image) {
        return false;
    }
    // PLIST means a frame name from a loaded sprite sheet rather than a file path.
    image->loadTexture(frameName, engine::ui::UI_TEX_TYPE_PLIST);
    return true;
}

bool setWidgetChildVisible(engine::ui::Widget* widget, const std::string& name, bool visible)
{
    // Any kind of widget matches here, and its touch state is left alone.
    auto* child = widgetChild<engine::ui::Widget>(widget, name);
    if (!child) {
        return false;
    }
    child->setVisible(visible);
    return true;
}

bool setWidgetButtonVisible(engine::ui::Widget* widget, const std::string& name, bool visible)
{
    auto* button = widgetChild<engine::ui::Button>(widget, name);
    if (!button) {
        return false;
    }
    button->setVisible(visible);
    // Showing the button also makes it touchable again, which overrides an earlier
    // setWidgetButtonEnable with false.
    button->setTouchEnabled(visible);
    return true;
}

bool setWidgetButtonEnable(engine::ui::Widget* widget, const std::string& name, bool enabled)
{
    auto* button = widgetChild<engine::ui::Button>(widget, name);
    if (!button) {
        return false;
    }
    // Only touch is switched; visibility and the enabled flag are not set.
    button->setTouchEnabled(enabled);
    return true;
}

bool setWidgetLayoutEnable(engine::ui::Widget* widget, const std::string& name, bool enabled)
{
    auto* layout = widgetChild<engine::ui::Layout>(widget, name);
    if (!layout) {
        return false;
    }
    // A layout gets both flags, where setWidgetButtonEnable switches touch alone.
    layout->setTouchEnabled(enabled);
    layout->setEnabled(enabled);
    return true;
}

bool setWidgetLayoutVisible(engine::ui::Widget* widget, const std::string& name, bool visible)
{
    return setShownAndEnabled(widgetChild<engine::ui::Layout>(widget, name), visible);
}

bool setWidgetBarPercent(engine::ui::Widget* widget, const std::string& name, int percent)
{
    auto* bar = widgetChild<engine::ui::LoadingBar>(widget, name);
    if (!bar) {
        return false;
    }
    // The value is a whole percentage, so 50 fills half the bar; it is passed on without clamping.
    bar->setPercent(percent);
    return true;
}
