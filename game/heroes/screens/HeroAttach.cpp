/*
 * Assembles the hero screen and links its parts. init builds the tab host and the combat popup,
 * and onEnter adds the hero panel, which is given the popup to work with. When "EVENT_ROLE_CHANGE"
 * arrives, the current player object is looked up in the hub and passed to the tab host. The popup
 * hangs in the shared UI layer rather than under this screen, so onExit has to detach it and the
 * destructor drops the reference.
 */
#include "game/heroes/screens/HeroAttach.h"

#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Button.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/screens/HeroCombatUp.h"
#include "game/heroes/screens/HeroEquip2.h"
#include "game/heroes/screens/HeroInfoView.h"
#include "game/heroes/screens/HeroPack.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/screens/HeroSkill.h"
#include "game/ui/tabs/TabMultiplex.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

HeroAttach* HeroAttach::create()
{
    return engine::createWithInit<HeroAttach>();
}

HeroAttach::HeroAttach()
    : WidgetLayer("HeroAttach")
{
    m_layoutFile = "HeroAttach.json";
    m_modal = true;
}

HeroAttach::~HeroAttach()
{
    // Matches the retain in init; the null check covers an init that stopped before the popup was
    // made.
    if (m_combatUp) {
        m_combatUp->release();
    }
}

bool HeroAttach::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", false, this,
                                          toucheventselector(HeroAttach::onClickClose));
    engine::ui::Widget* placeholder = m_rootWidget->seekWidgetByName("plh_right");
    m_tabs = TabMultiplex::create("HeroAttach_Tab", false, placeholder);
    if (!m_tabs) {
        return false;
    }
    m_rootWidget->addChild(m_tabs);
    // The placeholder is handed to the tab host first and leaves the layout only after the host
    // has been created.
    if (placeholder) {
        placeholder->removeFromParent();
    }
    addTabs();
    m_combatUp = HeroCombatUp::create();
    if (m_combatUp) {
        // The extra reference keeps the popup alive after onExit takes it out of the UI layer,
        // which would otherwise drop the last one while m_combatUp still points to it.
        m_combatUp->retain();
        const engine::Size frame = getContentSize();
        const engine::Size popup = m_combatUp->getContentSize();
        // Centred horizontally, two units below the top edge. A 300 by 80 popup in a 960 by 640
        // frame goes to 330, 558.
        m_combatUp->setPosition((frame.width - popup.width) / 2, frame.height - popup.height - 2);
        if (engine::Layer* layer = UIManager::shareManager()->getUiLayer()) {
            layer->addChild(m_combatUp, 1);
        }
    }
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { onRoleChange(object); }, "EVENT_ROLE_CHANGE", nullptr);
    return true;
}

void HeroAttach::addTabs()
{
    const struct {
        const char* button;
        TabLayer* page;
    } tabs[] = {{"btn_equip", HeroEquip2::create()},
                {"btn_skill", HeroSkill::create()},
                {"btn_pack", HeroPack::create()}};
    for (const auto& tab : tabs) {
        m_tabs->addLayer(dynamic_cast<engine::ui::Button*>(m_rootWidget->seekWidgetByName(tab.button)), tab.page);
    }
    // Comes after the loop, so that the pages are registered before one is selected.
    m_tabs->selectLastTab();
}

void HeroAttach::onEnter()
{
    WidgetLayer::onEnter();
    // The panel is made once; entering again finds it set and adds no second one. It takes
    // m_combatUp, so init must have run before.
    if (!m_infoView) {
        m_infoView = HeroInfoView::create(m_combatUp, m_rootWidget->getChildByName("bg"));
        if (m_infoView) {
            m_rootWidget->addChild(m_infoView);
        }
    }
}

void HeroAttach::onExit()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, "EVENT_ROLE_CHANGE");
    if (m_combatUp) {
        m_combatUp->removeFromParent();
    }
    WidgetLayer::onExit();
}

void HeroAttach::onRoleChange(engine::Ref*)
{
    // The event's object is ignored. The hub's current role index decides which player is passed
    // on, so it must be updated before the event is sent.
    DataManager* hub = DataManager::shareDataManager();
    m_tabs->updateData(
        hub->getUserData()->getPlayers()->objectAtIndex(static_cast<unsigned int>(hub->getCurrentRoleIndex())));
}

void HeroAttach::onClickClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("close.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        // Closing waits for the end of the touch; its beginning only plays the sound.
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
