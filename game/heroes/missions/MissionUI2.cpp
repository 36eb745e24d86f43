/*
 * Builds the mission screen as a tab host and puts the story and hero pages behind their buttons.
 * The base layer loads the layout named in the constructor, then the host is created, the pages
 * are added and the remembered tab is selected. A page that fails to build costs only its own tab,
 * while a missing host fails the whole screen.
 */
#include "game/heroes/missions/MissionUI2.h"

#include "engine/core/Director.h"
#include "engine/widgets/Button.h"
#include "game/common/Log.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/missions/Mission_Battle.h"
#include "game/heroes/missions/Mission_Hero.h"
#include "game/ui/tabs/TabMultiplex.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

MissionUI2* MissionUI2::create()
{
    return engine::createWithInit<MissionUI2>();
}

MissionUI2::MissionUI2()
    : WidgetLayer("MissionUI2")
{
    m_layoutFile = "Battle_attach.json";
    m_modal = true;
}

bool MissionUI2::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", false, this,
                                          toucheventselector(MissionUI2::onClickClose));
    engine::ui::Widget* placeholder = m_rootWidget->seekWidgetByName("img_black");
    m_tabs = TabMultiplex::create("Mission_Tab", m_touchLog, placeholder);
    if (!m_tabs) {
        return false;
    }
    addChild(m_tabs, 100);
    // Centres a 960-wide host horizontally: a window 1136 wide gives x = (1136 - 960) / 2 = 88.
    m_tabs->setPosition((engine::Director::getInstance()->getWinSize().width - 960) / 2, 52);
    addTab("btn_battle", Mission_Battle::create(placeholder));
    addTab("btn_hero", Mission_Hero::create(placeholder));
    // The layout carries widgets for a further tab that has no page here, so they are taken out.
    for (const char* name : {"btn_endless", "txt_endless_tip"}) {
        if (engine::ui::Widget* widget = m_rootWidget->seekWidgetByName(name)) {
            widget->removeFromParent();
        }
    }
    // Comes after both addTab() calls, since the host can only select a tab that has been added.
    m_tabs->selectLastTab();
    return true;
}

// A page that cannot be built takes its tab button away, so the host never switches to nothing.
void MissionUI2::addTab(const char* buttonName, TabLayer* page)
{
    auto* button = dynamic_cast<engine::ui::Button*>(m_rootWidget->seekWidgetByName(buttonName));
    if (!button) {
        Log::sharedLog()->logInfo(3, "MissionUI2: no tab button %s", buttonName);
        return;
    }
    // A null page is tested first, so addLayer() is never given one. The hidden button also loses
    // its touch.
    if (!page || !m_tabs->addLayer(button, page)) {
        Log::sharedLog()->logInfo(3, "MissionUI2: the page of %s cannot be built", buttonName);
        button->setVisible(false);
        button->setTouchEnabled(false);
    }
}

void MissionUI2::onClickClose(engine::Ref*, engine::ui::TouchEventType type)
{
    // The sound plays on the press, the closing waits for the release.
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("close.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

// These lists name widgets for the base layer's fitting; "btn_close" is in both the top and the
// right list, which ties it to that corner.
engine::Array* MissionUI2::listScaleX()
{
    return widgetNames({"img_bg", "img_black"});
}

engine::Array* MissionUI2::listAlignTop()
{
    return widgetNames({"btn_close"});
}

engine::Array* MissionUI2::listAlignRight()
{
    return widgetNames({"btn_close"});
}
