/*
 * Runs the on-screen controls of a battle, together with the experience bar, the tower's floor and
 * score, and the arena's portraits, health bars and clock. Button callbacks become VZHero action
 * codes; most pass through send, which plays them on the steered hero or, on a co-op client, posts
 * them as a notification. The mission type decides during init which parts are built, so later
 * methods test their pointers first. In the arena startCountDown holds the battle, the last beat
 * releases it and lets the clock run, and updataCountDown ends the fight when time is up.
 */
#include "game/battle/FightControlLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/armature/Armature.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/VZControlButton.h"
#include "game/battle/VZHero.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZProgressBar.h"
#include "game/battle/VZResultManager.h"
#include "game/battle/VZSkillControlButton.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/CityHooks.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ExpData.h"
#include "game/data/guide/GuideStep.h"
#include "game/data/guide/GuideUIData.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/hub/VZRoleData.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/UIManager.h"

#include <algorithm>
#include <cstdio>

namespace {

const int kHeroCopyType = 4;
const int kEndlessType = 5;
const int kSeasonType = 6;
const int kArenaType = 7;
const int kPauseUi = 80;
const int kPauseElement = 1;
// Tag that lets updataFnt321CD find and stop the repeating beat that startCountDown put on the
// label.
const int kCountDownAction = 156789;
const char* const kGoArrowRole = "gogogo";
const int kGoArrowRoleType = 1;
const int kGoArrowSubType = 100;
const int kGoArrowZ = 999;
// In hundredths of a second, like m_RestTime: 18000 is 180 seconds and reads 03:00:00 on the
// clock.
const float kFullRestTime = 18000;
const char* const kMaxScoreKey = "MaxFightScore";
// Screens over which going to the background opens no pause screen.
const int kNoSupportPausedUID[] = {80, 407, 41, 42, 218, 40, 406, 210, 203, 84};

int currentMissionType()
{
    return DataManager::shareDataManager()->getCurrentMissionType();
}

// Both tower modes get the floor and score bar, and both go without the experience bar and the
// pause screen.
bool isTower(int type)
{
    return type == kEndlessType || type == kSeasonType;
}

// True only when a link is up and this device is not its host; the input of such a device is
// posted instead of played.
bool isCoopClient()
{
    return BattleHooks::shared().isBlueFight() && !InterfaceManager::isConnectHost();
}

// Null while no mission is current, so callers have to test the result.
VZMissionManager* battle()
{
    VZMission* mission = VZMission::currentMission();
    return mission ? mission->getMissionManager() : nullptr;
}

// Looked up again on every use because onSwitchHero can change the hero in the middle of a battle.
// Null without a battle.
VZRole* steeredHero()
{
    VZMissionManager* manager = battle();
    return manager ? manager->getHero() : nullptr;
}

// A role record without animations means the package has no such role.
bool hasRoleData(const char* id)
{
    // An absent entry or one of another type makes the cast null, so an unknown id fails just like
    // a record without animations.
    const auto* role = dynamic_cast<VZRoleData*>(DataCacheManager::shareManager()->getDicRoleDataCache()->objectForKey(id));
    return role && role->getAnimations() && role->getAnimations()->count() > 0;
}

engine::Size window()
{
    return engine::Director::getInstance()->getWinSize();
}

// A button whose pressed look is the second image and whose size is the first's.
VZControlButton* control(engine::Node* parent, const char* normal, const char* pressed, const engine::Point& at)
{
    VZControlButton* button = VZControlButton::create();
    button->setBackgroundImageForState(normal, engine::ControlStateNormal);
    button->setBackgroundImageForState(pressed, engine::ControlStateHighlighted);
    if (engine::Scale9Sprite* image = button->getBackgroundSpriteForState(engine::ControlStateNormal)) {
        button->setPreferredSize(image->getContentSize());
    }
    button->setClickSound("");
    button->setPosition(at);
    parent->addChild(button);
    return button;
}

// Touch dispatch belongs to the director, so a hold silences every screen and not just this layer.
// Each hold therefore needs a matching release, or the game stays deaf to touches.
void holdBattle(bool hold)
{
    engine::Director::getInstance()->getTouchDispatcher()->setDispatchEvents(!hold);
    if (VZMission* mission = VZMission::currentMission()) {
        mission->setStopGame(hold);
    }
}

// The children's tags are a contract with greyIcon: 2 is the portrait and 3 the dead mark, which
// starts hidden.
engine::Node* icon(const std::string& heroId, const engine::Point& at)
{
    engine::Node* node = engine::Node::create();
    node->addChild(createSpriteByFileName("ui_arena_battle_ui_icon_bg_1.png"), 1, 1);
    engine::Sprite* portrait = createSpriteByFileName("ui/hero_res/" + heroId + "icon.png");
    portrait->setScale(0.55f);
    node->addChild(portrait, 2, 2);
    engine::Sprite* dead = createSpriteByFileName("ui_arena_battle_ui_icon_dead_1.png");
    dead->setVisible(false);
    node->addChild(dead, 3, 3);
    node->setPosition(at);
    return node;
}

// Works only on nodes built by icon, since it uses the tagged children without testing them.
// Calling it twice changes nothing more, and no method here turns an icon back.
void greyIcon(engine::Node* node)
{
    static_cast<engine::Sprite*>(node->getChildByTag(2))->setColor(engine::Color3B(77, 77, 77));
    node->getChildByTag(3)->setVisible(true);
}

} // namespace

