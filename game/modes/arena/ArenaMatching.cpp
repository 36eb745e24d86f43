/*
 * Runs the arena preparation screen as a small state machine keyed by text. onMatching() checks
 * heroes and turns, sets the state "匹配中" and calls ArenaManager; EVENT_ARENA_MATCHING_ENEMY_STATE
 * notifications then bring the next state to updataEnemyState(). A found opponent costs one turn
 * and leads to startCountDown(), whose label and animation both end in startBattle(). The player's
 * own slots are filled separately by tick(), which moves m_cursor through them. m_counter serves
 * first the search dots and then the count-down, so the search action has to be stopped before the
 * count-down sets it.
 */
#include "game/modes/arena/ArenaMatching.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/common/NodeUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdlib>

using arenaui::lang;
using arenaui::pressed;

namespace {

const int kArenaMissionType = 7;
const int kHeroSelectionUi = 11;
const int kHubUi = 311;
const int kAddTurnUi = 317;
const int kArenaCoin = 6;
const int kWorldMatch = 3;
const char* const kAnimation = "jingjichangCG";

// Switches event dispatch on the director's own touch dispatcher, so it reaches beyond this
// screen. Every path that turns it off needs a later call that turns it on again: here
// startBattle() and the state "匹配出错" do that.
void setTouchDispatch(bool on)
{
    engine::Director::getInstance()->getTouchDispatcher()->setDispatchEvents(on);
}

// Gives an empty string both when there is no arena info yet and when the key is missing, so
// callers can put the result straight into a label.
std::string infoText(const char* key)
{
    engine::Dictionary* info = ArenaManager::getInstance()->getArenaInfo();
    const engine::String* value = info ? info->valueForKey(key) : nullptr;
    return value ? value->getString() : "";
}

// The arena info marks a player without a rank as "-1", which is shown as the text "未上榜". A
// missing value stays empty instead, so "no data" and "not ranked" look different on screen.
std::string rankText(const char* key)
{
    const std::string rank = infoText(key);
    return rank == "-1" ? lang("未上榜") : rank;
}

std::string powerText(int fightNum)
{
    return lang("战斗力") + ":" + std::to_string(fightNum);
}

} // namespace

ArenaMatching* ArenaMatching::create()
{
    return engine::createWithInit<ArenaMatching>();
}

ArenaMatching::ArenaMatching()
    : WidgetLayer("ArenaMatching")
{
    m_layoutFile = "qvn_arena_matching.json";
    m_modal = true;
}

// Releases the armature files that startCountDown() recorded in m_armatures. A screen closed
// before any count-down has an empty list and releases nothing.
ArenaMatching::~ArenaMatching()
{
    for (const std::string& file : m_armatures) {
        removeAllArmatureRes(file);
    }
}

