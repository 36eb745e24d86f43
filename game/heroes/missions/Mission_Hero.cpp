/*
 * Shows two heroes taken from HeroCopyData, tracks which one is picked, and starts a one-hero
 * battle or offers recruiting instead. Data flows one way: init and update call PushData, which
 * splits the stored pair, fills both panels and selects the first hero. Taps then move
 * m_pickedIndex and m_pickedHeroId together, and the fight button reads only m_pickedHeroId. A
 * fight passes three checks in order: story progress, tries left, ownership. The first two end in
 * a toast and the last in an alert, whose answer comes back through the notification center to
 * onSure.
 */
#include "game/heroes/missions/Mission_Hero.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/tables/UpStarData.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/missions/HeroCopyData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/selection/VZBuyRoleAlertPresenter.h"
#include "game/heroes/selection/VZBuyRoleAlertView.h"
#include "game/host/AppHooks.h"
#include "game/ui/screens/RuleLayer.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdio>
#include <cstdlib>

const char* const Mission_Hero::kMissionId = "20001";

namespace {

// The screen onSure opens for a hero who is not owned, and the source id it gives that screen.
const int kRecruitingUi = 212;
const int kRecruitingSource = 1007;

} // namespace

Mission_Hero* Mission_Hero::create(engine::Node* placeholder)
{
    return engine::createWithInit<Mission_Hero>(placeholder);
}

Mission_Hero::Mission_Hero()
    : TabLayer("Mission_Hero")
    , m_copyData(new HeroCopyData())
{
    m_layoutFile = "Battle_hero_copy.json";
}

Mission_Hero::~Mission_Hero()
{
    // ShowAlert registers a lambda that captures this. If the tab dies before the alert is
    // answered, the registration has to go with it, or the event would call into a freed object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Balances the new in the constructor; the tab holds this reference for its whole life.
    m_copyData->release();
}

bool Mission_Hero::init(engine::Node*)
{
    // The short circuit matters: the copy data is initialised only once the layout is there, and
    // PushData below needs both.
    if (!WidgetLayer::init() || !m_copyData->init()) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_help", true, this,
                                          toucheventselector(Mission_Hero::onClickRule));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_fight", true, this,
                                          toucheventselector(Mission_Hero::onClickStartMission));
    m_txtFightNum = dynamic_cast<engine::ui::Label*>(m_rootWidget->seekWidgetByName("txt_fight_num"));
    m_txtTime = dynamic_cast<engine::ui::Label*>(m_rootWidget->seekWidgetByName("txt_time"));
    // Index k is 0 or 1 while the layout names count from 1, so k = 0 finds "lay_reward_1" and
    // "lay_hero_1". The tag keeps the zero-based index, which onClickHero uses directly to index
    // m_heroIds.
    for (int k = 0; k < 2; ++k) {
        char name[32];
        std::snprintf(name, sizeof(name), "lay_reward_%d", k + 1);
        if (engine::ui::Widget* reward = m_rootWidget->seekWidgetByName(name)) {
            m_imgItems[k] = dynamic_cast<engine::ui::ImageView*>(reward->seekWidgetByName("img_item"));
        }
        std::snprintf(name, sizeof(name), "lay_hero_%d", k + 1);
        m_layHeroes[k] = m_rootWidget->seekWidgetByName(name);
        if (m_layHeroes[k]) {
            m_layHeroes[k]->setTag(k);
            m_layHeroes[k]->setTouchEnabled(true);
            m_layHeroes[k]->addTouchEventListener(this, toucheventselector(Mission_Hero::onClickHero));
        }
    }
    // Must follow the loop, because it fills the panels and icons found there. A widget missing
    // from the layout stays null and is skipped when filling.
    PushData();
    // The offset is half of the height beyond 640: a window 720 high gives 40, one 640 high gives
    // 0.
    widgetMoveY(m_rootWidget, (engine::Director::getInstance()->getWinSize().height - 640) / 2);
    return true;
}

void Mission_Hero::onEnter()
{
    TabLayer::onEnter();
    // The countdown runs only while the tab is on stage; onExit stops it again.
    scheduleUpdate();
}

void Mission_Hero::onExit()
{
    unscheduleUpdate();
    TabLayer::onExit();
}