FightControlLayer* FightControlLayer::create()
{
    return engine::createWithInit<FightControlLayer>();
}

FightControlLayer::FightControlLayer()
{
    VZLeakUtils::share()->addClass("FightControlLayer");
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(FightControlLayer::listenToBackground), "EVENT_COME_TO_BACKGROUND_GAME", nullptr);
}

FightControlLayer::~FightControlLayer()
{
    // Also covers a layer that is destroyed without ever entering the stage, for which onExit
    // never ran.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    VZLeakUtils::share()->removeClass("FightControlLayer");
}

bool FightControlLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Every touch passes on to the buttons and the battle.
    setTouchPriority(2);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    InterfaceManager::saveBattleCount();
    addSwitchAndPause();
    addMoveButtons();
    addSkillButtons();
    initGoGoGo();
    initExpBar();
    Log::sharedLog()->logInfo(3, "FightControlLayer::init()");
    // Has to follow the button builders: with a hero present it uses all four skill buttons and
    // the jump button without testing them.
    updateSkillInfo();
    // The mode's own parts need a mission; without one only the common controls are built.
    if (VZMission* mission = VZMission::currentMission()) {
        mission->setStopGame(false);
        const int type = currentMissionType();
        if (isTower(type)) {
            initTowerBar(type);
            VZResultManager::shareManager()->reGameDeadNum();
        }
        if (isTower(type) || type == kArenaType) {
            // Hiding the bar also stops its updates, because onUpdateExp returns early for an
            // invisible bar.
            m_expBar->setVisible(false);
            m_expBackground->setVisible(false);
        }
        if (type == kArenaType) {
            initArena();
        }
    }
    return true;
}

// The switch button is left out in co-op, hero copy and arena battles. The pause button depends on
// CityHooks instead, so either one can exist without the other.
void FightControlLayer::addSwitchAndPause()
{
    const engine::Size size = window();
    const int type = currentMissionType();
    if (!BattleHooks::shared().isBlueFight() && type != kHeroCopyType && type != kArenaType) {
        m_btnSwitch = control(this, "button_change.png", "button_change_down.png", engine::Point(87, 260));
        m_btnSwitch->addTargetWithActionForControlEvents(
            this, cccontrol_selector(FightControlLayer::onSwitchHero), engine::ControlEventTouchUpInside);
    }
    // Returning here also skips the guide observer below, whose handler does nothing but show or
    // hide the pause button.
    if (!CityHooks::shared().pausedGame()) {
        return;
    }
    m_btnPause = control(this, "button_pause_on.png", "button_pause_down.png",
        engine::Point(size.width * 0.5f, size.height - 45));
    m_btnPause->setClickSound("click.mp3");
    m_btnPause->addTargetWithActionForControlEvents(
        this, cccontrol_selector(FightControlLayer::onPauseCallBack), engine::ControlEventTouchUpInside);
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(FightControlLayer::guideStepNotification), "GUIDE_STEP_MSG", nullptr);
    // Hidden rather than left out, so a guide step can still show it. An invisible button also
    // keeps listenToBackground from opening the pause screen.
    if (isCoopClient() || isTower(type)) {
        m_btnPause->setVisible(false);
    }
}