bool ArenaMatching::init()
{
    // Has to come first: everything below looks up its widgets in m_rootWidget.
    if (!WidgetLayer::init()) {
        return false;
    }
    setContentSize(engine::Size(960, 640));
    arenaui::setText(m_rootWidget, "lab_shop", lang("商城"));
    arenaui::setText(m_rootWidget, "lab_rank", lang("排行榜"));
    arenaui::setText(m_rootWidget, "lab_me_name", ArenaManager::getInstance()->getMeTeam().name);
    arenaui::setTitle(m_rootWidget, "btn_matching", lang("匹配选手"));
    arenaui::setText(m_rootWidget, "lab_matching", lang("匹配中"));
    placeTitles();
    if (engine::ui::Label* turn = arenaui::label(m_rootWidget, "lab_turn")) {
        turn->setColor(engine::Color3B(255, 255, 255));
    }
    for (int slot = 1; slot <= 3; ++slot) {
        engine::ui::Widget* frame = m_rootWidget->seekWidgetByName("img_me_hero" + std::to_string(slot) + "_bg");
        // The search starts from the slot's own frame because the name "panel_touch" is the same
        // in all three frames; a search from the root could not tell them apart. The tag set here,
        // 1 to 3, is the slot number that onSlot() reads back.
        if (engine::ui::Widget* touch = frame ? frame->seekWidgetByName("panel_touch") : nullptr) {
            touch->setTag(slot);
            touch->setTouchEnabled(true);
            touch->addTouchEventListener(this, toucheventselector(ArenaMatching::onSlot));
        }
    }
    const struct {
        const char* name;
        engine::ui::SEL_TouchEvent handler;
    } buttons[] = {
        {"btn_matching", toucheventselector(ArenaMatching::onMatching)},
        {"btn_shop", toucheventselector(ArenaMatching::onShop)},
        {"btn_rank", toucheventselector(ArenaMatching::onRank)},
        {"btn_add_turn", toucheventselector(ArenaMatching::onAddTurn)},
        {"btn_close", toucheventselector(ArenaMatching::onClose)},
    };
    for (const auto& entry : buttons) {
        arenaui::onPress(m_rootWidget, entry.name, true, this, entry.handler);
    }
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // These callbacks capture this, so they must not outlive the screen; onExit() removes them all
    // at once through the observer pointer.
    center->addObserver(this, [this](engine::Ref* object) { updataEnemyState(object); },
                        "EVENT_ARENA_MATCHING_ENEMY_STATE", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { updataArenaCoin(object); }, "EVENT_VIRTUAL_UPDATE", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { updataArenaTurn(object); }, "EVENT_ARENA_TURN_UPDATA",
                        nullptr);
    // The event's object is dropped on purpose of the call: null makes updataMeHeroState() redraw
    // all three slots and leave m_cursor alone, so a hero change does not disturb the gradual
    // first fill in tick().
    center->addObserver(this, [this](engine::Ref*) { updataMeHeroState(nullptr); },
                        "EVENT_ARENA_MATCING_UPDATA_MESTATE", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onUiShown(object, true); }, "EVENT_SHOW_UI", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onUiShown(object, false); }, "EVENT_REMOVE_UI", nullptr);
    // Draws the first values by hand, since the notifications only report later changes. The own
    // hero slots are not drawn here; tick() fills them over the following frames.
    updataUI();
    updataArenaCoin(nullptr);
    updataEnemyState("未开始匹配");
    return true;
}

void ArenaMatching::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    WidgetLayer::onExit();
}

void ArenaMatching::placeTitles()
{
    const struct {
        const char* title;
        const char* value;
        const char* key;
    } rows[] = {
        {"lab_me_country_rank_title", "lab_me_country_rank", "国家排名"},
        {"lab_me_rank_title", "lab_me_rank", "我的排名"},
        {"lab_me_integral_title", "lab_me_integral", "积分"},
    };
    for (const auto& row : rows) {
        engine::ui::Label* title = arenaui::label(m_rootWidget, row.title);
        if (!title) {
            continue;
        }
        // The text must be set before the width is read below, because the translated title
        // decides where its value begins. A title 90 wide puts the value at x = 93.
        title->setText(lang(row.key) + ":");
        if (engine::ui::Widget* value = m_rootWidget->seekWidgetByName(row.value)) {
            value->setPositionX(title->getContentSize().width + 3);
        }
    }
}

// Refreshes turns, time left, flag, score and ranks from ArenaManager and the user data. Coins,
// heroes and the enemy side have their own update methods and are not touched.
void ArenaMatching::updataUI()
{
    updataArenaTurn(nullptr);
    arenaui::setText(m_rootWidget, "lab_surplus_time", ArenaManager::getInstance()->getOpenSurplusTime());
    if (auto* flag = dynamic_cast<engine::ui::ImageView*>(m_rootWidget->seekWidgetByName("img_country"))) {
        const std::string code = infoText("CountryName");
        // Without a country code the flag falls back to "US.png", so the image never asks for a
        // file named just ".png".
        flag->loadTexture((code.empty() ? "US" : code) + ".png");
    }
    arenaui::setText(m_rootWidget, "lab_me_integral", infoText("RangeScore"));
    showRanks();
}