void Mission_Hero::update(float)
{
    // A true result means the stored data has to be shown again. PushData then also puts the
    // selection back on the first hero, whatever the player had picked.
    if (m_copyData->update()) {
        PushData();
    }
    if (!m_txtTime) {
        return;
    }
    // The remainder keeps the value below one day and the division drops the seconds. With 3725
    // seconds left this gives 62 minutes, shown as "01:02"; exactly 86400 gives "00:00".
    const int minutes = (m_copyData->getRemainTime() % 86400) / 60;
    char text[16];
    std::snprintf(text, sizeof(text), "%.2d:%.2d", minutes / 60, minutes % 60);
    m_txtTime->setText(text);
}

bool Mission_Hero::checkUnselectTab(engine::ui::Button*)
{
    return true;
}

bool Mission_Hero::checkSelectTab(engine::ui::Button*)
{
    return true;
}

void Mission_Hero::onSelectTab(engine::ui::Button*, int)
{
    Log::sharedLog()->logInfo(3, "Mission_Hero::onSelectTab");
}

void Mission_Hero::onUnselectTab(engine::ui::Button*, int)
{
    Log::sharedLog()->logInfo(3, "Mission_Hero::onUnselectTab");
}

// The pairs were checked when they were read: each has two heroes with saved and star-up rows.
void Mission_Hero::PushData()
{
    // Two ids joined by one semicolon are expected. With another count the method leaves early, so
    // the panels, the pick and the shown tries stay as they were.
    const std::vector<std::string> heroes = split(m_copyData->getHeroCopy(), ";");
    if (heroes.size() != 2) {
        Log::sharedLog()->logInfo(3, "Mission_Hero: today's pair is not two heroes");
        return;
    }
    initTwoHeroById(heroes[0], heroes[1]);
    m_tries = m_copyData->getMissionTime();
    if (m_txtFightNum) {
        m_txtFightNum->setText(std::to_string(m_tries));
    }
}

// Both star-up rows are stored before upDateItemByIndex(0) reads the first one. The index and the
// id of the pick are set together, as onClickHero does, so that they name the same hero.
void Mission_Hero::initTwoHeroById(const std::string& heroA, const std::string& heroB)
{
    m_heroIds[0] = heroA;
    m_heroIds[1] = heroB;
    for (int k = 0; k < 2; ++k) {
        fillHeroPanel(m_layHeroes[k], m_heroIds[k]);
        m_upStars[k] = getUpStarDataById(m_heroIds[k]);
    }
    upDateItemByIndex(0);
    m_pickedIndex = 0;
    m_pickedHeroId = heroA;
}

void Mission_Hero::fillHeroPanel(engine::ui::Widget* panel, const std::string& heroId)
{
    // The name is found in two steps: the hero id gives the player's role record, whose role id
    // gives the catalogue row. If either is missing, the panel keeps its former content.
    RoleData* role = DataManager::shareDataManager()->getUserData()->getRoleDataByID(heroId);
    RoleInfoItemData* info = role ? RoleInfoData::create()->getRoleInfoItemData(role->getRoleID()) : nullptr;
    if (!panel || !info) {
        Log::sharedLog()->logInfo(3, "Mission_Hero: no panel or catalogue row for hero %s", heroId.c_str());
        return;
    }
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(localised(info->getName())), "txt_name");
    data->setObject(engine::String::create("hero_res/" + heroId + "__d.png"), "img_hero");
    WidgetUtils::attachChildData(panel, data);
}

UpStarData* Mission_Hero::getUpStarDataById(const std::string& heroId)
{
    return DataCacheManager::shareManager()->getUpStarDataById(heroId);
}

// Shows the soul and star items of one hero and moves the selection mark. The index must be 0 or
// 1, since it is not checked here. Without a star-up row the icons stay as they are, but the mark
// still moves.
void Mission_Hero::upDateItemByIndex(int index)
{
    if (UpStarData* row = m_upStars[index]) {
        showItemIcon(m_imgItems[0], row->getSoulID());
        showItemIcon(m_imgItems[1], row->getStarID());
    }
    showSelect(index);
}

void Mission_Hero::showItemIcon(engine::ui::ImageView* image, const std::string& itemId)
{
    // Item ids are kept as text in the star-up row, while the item table is looked up by number.
    // An unknown item leaves the picture unchanged.
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(std::atoi(itemId.c_str()));
    if (image && item) {
        loadItemIcon(image, item->getIcon());
    }
}

void Mission_Hero::showSelect(int index)
{
    // Visits both panels, so marking one hero also clears the mark on the other.
    for (int k = 0; k < 2; ++k) {
        setChildVisible(m_layHeroes[k], "img_selected", k == index);
    }
}