void FightControlLayer::addMoveButtons()
{
    const engine::Size size = window();
    // Sliding a finger onto a button counts as a press and sliding off as a release, so a hero
    // does not keep walking after the finger has left the arrow.
    const engine::ControlEvent press = engine::ControlEventTouchDown | engine::ControlEventTouchDragEnter;
    const engine::ControlEvent release = engine::ControlEventTouchDragExit | engine::ControlEventTouchUpInside;
    m_btnLeft = control(this, "button_turn_left_on.png", "button_turn_left_down.png", engine::Point(107, 107));
    m_btnRight = control(this, "button_turn_right_on.png", "button_turn_right_down.png", engine::Point(269, 107));
    m_btnJump = control(this, "jump_on.png", "jump_down.png", engine::Point(size.width - 70, 270));
    m_btnAttack =
        control(this, "button_attack_on.png", "button_attack_down.png", engine::Point(size.width - 112, 112));
    for (VZControlButton* button : {m_btnLeft, m_btnRight}) {
        button->setZoomOnTouchDown(false);
    }
    m_btnLeft->addTargetWithActionForControlEvents(this, cccontrol_selector(FightControlLayer::onLeftDown), press);
    m_btnLeft->addTargetWithActionForControlEvents(this, cccontrol_selector(FightControlLayer::onLeftUp), release);
    m_btnRight->addTargetWithActionForControlEvents(this, cccontrol_selector(FightControlLayer::onRightDown), press);
    m_btnRight->addTargetWithActionForControlEvents(this, cccontrol_selector(FightControlLayer::onRightUp), release);
    m_btnAttack->addTargetWithActionForControlEvents(this, cccontrol_selector(FightControlLayer::onAttackDown), press);
    m_btnAttack->addTargetWithActionForControlEvents(this, cccontrol_selector(FightControlLayer::onAttackUp), release);
    // Press and release share one handler here, so the release of a tap reports the same kJump
    // code as its press.
    m_btnJump->addTargetWithActionForControlEvents(
        this, cccontrol_selector(FightControlLayer::onJump), press | release);
}

// The tag ties a button to both its action code and its slot: the third button gets kSkillQ + 2,
// which onSkillCallBack sends as the code and turns back into m_skills[2]. The four skill codes
// must therefore stay consecutive, in Q, W, E, R order.
void FightControlLayer::addSkillButtons()
{
    const engine::Size size = window();
    // In slot order and measured from the right edge, so the group keeps its distance to the
    // attack button on any screen width.
    const engine::Point places[4] = {engine::Point(size.width - 270, 70), engine::Point(size.width - 250, 180),
        engine::Point(size.width - 185, 270), engine::Point(size.width - 380, 70)};
    for (int i = 0; i < 4; ++i) {
        VZSkillControlButton* skill = VZSkillControlButton::create();
        skill->setTag(VZHero::kSkillQ + i);
        skill->getButton()->setTag(VZHero::kSkillQ + i);
        skill->getButton()->addTouchEventListener(this, toucheventselector(FightControlLayer::onSkillCallBack));
        skill->setPosition(places[i]);
        addChild(skill);
        m_skills[i] = skill;
    }
}

void FightControlLayer::initExpBar()
{
    const engine::Size size = window();
    m_expBackground = createSpriteByFileName("battle/ui_battle_PIC14.png");
    m_expBackground->setAnchorPoint(engine::Point(0, 0));
    m_expBackground->setPosition(engine::Point(2, 13));
    addChild(m_expBackground, getZOrder());
    m_expBar = VZProgressBar::create();
    engine::Scale9Sprite* fill = engine::Scale9Sprite::create("UI_EXP01.png");
    engine::Scale9Sprite* back = engine::Scale9Sprite::create("blood_black.png");
    for (engine::Scale9Sprite* image : {fill, back}) {
        image->setAnchorPoint(engine::Point(0, 0));
        image->setPreferredSize(engine::Size(size.width, 10));
    }
    back->setZOrder(1);
    m_expBar->setProgressAndWidth(fill, back, size.width);
    addChild(m_expBar, getZOrder());
    // Stays at zero if the update below finds no hero, player record or level row to compute from.
    m_expBar->setPercentage(0);
    // Fills the bar at once instead of waiting for the first experience event; the handler ignores
    // its argument.
    onUpdateExp(nullptr);
}