// Chooses texts and layout by the matching state: 3 is the world match, 1 the promotion match, and
// any other value is treated as a free match. The world match has an extra country rank line, so
// the other two lines move down to make room for it.
void ArenaMatching::showRanks()
{
    const int state = ArenaManager::getInstance()->getMatchingState();
    engine::ui::Widget* countryTitle = m_rootWidget->seekWidgetByName("lab_me_country_rank_title");
    engine::ui::Widget* rankTitle = m_rootWidget->seekWidgetByName("lab_me_rank_title");
    engine::ui::Widget* integralTitle = m_rootWidget->seekWidgetByName("lab_me_integral_title");
    const bool world = state == kWorldMatch;
    if (countryTitle) {
        countryTitle->setVisible(world);
    }
    if (world) {
        arenaui::setText(m_rootWidget, "lab_title", lang("世界比赛"));
        arenaui::setText(m_rootWidget, "lab_me_country_rank", rankText("CountryRank"));
        arenaui::setText(m_rootWidget, "lab_me_rank", rankText("OneselfWorldRank"));
        arenaui::setText(m_rootWidget, "lab_reward_title", lang("世界比赛说明"));
    } else {
        // The same word serves as the title and, with "说明" added, as the key of the explanation
        // text, so both keys must exist in the language data for each kind of match.
        const char* kind = state == 1 ? "晋级比赛" : "自由比赛";
        arenaui::setText(m_rootWidget, "lab_title", lang(kind));
        arenaui::setText(m_rootWidget, "lab_me_rank", rankText("OneselfCountryRank"));
        arenaui::setText(m_rootWidget, "lab_reward_title", lang(std::string(kind) + "说明"));
    }
    if (rankTitle) {
        // Without the country line the rank title sits at 19 and the score title at -22; with it
        // they move to 0 and -30.
        rankTitle->setPositionY(world ? 0 : 19);
    }
    if (integralTitle) {
        integralTitle->setPositionY(world ? -30 : -22);
    }
}

void ArenaMatching::updataArenaCoin(engine::Ref*)
{
    arenaui::setText(m_rootWidget, "lab_coin_num",
                     DataManager::shareDataManager()->getUserData()->getVirNumberString(kArenaCoin));
}

void ArenaMatching::updataArenaTurn(engine::Ref*)
{
    arenaui::setText(m_rootWidget, "lab_turn",
                     std::to_string(DataManager::shareDataManager()->getUserData()->getIntForKey("ArenaBattleTurn", 0)));
}

// Shared by the own and the enemy slots. A missing frame is ignored, and an empty hero id leaves
// the slot blank.
void ArenaMatching::setHeroImage(const std::string& frameName, const std::string& heroId)
{
    engine::ui::Widget* frame = m_rootWidget->seekWidgetByName(frameName);
    if (!frame) {
        return;
    }
    // The old portrait goes first, before the check for an empty id. That keeps at most one
    // portrait per frame and is also how a slot whose hero was taken out gets cleared.
    frame->removeChildByTag(kHeroImageTag);
    if (heroId.empty()) {
        return;
    }
    engine::Sprite* hero = createSpriteByFileName("newRes/ui/hero_res/" + heroId + "_b.png");
    hero->setScale(0.7f);
    hero->setAnchorPoint(engine::Point(0.5f, 0));
    hero->setPosition(engine::Point(0, -20));
    frame->addChild(hero, 2, kHeroImageTag);
}

// Takes an index from 0 to 2, while ArenaManager and the widget names count from 1, hence the two
// additions.
bool ArenaMatching::drawMeSlot(int index)
{
    const std::string heroId = ArenaManager::getInstance()->getMeBattleHeroIdByOrder(index + 1);
    setHeroImage("img_me_hero" + std::to_string(index + 1) + "_bg", heroId);
    return !heroId.empty();
}

