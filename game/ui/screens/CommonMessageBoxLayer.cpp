/*
 * Runs a message box that either announces a prize or sells a season key. init finds the widgets
 * and connects the three buttons; setLayerInfo then fills in the texts and picks the layout, so it
 * has to come after init. The mode it stores later decides what the right button does. Closing
 * goes through the UI manager by id, and a purchase closes the box only when it succeeds.
 */
#include "game/ui/screens/CommonMessageBoxLayer.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/common/EventInfo.h"
#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/ModesHooks.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

// Passed alike to the balance check, the purchase and the purchase record.
const int kPurchaseScreen = 1013;
const int kDiamonds = 2;
// The x position of the left button and its label when they stand alone.
const float kLayoutMiddle = 480;

// Gives null for a missing root, an unknown name or a widget of another type, so callers check
// before use.
template <typename T>
T* find(engine::ui::Widget* root, const char* name)
{
    return root ? dynamic_cast<T*>(root->seekWidgetByName(name)) : nullptr;
}

// The text serves as the lookup key for the translation.
void setText(engine::ui::Label* label, const std::string& text)
{
    if (label) {
        label->setText(VZLanguage::share()->getString(text));
    }
}

// Has to see every touch event, not just the last: the press plays the sound and only the release
// answers true.
bool released(engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("close.mp3", false);
    }
    return type == engine::ui::TOUCH_EVENT_ENDED;
}

void closeBox()
{
    UIManager::shareManager()->removeUIByID(CommonMessageBoxLayer::kUiId);
}

} // namespace

CommonMessageBoxLayer* CommonMessageBoxLayer::create()
{
    return engine::createWithInit<CommonMessageBoxLayer>();
}

CommonMessageBoxLayer::CommonMessageBoxLayer()
    : WidgetLayer("CommonMessageBoxLayerUI")
{
    // Set here so that they are in place before init calls WidgetLayer::init.
    m_layoutFile = "common_message_box.json";
    m_modal = true;
    m_layoutTouchPriority = -1;
}

bool CommonMessageBoxLayer::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    m_title = find<engine::ui::Label>(m_rootWidget, "txt_title");
    m_message = find<engine::ui::Label>(m_rootWidget, "txt_message");
    m_left = find<engine::ui::Label>(m_rootWidget, "txt_left");
    m_right = find<engine::ui::Label>(m_rootWidget, "txt_right");
    m_num = find<engine::ui::Label>(m_rootWidget, "txt_num");
    m_reward = find<engine::ui::ImageView>(m_rootWidget, "img_reward");
    m_btnLeft = find<engine::ui::Button>(m_rootWidget, "btn_left");
    m_btnRight = find<engine::ui::Button>(m_rootWidget, "btn_right");
    // The same widget that listScaleX names.
    if (engine::ui::Widget* black = m_rootWidget->getChildByName("img_black")) {
        black->setVisible(false);
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", true, this,
        toucheventselector(CommonMessageBoxLayer::closeLayer));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_left", true, this,
        toucheventselector(CommonMessageBoxLayer::onClickBtnLeft));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_right", true, this,
        toucheventselector(CommonMessageBoxLayer::onClickBtnRight));
    return true;
}

engine::Array* CommonMessageBoxLayer::listScaleX()
{
    engine::Array* names = engine::Array::create();
    names->addObject(engine::String::create("img_black"));
    return names;
}

// The texts are set for any mode. A mode other than the two known ones adds no reward and leaves
// the buttons alone; itemId matters only for a prize.
void CommonMessageBoxLayer::setLayerInfo(const std::string& title, const std::string& message,
    const std::string& left, const std::string& right, int mode, int itemId, int count)
{
    setText(m_title, title);
    setText(m_message, message);
    setText(m_left, left);
    setText(m_right, right);
    m_mode = mode;
    if (mode == kModeBuyKey) {
        showReward("season/UI_endless_PIC005.png", false, count);
    } else if (mode == kModePrize) {
        showPrize(itemId, count);
    }
}

// Turns the box into a one-button one: the left button and label move to the middle, the right
// ones disappear.
void CommonMessageBoxLayer::showPrize(int itemId, int count)
{
    if (m_btnLeft) {
        m_btnLeft->setPositionX(kLayoutMiddle);
    }
    if (m_left) {
        m_left->setPositionX(kLayoutMiddle);
    }
    if (m_btnRight) {
        m_btnRight->setVisible(false);
        // Touch is switched off as well as visibility, so the button cannot react while hidden.
        m_btnRight->setTouchEnabled(false);
    }
    if (m_right) {
        m_right->setVisible(false);
    }
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId);
    const std::string icon = item ? item->getIcon() : "";
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(icon);
    // The item's icon is used only if its frame is cached and has a texture; otherwise the default
    // picture is loaded from a file.
    if (frame && frame->getTexture()) {
        Log::sharedLog()->logInfo(3, "Lottery item data:%d %s", itemId, icon.c_str());
        showReward(icon, true, count);
    } else {
        Log::sharedLog()->logInfo(3, "Lottery item data error:%d %s", itemId, icon.c_str());
        showReward("default/item_default.png", false, count);
    }
}

// frame tells how image is read: true for the name of a cached sprite frame, false for the path of
// an image file.
void CommonMessageBoxLayer::showReward(const std::string& image, bool frame, int count)
{
    if (m_reward) {
        m_reward->setVisible(true);
        m_reward->loadTexture(image, frame ? engine::ui::UI_TEX_TYPE_PLIST : engine::ui::UI_TEX_TYPE_LOCAL);
    }
    if (m_num) {
        m_num->setVisible(true);
        m_num->enableStroke(engine::Color3B::BLACK, 1);
        // A count of 5 reads "x5"; it bypasses the setText helper and so is not translated.
        m_num->setText("x" + std::to_string(count));
    }
}

void CommonMessageBoxLayer::onClickBtnLeft(engine::Ref*, engine::ui::TouchEventType type)
{
    if (released(type)) {
        closeBox();
    }
}

void CommonMessageBoxLayer::closeLayer(engine::Ref*, engine::ui::TouchEventType type)
{
    if (released(type)) {
        closeBox();
    }
}

// Outside the buying mode this button just closes the box, like the other two.
void CommonMessageBoxLayer::onClickBtnRight(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!released(type)) {
        return;
    }
    if (m_mode == kModeBuyKey) {
        buyKey();
    } else {
        closeBox();
    }
}

// Each failure returns early and leaves the box open, so the player can try again or close it. The
// price is read once, so the check, the purchase and the record use the same amount.
void CommonMessageBoxLayer::buyKey()
{
    const ModesHooks& keys = ModesHooks::shared();
    const int price = keys.seasonKeyCost();
    if (!DataManager::shareDataManager()->isEnoughVirNumber(kPurchaseScreen, kDiamonds, price, true, 0)) {
        return;
    }
    if (!keys.buySeasonKey(kPurchaseScreen, price)) {
        // The key means "purchase failed"; the one below means "purchase succeeded".
        Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString("购买失败"));
        return;
    }
    Toast::showToast(VZLanguage::share()->getString("购买成功").c_str());
    closeBox();
    // Uses only constants and the local price, no member, so it does not depend on the layer
    // outliving closeBox.
    EventInfo::trankItems("chest_key_recharge", kPurchaseScreen, kDiamonds, price);
}