void FightControlLayer::initTowerBar(int mode)
{
    const engine::Size size = window();
    engine::Sprite* bar = createSpriteByFileName("newRes/ui/endless/UI_endless_BG26.png");
    bar->setAnchorPoint(engine::Point(0, 1));
    bar->setPosition(engine::Point(0, size.height - 10));
    addChild(bar);
    ModesHooks& towers = ModesHooks::shared();
    // Shows one more than the hook's number, so a towerFloor of 0 reads as floor 1.
    m_floorLabel =
        engine::LabelAtlas::create(std::to_string(towers.towerFloor(mode) + 1), "endless/UI_endless_NUM05.png", 25, 33, '0');
    // Starts from the score the hook already holds, and updateGameFightScore adds to it from
    // there.
    m_FightScore = towers.towerScore(mode);
    m_scoreLabel = engine::LabelAtlas::create(std::to_string(m_FightScore), "endless/UI_endless_NUM06.png", 25, 33, '0');
    // If either label fails, both pointers are cleared. Neither has a parent yet, so a kept
    // pointer could outlive its label, and updateGameFightScore tests m_scoreLabel alone.
    if (!m_floorLabel || !m_scoreLabel) {
        Log::sharedLog()->logError("FightControlLayer: the tower bar's digits are missing");
        m_floorLabel = m_scoreLabel = nullptr;
        return;
    }
    m_floorLabel->setAnchorPoint(engine::Point(0, 0));
    m_floorLabel->setPosition(engine::Point(81, 34));
    bar->addChild(m_floorLabel);
    m_scoreLabel->setScale(0.7f);
    m_scoreLabel->setAnchorPoint(engine::Point(0, 0));
    m_scoreLabel->setPosition(engine::Point(80, 2));
    bar->addChild(m_scoreLabel);
}

void FightControlLayer::initArena()
{
    const engine::Size size = window();
    // The button is missing when CityHooks forbids pausing. Hiding it also keeps the background
    // event from opening the pause screen during an arena fight.
    if (m_btnPause) {
        m_btnPause->setEnabled(false);
        m_btnPause->setVisible(false);
    }
    ModesHooks& arena = ModesHooks::shared();
    // Fighters are numbered from 1 but stored from 0, so fighter 3 sits in slot 2. An empty id
    // adds no icon for that slot, and arrangeIcons passes over empty slots.
    for (int order = 1; order <= 3; ++order) {
        const std::string me = arena.arenaMeHeroId(order);
        if (!me.empty()) {
            // All icons of a side start on the same corner spot; arrangeIcons spreads them once it
            // is told who fights.
            m_meIcons[order - 1] = icon(me, engine::Point(40, size.height - 40));
            addChild(m_meIcons[order - 1]);
        }
        const std::string enemy = arena.arenaEnemyHeroId(order);
        if (!enemy.empty()) {
            m_enemyIcons[order - 1] = icon(enemy, engine::Point(size.width - 40, size.height - 40));
            addChild(m_enemyIcons[order - 1]);
        }
    }
    addHpBar(engine::Point(208, size.height - 24), "ui_arena_battle_ui_hp_1.png", false, m_MeHpBar);
    addHpBar(engine::Point(size.width - 208, size.height - 24), "ui_arena_battle_ui_hp_2.png", true, m_EnemyHpBar);
    addTimer();
    m_countDownLabel = engine::LabelBMFont::create("3", "fnt_321countdown.fnt");
    if (m_countDownLabel) {
        m_countDownLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_countDownLabel->setPosition(engine::Point(size.width / 2, size.height / 2));
        addChild(m_countDownLabel);
    }
    // The short interval only keeps the hundredths moving on screen. The clock subtracts the time
    // that really passed, so fewer calls per second do not slow it down.
    schedule(schedule_selector(FightControlLayer::updataCountDown), 0.01f);
}

// Hands the new bar back through the reference parameter, while the returned node is its parent
// and keeps it alive.
engine::Node* FightControlLayer::addHpBar(const engine::Point& at, const char* fill, bool mirrored,
    engine::ui::LoadingBar*& bar)
{
    engine::Node* node = engine::Node::create();
    node->setPosition(at);
    engine::Sprite* back = createSpriteByFileName("ui_arena_battle_ui_hp_bg_1.png");
    node->addChild(back, 1);
    bar = engine::ui::LoadingBar::create();
    bar->loadTexture(fill);
    bar->setDirection(engine::ui::LoadingBarTypeLeft);
    bar->setPercent(100);
    node->addChild(bar, 2);
    // Flipping both sprites makes the enemy's bar shrink towards the right edge of the screen, as
    // a mirror image of the player's.
    if (mirrored) {
        back->setScaleX(-1);
        bar->setScaleX(-1);
    }
    addChild(node);
    return node;
}

