/*
 * Builds the parts shared by tabbed screens and finds them again later by tag. A screen first gets
 * its frame, then one cell per tab, whose button carries the tab id as its tag. Badge updates look
 * the button up by that id, so the caller must pass the same id that the cell was created with. No
 * state is kept here; the nodes themselves hold it.
 */
#include "game/shop/ActivityTabs.h"

#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/shop/ShopControls.h"

const engine::Size ActivityTabs::kTabCellSize(150, 65);

engine::Node* ActivityTabs::buildFrame(engine::Node* screen, const engine::Size& panelSize, engine::Ref* target,
                                       engine::SEL_CCControlHandler onClose, int closePriority)
{
    screen->setContentSize(engine::Size(876, 507));
    screen->setAnchorPoint(engine::Point(0, 0));
    engine::LayerColor* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), panelSize.width, panelSize.height);
    screen->addChild(panel);
    // The button is a child of the screen, not of the returned panel, so emptying the panel leaves
    // it in place. A panel of 876 x 507 puts it at (826, 467).
    engine::ControlButton* close =
        addPictureButton(screen,
                         {"newRes/ui/common/ui_common_X01.png", "newRes/ui/common/ui_common_X02.png", engine::Size(88, 80),
                          engine::Point(panelSize.width - 50, panelSize.height - 40), "close.mp3", onClose},
                         target, 100, closePriority);
    close->setName("close");
    return panel;
}

engine::Node* ActivityTabs::createCell(const std::string& title, int tabId, bool current, engine::Ref* target,
                                       engine::SEL_CCControlHandler onSelect, int priority)
{
    engine::Node* cell = listCell(kTabCellSize);
    engine::ControlButton* button =
        createPictureButton("newRes/ui/daily/ui_daily_BTN02.png", "", "newRes/ui/daily/ui_daily_BTN01.png",
                            engine::Size(147, 54));
    // Anchored at its bottom centre, the button sits in the middle of the 150-wide cell, with 11
    // of the 65 points free above it.
    button->setAnchorPoint(engine::Point(0.5f, 0));
    button->setPosition(engine::Point(75, 0));
    button->setTag(tabId);
    button->setClickSound("close.mp3");
    button->setTouchPriority(priority);
    button->addTargetWithActionForControlEvents(target, onSelect, engine::ControlEventTouchUpInside);
    // The selected tab takes no touches, so it cannot be chosen again.
    button->setEnabled(!current);
    std::string text = VZLanguage::share()->getString(title);
    // Replaced after the lookup, because the title with its arrow is the key and the translation
    // may hold arrows too.
    replace_all_distinct(text, "↓", "\n");
    addCaption(button, text, 18, engine::Color3B(255, 255, 255), 1);
    cell->addChild(button, 100);
    return cell;
}

engine::Node* ActivityTabs::listCell(const engine::Size& size)
{
    engine::Node* cell = engine::Node::create();
    cell->setContentSize(size);
    cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return cell;
}

// Searches direct children only; a null cell, another tab's id or a child that is no button gives
// null.
engine::ControlButton* ActivityTabs::buttonOf(engine::Node* cell, int tabId)
{
    return cell ? dynamic_cast<engine::ControlButton*>(cell->getChildByTag(tabId)) : nullptr;
}

void ActivityTabs::setBadge(engine::Node* cell, int tabId, bool on)
{
    engine::ControlButton* button = buttonOf(cell, tabId);
    if (!button) {
        return;
    }
    engine::Node* badge = button->getChildByTag(kBadgeTag);
    // Acts only on a change, so repeated calls neither stack badges nor remove a missing one.
    if (on && !badge) {
        engine::Sprite* picture = createSpriteByFileName("common/ui_common_PIC03.png");
        picture->setPosition(engine::Point(15, button->getContentSize().height - 10));
        picture->setTag(kBadgeTag);
        button->addChild(picture, 4);
    } else if (!on && badge) {
        badge->removeFromParent();
    }
}