// Works in two ways. Without a valid index it redraws all slots; with one it draws onward until a
// slot shows a hero and leaves the next index in m_cursor for tick(). With "0", an empty first
// slot and a hero in the second, it draws indexes 0 and 1 and sets m_cursor to 2.
void ArenaMatching::updataMeHeroState(engine::Ref* object)
{
    arenaui::setText(m_rootWidget, "lab_me_power", powerText(ArenaManager::getInstance()->getMeTeam().fightNum));
    auto* text = dynamic_cast<engine::String*>(object);
    // Null or an object of another type becomes -1 and selects the full redraw. Text that is not a
    // number becomes 0 through atoi and therefore starts at the first slot.
    const int start = text ? std::atoi(text->getCString()) : -1;
    if (start < 0 || start > 2) {
        for (int i = 0; i < 3; ++i) {
            drawMeSlot(i);
        }
        return;
    }
    for (int i = start; i < 3; ++i) {
        if (drawMeSlot(i)) {
            m_cursor = i + 1;
            return;
        }
    }
    // No hero was found from start on. Like the 3 that a hero in the last slot leaves behind, 4 is
    // above 2 and ends the work in tick().
    m_cursor = 4;
}

// Reveals the own heroes one after another. The first draw waits for the seventh call and later
// ones for the second, counted in frames rather than in dt, so the pace follows the frame rate.
void ArenaMatching::tick(float)
{
    if (m_cursor > 2) {
        return;
    }
    if (++m_frames >= (m_cursor == 0 ? 7 : 2)) {
        m_frames = 0;
        // The call moves m_cursor on by at least one, so the fill ends after three draws at most.
        updataMeHeroState(engine::String::create(std::to_string(m_cursor)));
    }
}

void ArenaMatching::updataEnemyState(engine::Ref* object)
{
    if (auto* text = dynamic_cast<engine::String*>(object)) {
        updataEnemyState(text->getString());
    }
}

void ArenaMatching::updataEnemyState(const std::string& state)
{
    engine::ui::Widget* mark = m_rootWidget->seekWidgetByName("img_enemy_mark");
    engine::ui::Widget* name = m_rootWidget->seekWidgetByName("lab_enemy_name");
    engine::ui::Label* matching = arenaui::label(m_rootWidget, "lab_matching");
    // The three widgets are needed by nearly every branch, so without one of them the whole state
    // change is skipped, including its effects on touch input and turns.
    if (!mark || !name || !matching) {
        return;
    }
    if (state == "未开始匹配") {
        mark->setVisible(true);
        name->setVisible(false);
        matching->setVisible(false);
        matching->stopActionByTag(kSearchTag);
    } else if (state == "匹配中") {
        // Input goes off before the search is shown, so a second press on the match button cannot
        // start another search.
        setTouchDispatch(false);
        mark->setVisible(false);
        name->setVisible(false);
        matching->setVisible(true);
        // Restarts the dots, since an earlier search or count-down may have left another value in
        // the shared counter.
        m_counter = 0;
        engine::Action* search = engine::RepeatForever::create(engine::Sequence::create(
            {engine::DelayTime::create(1), engine::CallFunc::create([this] { searchStep(); })}));
        // The tag is the only handle kept on this endless action; the other states use it to stop
        // the dots.
        search->setTag(kSearchTag);
        matching->runAction(search);
    } else if (state == "匹配到") {
        ArenaManager* arena = ArenaManager::getInstance();
        mark->setVisible(false);
        name->setVisible(true);
        matching->setVisible(false);
        // Must happen before startCountDown() below: a search step that still ran would raise
        // m_counter while the count-down lowers it. The text is then reset so that no dots remain
        // for the next search.
        matching->stopActionByTag(kSearchTag);
        matching->setText(lang("匹配中"));
        arenaui::setText(m_rootWidget, "lab_enemy_name", arena->getEnemyTeam().name);
        arenaui::setText(m_rootWidget, "lab_enemy_power", powerText(arena->getEnemyTeam().fightNum));
        for (int order = 1; order <= 3; ++order) {
            setHeroImage("img_enemy_hero" + std::to_string(order) + "_bg", arena->getEnemyBattleHeroIdByOrder(order));
        }
        UserData* save = DataManager::shareDataManager()->getUserData();
        // The turn is taken from the local user data once an opponent is found, not when the
        // search starts, so a search that fails before that costs nothing. onMatching() lets a
        // search start only with at least one turn left. With 5 turns the label then shows 4.
        save->setIntForKey("ArenaBattleTurn", save->getIntForKey("ArenaBattleTurn", 0) - 1);
        updataArenaTurn(nullptr);
        startCountDown();
    } else if (state == "匹配出错") {
        setTouchDispatch(true);
        matching->stopActionByTag(kSearchTag);
        stopCountDown();
        // Reuses the idle state to restore the widgets, which leaves the screen ready for another
        // search.
        updataEnemyState("未开始匹配");
    }
}