void FightControlLayer::addTimer()
{
    const engine::Size size = window();
    engine::Node* timer = engine::Node::create();
    timer->setPosition(engine::Point(size.width * 0.5f, size.height - 28));
    timer->addChild(createSpriteByFileName("arena/ui_arena_bg_6.png"));
    engine::LabelTTF* title = engine::LabelTTF::create("RESTTIME", "Arial", 20);
    title->setColor(engine::Color3B(127, 127, 127));
    title->setPosition(engine::Point(0, 16));
    timer->addChild(title);
    m_timeLabel = engine::LabelTTF::create(conver_msec_to_string(static_cast<int>(m_RestTime)), "Arial", 22);
    m_timeLabel->setColor(engine::Color3B(255, 255, 0));
    m_timeLabel->setPosition(engine::Point(0, -10));
    timer->addChild(m_timeLabel);
    addChild(timer);
}

void FightControlLayer::onEnter()
{
    engine::Layer::onEnter();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(FightControlLayer::onUpdateExp), "EVENT_EXP_UPDATE", nullptr);
    centre->addObserver(
        this, callfuncO_selector(FightControlLayer::receiveBluetooth), "EVENT_BLUETOOTH_GET_ACTION", nullptr);
}

void FightControlLayer::onExit()
{
    unschedule(schedule_selector(FightControlLayer::updataCountDown));
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}

bool FightControlLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Claiming the touch does not block the controls or the battle, because init turned swallowing
    // off.
    return true;
}

// The arrow is an ordinary role that loops its stand animation. Without its data nothing is
// created, and tick tests the pointer for that case.
void FightControlLayer::initGoGoGo()
{
    if (!hasRoleData(kGoArrowRole)) {
        return;
    }
    const engine::Size size = window();
    m_goArrow = VZRole::create();
    VZMonsterData* record = VZMonsterData::create();
    record->initWith(kGoArrowRole);
    m_goArrow->setMonsterData(record);
    m_goArrow->initWithRoleID(kGoArrowRole);
    m_goArrow->setRoleType(kGoArrowRoleType);
    m_goArrow->setRoleSubType(kGoArrowSubType);
    m_goArrow->setRoleBaseScale(1);
    m_goArrow->setPartnerNode(this, 0);
    addChild(m_goArrow, kGoArrowZ);
    m_goArrow->playNewActionAndStatus("stand", kAnimationStatusStandOn, nullptr, true);
    // Keeps the width of the first frame plus 30 points free on the right: a 100 point frame on a
    // 1136 point screen puts x at 1006.
    m_goArrow->setPosition(engine::Point(
        size.width - m_goArrow->getFirstFrameBody().size.width - 30, size.height * 0.5f + 50));
}

void FightControlLayer::tick(float dt)
{
    VZMissionManager* manager = battle();
    if (m_goArrow) {
        // The arrow shows only between fights: a battle must exist, no fight may be running and
        // the mission must not have ended.
        m_goArrow->setRoleVisable(manager && !manager->getISFighting() && !manager->getISMissionEnd());
    }
    VZRole* hero = steeredHero();
    // While the steered hero is dead the skill buttons get no tick at all. Without any hero they
    // are still ticked, with a null role.
    if (hero && hero->getLife() < 1) {
        return;
    }
    for (VZSkillControlButton* skill : m_skills) {
        skill->tick(dt, hero);
    }
}

// Local input and the codes from the co-op peer meet here, so both heroes act on the same set of
// codes.
void FightControlLayer::playerAction(VZRole* role, int code)
{
    VZHero::runActionCode(role, code);
}

// Plays a code that came over the link on the peer's hero and never on the steered one. A payload
// that is not an Integer is dropped, and so is any code that arrives before that hero exists.
void FightControlLayer::receiveBluetooth(engine::Ref* code)
{
    VZMissionManager* manager = battle();
    auto* value = dynamic_cast<engine::Integer*>(code);
    if (manager && value && manager->getBluetoothHero()) {
        playerAction(manager->getBluetoothHero(), value->getValue());
    }
}

