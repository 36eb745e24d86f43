/*
 * Wraps the widget work the arena screens repeat: finding a widget by name, wiring its touch
 * handler, setting its text, and building reward entries and labels in code. The setters and
 * onPress go through the two typed lookups, so a name the layout lacks, or one that belongs to
 * another widget type, is passed over without an error. A handler bound with onPress hands its
 * touch type to pressed, which tells it when to act. No function here keeps state between calls.
 */
#include "game/modes/ArenaScreenParts.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/assets/FileUtils.h"
#include "engine/scene/LabelTTF.h"
#include "engine/widgets/ImageView.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ItemData.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/widgets/WidgetHelpers.h"

namespace arenaui {

std::string lang(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

engine::ui::Label* label(engine::ui::Widget* root, const std::string& name)
{
    return root ? dynamic_cast<engine::ui::Label*>(root->seekWidgetByName(name)) : nullptr;
}

engine::ui::Button* button(engine::ui::Widget* root, const std::string& name)
{
    return root ? dynamic_cast<engine::ui::Button*>(root->seekWidgetByName(name)) : nullptr;
}

void onPress(engine::ui::Widget* root, const std::string& name, bool pressedZoom, engine::Ref* target,
             engine::ui::SEL_TouchEvent handler)
{
    if (engine::ui::Button* found = button(root, name)) {
        found->addTouchEventListener(target, handler);
        found->setPressedActionEnabled(pressedZoom);
    }
}

void setText(engine::ui::Widget* root, const std::string& name, const std::string& text)
{
    if (engine::ui::Label* found = label(root, name)) {
        found->setText(text);
    }
}

void setTitle(engine::ui::Widget* root, const std::string& name, const std::string& text)
{
    if (engine::ui::Button* found = button(root, name)) {
        found->setTitleText(text);
    }
}

// The icon is used unchecked and must not be null. The returned frame is already in the panel,
// through its entry, so the caller only adjusts it.
engine::ui::Button* addReward(engine::ui::Widget* panel, const RewardLook& look, int index, int total,
                              engine::ui::Widget* icon, int count)
{
    engine::ui::Widget* entry = engine::ui::Widget::create();
    // A row of three lands at x = 145, 225 and 305: whatever the total, it stays centred on 225.
    entry->setPosition(engine::Point(265.0f - 40.0f * total + 80.0f * index, 70));
    panel->addChild(entry);
    engine::ui::Button* frame = engine::ui::Button::create();
    frame->loadTextures(look.frame, "", "");
    frame->setScale9Enabled(true);
    frame->setSize(engine::Size(look.side, look.side));
    frame->setPosition(look.offset);
    frame->setTouchEnabled(true);
    entry->addChild(frame);
    icon->setPosition(engine::Point(35, 35));
    // The guard avoids a division by zero for an icon that has no size yet. An icon 140 wide gets
    // scale 0.5, which shrinks its height as well.
    if (icon->getContentSize().width > 0) {
        icon->setScale(70 / icon->getContentSize().width);
    }
    frame->addChild(icon);
    engine::ui::Label* number = engine::ui::Label::create();
    number->setFontName("Arial");
    number->setFontSize(20);
    number->setColor(engine::Color3B(255, 255, 255));
    number->setText(std::to_string(count));
    number->setPosition(engine::Point(35, 12));
    // Order 1 keeps the count drawn over the icon, which is added with the default order.
    frame->addChild(number, 1);
    return frame;
}

engine::ui::Widget* itemIcon(int itemId)
{
    engine::ui::ImageView* image = engine::ui::ImageView::create();
    // An id without item data still yields a widget: an empty icon name is passed instead of
    // reading a null item.
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId);
    loadItemIcon(image, item ? item->getIcon() : "");
    return image;
}

engine::ui::Widget* fileIcon(const std::string& file)
{
    engine::ui::ImageView* image = engine::ui::ImageView::create();
    image->loadTexture(file);
    return image;
}

engine::LabelTTF* addText(engine::Node* parent, const std::string& text, float size, const engine::Point& anchor,
                          const engine::Point& position, int z)
{
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", size);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label, z);
    return label;
}

void shareScreenshot()
{
    if (SaveScreenShot("MyCurScene.png")) {
        InterfaceManager::sharePhotoForEndless(engine::FileUtils::getInstance()->getWritablePath() + "MyCurScene.png");
    }
}

// Touch types other than these two neither play nor act. Handlers should call this before testing
// their own conditions, or the sound is lost when a condition fails.
bool pressed(engine::ui::TouchEventType type, const char* sound)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect(sound, false);
    }
    return type == engine::ui::TOUCH_EVENT_ENDED;
}

} // namespace arenaui
