/*
 * Shows what a finished video gave and lets the player leave or go on to another one. The
 * constructor sets the layout file and touch settings, init then hooks up the two buttons, and
 * updateUI fills in the reward once the popup exists. Both buttons remove the popup by its UI id
 * through UIManager, and the again button then hands over to AdUIManager.
 */
#include "game/shop/videos/FreeVideoReward.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ItemData.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

FreeVideoReward* FreeVideoReward::create()
{
    return engine::createWithInit<FreeVideoReward>();
}

FreeVideoReward::FreeVideoReward()
    : WidgetLayer("FreeVideoReward")
{
    // These fields are set in the constructor so that they hold their values before
    // WidgetLayer::init runs.
    m_layoutFile = "free_vedio_view.json";
    m_modal = true;
    m_layoutTouchPriority = -2;
}

bool FreeVideoReward::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    // Needs m_rootWidget, so the listeners are added only after the base init has succeeded.
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", false, this,
                                          toucheventselector(FreeVideoReward::onClose));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_again", false, this,
                                          toucheventselector(FreeVideoReward::onAgain));
    return true;
}

engine::Array* FreeVideoReward::listScaleX()
{
    engine::Array* names = engine::Array::create();
    names->addObject(engine::String::create("img_black"));
    return names;
}

// Call it after init, because it searches m_rootWidget. Each widget is looked up and checked on
// its own, so a layout that lacks one still gets the rest filled in.
void FreeVideoReward::updateUI(int itemId, int count, bool allowAgain)
{
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(m_rootWidget->seekWidgetByName("img_reward"))) {
        ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId);
        // An id without item data gives a null item, which must not be asked for its icon.
        loadItemIcon(image, item ? item->getIcon() : "");
    }
    if (auto* number = dynamic_cast<engine::ui::Label*>(m_rootWidget->seekWidgetByName("txt_num"))) {
        number->setText("x" + std::to_string(count));
        number->enableStroke(engine::Color3B(0, 0, 0), 1);
    }
    // The widgets are taken out of the tree, not hidden, so a later call with allowAgain true does
    // not bring them back.
    if (!allowAgain) {
        for (const char* name : {"btn_again", "txt_btn_tip"}) {
            if (engine::ui::Widget* widget = m_rootWidget->seekWidgetByName(name)) {
                widget->removeFromParent();
            }
        }
    }
}

void FreeVideoReward::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    // The press only plays the sound; the popup goes when the touch ends.
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("close.mp3", false);
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

void FreeVideoReward::onAgain(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("close.mp3", false);
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        // The old popup is removed before the next video is asked for, so the UI id is given up
        // first. Nothing of this object is used after the removal.
        UIManager::shareManager()->removeUIByID(kUiId);
        AdUIManager::sharedManager()->watchAgain();
    }
}