// A co-op client does not move its own hero here; it only posts the code. Everywhere else the code
// acts on the steered hero at once.
void FightControlLayer::send(int code)
{
    if (isCoopClient()) {
        engine::NotificationCenter::getInstance()->postNotification(
            "EVENT_BLUETOOTH_SEND_USERACTION_ACTION", engine::Integer::create(code));
        return;
    }
    playerAction(steeredHero(), code);
}

void FightControlLayer::onLeftDown(engine::Ref*, engine::ControlEvent)
{
    send(VZHero::kLeftPressed);
}

void FightControlLayer::onLeftUp(engine::Ref*, engine::ControlEvent)
{
    send(VZHero::kLeftReleased);
}

void FightControlLayer::onRightDown(engine::Ref*, engine::ControlEvent)
{
    send(VZHero::kRightPressed);
}

void FightControlLayer::onRightUp(engine::Ref*, engine::ControlEvent)
{
    send(VZHero::kRightReleased);
}

void FightControlLayer::onAttackDown(engine::Ref*, engine::ControlEvent)
{
    send(VZHero::kAttackPressed);
}

void FightControlLayer::onAttackUp(engine::Ref*, engine::ControlEvent)
{
    send(VZHero::kAttackReleased);
}

// Jump does not go through send, so on a co-op client the button neither plays nor posts anything.
void FightControlLayer::onJump(engine::Ref*, engine::ControlEvent)
{
    if (!isCoopClient()) {
        playerAction(steeredHero(), VZHero::kJump);
    }
}

void FightControlLayer::onSkillCallBack(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (!button) {
        return;
    }
    // The button's tag is the action code itself, as set in addSkillButtons.
    const int code = button->getTag();
    if (type == engine::ui::TOUCH_EVENT_BEGAN || type == engine::ui::TOUCH_EVENT_ENDED) {
        const float scale = type == engine::ui::TOUCH_EVENT_BEGAN ? 1.1f : 1.0f;
        // Turns the code back into a slot without a range check, so this handler may only be
        // attached to buttons tagged from kSkillQ to kSkillQ + 3.
        m_skills[code - VZHero::kSkillQ]->setScale(scale);
        button->setScale(scale);
    }
    // The touch type only drives the scaling above; the code goes out for every event the button
    // reports, without saying which one it was.
    send(code);
}

void FightControlLayer::onSwitchHero(engine::Ref*, engine::ControlEvent)
{
    Log::sharedLog()->logInfo(3, "FightControlLayer::onSwitchHero()");
    VZMissionManager* manager = battle();
    if (!manager) {
        return;
    }
    VZRole* before = manager->getHero();
    manager->switchHero();
    VZRole* after = manager->getHero();
    // The switch may leave the same hero in place, so the heroes before and after are compared and
    // the stored roles are touched only after a real change.
    if (after && after != before && after->getMonsterData()) {
        DataManager::shareDataManager()->updateFirestRoles(after->getMonsterData()->getID());
    }
}

void FightControlLayer::onPauseCallBack(engine::Ref*, engine::ControlEvent)
{
    // Tested here and not only through the button's visibility, because a guide step can show the
    // button again.
    if (!isTower(currentMissionType())) {
        UIManager::shareManager()->showUIById(kPauseUi, nullptr);
    }
}

void FightControlLayer::listenToBackground(engine::Ref*)
{
    // A hidden button means this battle may not be paused at the moment, as for co-op clients,
    // towers and the arena.
    if (!CityHooks::shared().pausedGame() || !m_btnPause || !m_btnPause->isVisible()) {
        return;
    }
    UIManager* ui = UIManager::shareManager();
    // The list includes the pause screen itself, so a second trip to the background does not open
    // it twice.
    for (int id : kNoSupportPausedUID) {
        if (ui->hasUIObject(id)) {
            return;
        }
    }
    // Uses the button's own handler, so the tower test applies to this path too.
    onPauseCallBack(nullptr, engine::ControlEventTouchUpInside);
}

void FightControlLayer::guideStepNotification(engine::Ref* object)
{
    const auto* step = dynamic_cast<GuideStep*>(object);
    if (!m_btnPause || !step) {
        return;
    }
    for (const GuideUIData& element : GuideUIData::readGuideUIData(step)) {
        // Only events 0 and 1 matter for the pause button: 0 hides and disables it, 1 shows and
        // enables it. Others leave it alone, and if a step holds several matching entries the last
        // one wins.
        if (element.getID() == kPauseElement && (element.getEvent() == 0 || element.getEvent() == 1)) {
            m_btnPause->setVisible(element.getEvent() == 1);
            m_btnPause->setEnabled(element.getEvent() == 1);
        }
    }
}