void ArenaMatching::searchStep()
{
    static const char* const dots[] = {".", "..", "...", ""};
    // The counter picks the ending: 0 gives one dot, 1 two, 2 three, 3 none, and 4 starts over
    // with one. The first step comes one second after the search begins.
    arenaui::setText(m_rootWidget, "lab_matching", lang("匹配中") + dots[m_counter % 4]);
    ++m_counter;
}

// Starts two things side by side, the number label and the armature animation. Either may fail to
// be created, and the other can still lead to startBattle().
void ArenaMatching::startCountDown()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Point centre(win.width / 2, win.height / 2);
    // Cleared for each new count-down; otherwise the flag left by an earlier battle would make
    // startBattle() return at once.
    m_battleStarted = false;
    m_countDown = engine::LabelBMFont::create("3", "fnt_321countdown.fnt");
    m_counter = 3;
    if (m_countDown) {
        m_countDown->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_countDown->setPosition(centre);
        m_countDown->setScale(1.0f);
        addChild(m_countDown, 3);
        // One round takes 0.2 + 0.8 = 1 second before the step runs, so 3, 2 and 1 each stay for a
        // second and the battle starts after three.
        engine::Action* steps = engine::RepeatForever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0.2f, 1.5f), engine::DelayTime::create(0.8f),
             engine::CallFunc::create([this] { countDownStep(); })}));
        steps->setTag(kCountDownTag);
        m_countDown->runAction(steps);
    }
    const std::string file = std::string(kAnimation) + ".ExportJson";
    // The armature data has to be loaded before an armature is created from it by name. The file
    // is noted so that the destructor can release it.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file);
    m_armatures.push_back(file);
    if (engine::Armature* animation = engine::Armature::create(kAnimation)) {
        animation->setPosition(centre);
        addChild(animation, 2);
        animation->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* armature, engine::MovementEventType type, const std::string&) {
                if (type == engine::COMPLETE || type == engine::LOOP_COMPLETE) {
                    // startBattle() may lead to this screen being closed, and the armature with
                    // it, while its own callback is still running. The extra reference keeps it
                    // alive until the autorelease pool is drained.
                    armature->retain();
                    armature->autorelease();
                    armature->getAnimation()->pause();
                    startBattle();
                }
            });
        animation->getAnimation()->playWithIndex(0);
    }
}

void ArenaMatching::countDownStep()
{
    if (--m_counter >= 1) {
        // Undoes the growth to 1.5 so that the next number grows from normal size again. The label
        // is not checked for null because this step runs as an action on that label.
        m_countDown->setScale(1.0f);
        m_countDown->setString(std::to_string(m_counter));
        return;
    }
    stopCountDown();
    startBattle();
}

// Can be called at any time, also when no count-down is running, since the pointer is cleared
// after the first call.
void ArenaMatching::stopCountDown()
{
    if (m_countDown) {
        // countDownStep() calls this from an action of the label itself, and removeFromParent()
        // drops the parent's reference. The extra one lets the label survive until the running
        // action has returned.
        m_countDown->retain();
        m_countDown->autorelease();
        m_countDown->stopActionByTag(kCountDownTag);
        m_countDown->removeFromParent();
        m_countDown = nullptr;
    }
}