void Mission_Hero::onClickHero(engine::Ref* sender, engine::ui::TouchEventType type)
{
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // Only a finished tap on the other hero counts; tapping the picked one again does nothing and
    // plays no sound. The range check protects the array access below.
    if (type != engine::ui::TOUCH_EVENT_ENDED || tag == m_pickedIndex || tag < 0 || tag > 1) {
        return;
    }
    m_pickedIndex = tag;
    playEffect("select.mp3");
    m_pickedHeroId = m_heroIds[tag];
    upDateItemByIndex(tag);
}

void Mission_Hero::onClickStartMission(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TOUCH_EVENT_ENDED) {
        return;
    }
    playEffect("select.mp3");
    DataManager* hub = DataManager::shareDataManager();
    hub->setCurrentMissionType(1);
    // The reached mission is text and is compared as a number: 4015 is refused and 4016 passes.
    // Empty text converts to 0 and counts as locked.
    if (std::atoi(hub->getUserData()->getMissionByType(1).c_str()) < kUnlockMission) {
        Toast::showToast(localised("通关第三章后解锁").c_str());
        return;
    }
    // Checked before ownership, so a player without tries left is not sent to recruiting.
    if (m_copyData->getMissionTime() == 0) {
        Toast::showToast(localised("次数不足").c_str());
        return;
    }
    if (bStartMission()) {
        StartMission();
    } else {
        ShowAlert();
    }
}

// A hero counts as playable only if the player has a record for it and that record is marked as
// owned; a record alone is not enough.
bool Mission_Hero::bStartMission()
{
    RoleData* role = DataManager::shareDataManager()->getUserData()->getRoleDataByID(m_pickedHeroId);
    return role && role->getISOwen();
}

// The try is spent when the battle starts, whatever its outcome.
void Mission_Hero::StartMission()
{
    // Reached only from onClickStartMission, which has already ruled out a count of zero.
    m_copyData->subMissionTime();
    DataManager* hub = DataManager::shareDataManager();
    hub->setISTestHero(false);
    hub->setCurrentMission(kMissionId, -1);
    hub->setCurrentMissionType(1);
    hub->setSelectRoles({m_pickedHeroId});
    hub->setHeroCopyRoleId(m_pickedHeroId + "+++");
    // The change of game status comes last, so that the mission, its type and the chosen hero are
    // already in the hub when the battle scene reads them.
    AppHooks::shared().setGameStatus(kGameSceneStatusMission);
}

void Mission_Hero::ShowAlert()
{
    VZBuyRoleAlertView* alert = VZBuyRoleAlertView::openShared();
    if (!alert) {
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    alert->askToRecruit(16, 380);
    const engine::Size view = alert->getContentSize();
    // The alert is centred and then shifted by 290 and 100. A 400 by 300 alert in a 1136 by 640
    // window lands at 658, 270.
    alert->setPosition(window.width / 2 - view.width / 2 + 290, window.height / 2 - view.height / 2 + 100);
    // The answer arrives later as an event, so this method returns at once. The picked hero is not
    // copied: onSure uses whichever one is picked at that time.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { onSure(object); }, VZBuyRoleAlertPresenter::kSureEvent, nullptr);
}

void Mission_Hero::onSure(engine::Ref* object)
{
    // Only an Integer of 1 means yes. Another value or another type of object opens nothing, but
    // still ends the wait.
    auto* answer = dynamic_cast<engine::Integer*>(object);
    if (answer && answer->getValue() == 1) {
        UIObject* recruiting = UIManager::shareManager()->showUIById(kRecruitingUi, nullptr);
        if (auto* screen = screenOf<WidgetLayer>(recruiting)) {
            screen->attachData(engine::String::create(m_pickedHeroId));
            screen->setSourceId(kRecruitingSource);
        }
        Log::sharedLog()->logInfo(3, "Mission_Hero::onSure(%s)", m_pickedHeroId.c_str());
    }
    // Removed after either answer, so one alert gets one reply and a later answer meant for
    // another screen does not open recruiting from here.
    engine::NotificationCenter::getInstance()->removeObserver(this, VZBuyRoleAlertPresenter::kSureEvent);
}

void Mission_Hero::onClickRule(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        showRuleView();
    }
}

void Mission_Hero::showRuleView()
{
    // screenOf gives null when the shown UI holds no RuleLayer; the text is then not attached.
    if (RuleLayer* rules = screenOf<RuleLayer>(UIManager::shareManager()->showUIById(RuleLayer::kUiId, nullptr))) {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(localised("副本介绍")), "txt_content");
        rules->attachData(data);
    }
}