// Loads the steered hero's skills into the four buttons, so it has to run again whenever that hero
// changes. Without a hero the buttons keep what they had.
void FightControlLayer::updateSkillInfo()
{
    Log::sharedLog()->logInfo(3, "FightControlLayer::updateSkillInfo() - %d", 1);
    VZRole* hero = steeredHero();
    if (!hero || !hero->getMonsterData()) {
        return;
    }
    const std::string heroId = hero->getMonsterData()->getID();
    if (hero->getGuideArrow()) {
        hero->getGuideArrow()->setVisible(true);
    }
    // The order must match the slots and tags from addSkillButtons, or a button would show one
    // skill and trigger another.
    const char* const letters[4] = {"Q", "W", "E", "R"};
    for (int i = 0; i < 4; ++i) {
        m_skills[i]->initWithRoleAndSkillName(heroId, letters[i]);
    }
    // Hero 1017 has jump images of its own. The common ones are set for everybody else, so
    // switching away from 1017 brings them back.
    const bool own = heroId == "1017";
    m_btnJump->setBackgroundImageForState(own ? "1017_J_on.png" : "jump_on.png", engine::ControlStateNormal);
    m_btnJump->setBackgroundImageForState(own ? "1017_J_down.png" : "jump_down.png", engine::ControlStateHighlighted);
}

void FightControlLayer::onUpdateExp(engine::Ref*)
{
    VZRole* hero = steeredHero();
    if (!m_expBar || !m_expBar->isVisible() || !hero || !hero->getMonsterData()) {
        return;
    }
    PlayerData* player = DataManager::shareDataManager()->getPlayerDataByID(hero->getMonsterData()->getID());
    RoleData* row = player ? player->getRoleData() : nullptr;
    // The row for the hero's current level holds the experience that counts as a full bar.
    const auto* level = row ? dynamic_cast<ExpData*>(
                                  DataCacheManager::shareManager()->getDicExpDataCache()->objectForKey(row->getLV()))
                            : nullptr;
    // Rules out a division by zero; without a usable row the bar keeps its last value. With 150 of
    // 600 points it shows 25 percent.
    if (level && level->getExp() > 0) {
        m_expBar->setPercentage(static_cast<float>(row->getExp()) / static_cast<float>(level->getExp()) * 100);
    }
}

// Must not be called while a count is still running: a second beat would join the first and both
// would lower the same counter.
void FightControlLayer::startCountDown()
{
    if (currentMissionType() != kArenaType || !m_countDownLabel) {
        return;
    }
    m_countDownLabel->setVisible(true);
    m_countDown = 3;
    m_countDownLabel->setString("3");
    m_countDownLabel->setScale(1);
    // Both countdown log lines measure from this moment, so the time logged when the arena clock
    // runs out includes the 3-2-1 count.
    m_countDownStart = engine::Clock::nowMilliseconds();
    // Only the last beat in updataFnt321CD lifts this hold, so the label's action has to be
    // allowed to finish.
    holdBattle(true);
    // One beat lasts a second, 0.2 growing and 0.8 waiting, before the callback counts down. From
    // 3 the battle therefore starts after three beats.
    engine::Action* beat = engine::RepeatForever::create(engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.5f),
        engine::DelayTime::create(0.8f), engine::CallFunc::create([this] { updataFnt321CD(); })}));
    beat->setTag(kCountDownAction);
    m_countDownLabel->runAction(beat);
}

void FightControlLayer::updataFnt321CD()
{
    // The calls take the counter from 3 to 2, 1 and 0; the first two change the digit and the
    // third starts the fight.
    --m_countDown;
    if (m_countDown > 0) {
        // ScaleTo aims at a fixed 1.5, so without this reset the later digits would already be
        // full size and would not grow.
        m_countDownLabel->setScale(1);
        m_countDownLabel->setString(std::to_string(m_countDown));
        return;
    }
    // The beat repeats forever, so without this stop it would go on counting below zero and
    // release the battle again every second.
    m_countDownLabel->stopActionByTag(kCountDownAction);
    m_countDownLabel->setVisible(false);
    Log::sharedLog()->logInfo(3, "321倒计时花费时间：%lld",
        static_cast<long long>(engine::Clock::nowMilliseconds() - m_countDownStart));
    holdBattle(false);
    // Lets updataCountDown run, so the 3-2-1 count costs no fight time.
    m_CountDownStop = false;
}