void ArenaMatching::startBattle()
{
    if (m_battleStarted) {
        return;
    }
    m_battleStarted = true;
    // The hand-over closes this screen from inside one of its own actions: keep it to the frame's end.
    retain();
    autorelease();
    ArenaManager::getInstance()->onMatchingBattle();
    setTouchDispatch(true);
}

// Prepares the shared hero selection screen for exactly one arena slot. The slot is remembered in
// ArenaManager, and the slot's current hero goes along under the slot number as key.
void ArenaMatching::chooseHero(int slot)
{
    ArenaManager* arena = ArenaManager::getInstance();
    MissionSelectHeroData* selection = MissionSelectHeroData::create();
    selection->initWithMissionType(kArenaMissionType);
    engine::Dictionary* heroes = engine::Dictionary::create();
    heroes->setObject(engine::String::create(arena->getMeBattleHeroIdByOrder(slot)), std::to_string(slot));
    selection->setDicHeros(heroes);
    arena->setMeChooseBattleHeroIdx(slot);
    VZMissionData* mission = VZMissionData::create();
    mission->initWith(arena->getMatchingState() == kWorldMatch ? "7001" : "7000");
    mission->setMaxHeros(1);
    DataManager* hub = DataManager::shareDataManager();
    // The type, selection and mission must be in the hub before the selection screen is opened
    // below, because showUIById() is given no data of its own.
    hub->setCurrentMissionType(kArenaMissionType);
    hub->setMissionSelectHeroData(selection);
    hub->setCurrentMissionData(mission);
    UIManager::shareManager()->showUIById(kHeroSelectionUi, nullptr);
}

// While the hero selection is shown, this screen and its root widget take no touches; its removal
// gives them back. Other screens' events, and objects that are not an Integer, change nothing.
void ArenaMatching::onUiShown(engine::Ref* object, bool shown)
{
    auto* id = dynamic_cast<engine::Integer*>(object);
    if (id && id->getValue() == kHeroSelectionUi) {
        setTouchEnabled(!shown);
        m_rootWidget->setTouchEnabled(!shown);
    }
}

void ArenaMatching::onSlot(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (pressed(type, "click.mp3")) {
        chooseHero(static_cast<engine::Node*>(sender)->getTag());
    }
}

void ArenaMatching::onMatching(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!pressed(type, "click.mp3")) {
        return;
    }
    ArenaManager* arena = ArenaManager::getInstance();
    // The checks run from cheapest to fix: first a hero in a slot, then a turn left. Each one ends
    // with a message and leaves the state as it was.
    if (!arena->isHaveMeHero()) {
        Toast::showToast((lang("至少上阵") + "1" + lang("个英雄")).c_str());
        return;
    }
    if (DataManager::shareDataManager()->getUserData()->getIntForKey("ArenaBattleTurn", 0) <= 0) {
        Toast::showToast(lang("次数不足").c_str());
        return;
    }
    arena->firstCollectData(true);
    // Set before the search is started below. If an answer arrived during that call, the later
    // order would overwrite it with the searching state.
    updataEnemyState("匹配中");
    arena->startArenaBattle(true);
}

void ArenaMatching::onShop(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "click.mp3")) {
        ArenaManager::getInstance()->startArenaShop();
    }
}

void ArenaMatching::onRank(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "click.mp3")) {
        ArenaManager::getInstance()->startArenaRank();
    }
}

void ArenaMatching::onAddTurn(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "click.mp3")) {
        UIManager::shareManager()->showUIById(kAddTurnUi, nullptr);
    }
}

void ArenaMatching::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
        // The hub is opened again by hand after this screen is removed, since closing alone does
        // not show it.
        UIManager::shareManager()->showUIById(kHubUi, nullptr);
    }
}