// Gives minutes, seconds and hundredths: 12345 becomes 2 minutes, 345 / 100 = 3 seconds and a rest
// of 45, so 02:03:45. The callers pass no negative values.
std::string FightControlLayer::conver_msec_to_string(int hundredths)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", hundredths / 6000, (hundredths % 6000) / 100, hundredths % 100);
    return text;
}

void FightControlLayer::updataCountDown(float dt)
{
    if (m_CountDownStop) {
        return;
    }
    // Turns seconds into hundredths and counts at most one second per call: a frame of 0.02 takes
    // off 2, while a stall of 5 seconds takes off only 100.
    m_RestTime -= std::min(dt, 1.0f) * 100;
    if (m_RestTime >= 0) {
        if (m_timeLabel) {
            m_timeLabel->setString(conver_msec_to_string(static_cast<int>(m_RestTime)));
        }
        return;
    }
    // Removes the overshoot below zero, so the battle time computed below comes out as exactly
    // (18000 - 0) / 100 = 180 seconds.
    m_RestTime = 0;
    if (m_timeLabel) {
        m_timeLabel->setString(conver_msec_to_string(0));
    }
    // Makes the time-up branch run once; later calls return at the top until a new countdown
    // clears the flag.
    m_CountDownStop = true;
    VZMission* mission = VZMission::currentMission();
    if (!mission || currentMissionType() != kArenaType) {
        return;
    }
    VZMissionManager* manager = mission->getMissionManager();
    manager->setArenaBattleTime((kFullRestTime - m_RestTime) / 100);
    Log::sharedLog()->logInfo(3, "毫秒倒计时花费时间：%lld,时间=%s",
        static_cast<long long>(engine::Clock::nowMilliseconds() - m_countDownStart), conver_msec_to_string(0).c_str());
    mission->pauseWar(1);
    manager->arenaTimeUp();
}

// The fighter whose number is order stands large in the corner, and the others stand small beside
// it. Those with a lower number are greyed as beaten. As greying is never undone, order should
// only go up during a battle.
void FightControlLayer::arrangeIcons(const std::array<engine::Node*, 3>& icons, int order, bool mine)
{
    const engine::Size size = window();
    int placed = 0;
    for (int i = 0; i < 3; ++i) {
        engine::Node* node = icons[i];
        if (!node) {
            continue;
        }
        // A number outside 1 to 3 means nobody on this side is left: every icon is greyed where it
        // stands.
        if (order < 1 || order > 3) {
            greyIcon(node);
            continue;
        }
        if (i + 1 == order) {
            node->setScale(1);
            node->setPosition(engine::Point(mine ? 40 : size.width - 40, size.height - 40));
            continue;
        }
        // Counting only the small icons leaves no gap for the fighter. With order 2 on a 1136
        // point screen, the player's fighters 1 and 3 stand at 100 and 150, the enemy's at 986 and
        // 1036.
        const float x = mine ? 100.0f + 50 * placed : size.width - (150.0f - 50 * placed);
        node->setPosition(engine::Point(x, size.height - 60));
        node->setScale(0.65f);
        ++placed;
        if (i + 1 < order) {
            greyIcon(node);
        }
    }
}

void FightControlLayer::updataMeIcon(int order)
{
    arrangeIcons(m_meIcons, order, true);
}

void FightControlLayer::updataEnemyIcon(int order)
{
    arrangeIcons(m_enemyIcons, order, false);
}

// The value is the gain, not the new total. Without a tower bar the call does nothing, so neither
// the score nor the record changes.
void FightControlLayer::updateGameFightScore(int value)
{
    if (!m_scoreLabel) {
        return;
    }
    m_FightScore += value;
    m_scoreLabel->setString(std::to_string(m_FightScore));
    DataManager* data = DataManager::shareDataManager();
    // The stored setting and the cached value are raised together, so the next gain is compared
    // with the new record. With a record of 1000, going from 900 to 1050 saves 1050. Endless and
    // season battles share this one record.
    if (m_FightScore > data->getEndModeMaxFightScore()) {
        engine::UserDefault::getInstance()->setIntegerForKey(kMaxScoreKey, m_FightScore);
        data->setEndModeMaxFightScore(m_FightScore);
    }
}
