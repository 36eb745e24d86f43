/*
 * Keeps the result popup hidden until its count-down ends, then adds the coins won, fills in the
 * labels and shows it. The timer does not touch the screen: it calls endResultCountdown() on the
 * manager, and endCountDown() runs on the event "EVENT_ARENA_RESULT_END". From there updataUI()
 * reads the score from the manager and the time and outcome from BattleHooks, and layoutRewards()
 * draws m_rewards. Each run of endCountDown() adds another coin entry, so it is meant to run once
 * per popup.
 */
#include "game/modes/arena/ArenaResult.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/BattleHooks.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdio>

using arenaui::lang;
using arenaui::pressed;

namespace {

const int kArenaCoinItem = 6;
// Values of BattleHooks::resultState() that change the title picture and take away the share
// button.
const int kFailed = 2;
const int kDrawn = 3;
// A value of getMatchingState(), unrelated to the result states above although kFailed is also 2.
const int kFreeMatch = 2;
const arenaui::RewardLook kRewardLook{"ui/hero/UI_hero_BG07.png", 74, engine::Point(0, -30)};

} // namespace

ArenaResult* ArenaResult::create()
{
    return engine::createWithInit<ArenaResult>();
}

ArenaResult::ArenaResult()
    : WidgetLayer("ArenaResult")
    , m_rewards(engine::Array::create())
{
    // Held until the destructor, because entries are added long after construction, when the
    // count-down ends.
    m_rewards->retain();
    m_layoutFile = "qvn_arena_result.json";
    m_modal = true;
}

ArenaResult::~ArenaResult()
{
    m_rewards->release();
}

bool ArenaResult::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    setContentSize(engine::Size(960, 640));
    engine::TextureCache::getInstance()->addImage("items.png");
    // The frame file is optional: without it the screen still opens.
    if (engine::FileUtils::getInstance()->isFileExist("items.plist")) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("items.plist");
    }
    arenaui::setText(m_rootWidget, "lab_rank_title", "SCORE");
    arenaui::setText(m_rootWidget, "lab_time_title", lang("战斗用时"));
    arenaui::setTitle(m_rootWidget, "btn_sure", lang("确定"));
    arenaui::setTitle(m_rootWidget, "btn_share", lang("分享"));
    arenaui::onPress(m_rootWidget, "btn_sure", true, this, toucheventselector(ArenaResult::onSure));
    arenaui::onPress(m_rootWidget, "btn_share", true, this,
                                          toucheventselector(ArenaResult::onShare));
    // The observer is registered before the count-down starts, so the end event finds a listener.
    // It captures this, which is why onExit() has to remove it.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { endCountDown(); }, "EVENT_ARENA_RESULT_END", nullptr);
    setVisible(false);
    startCountDown();
    return true;
}

void ArenaResult::onExit()
{
    // Without this the notification center would keep a callback to a screen that may be
    // destroyed.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    WidgetLayer::onExit();
}

void ArenaResult::startCountDown()
{
    // The callback captures nothing and goes through the manager, so the timer and an earlier end
    // share one path.
    engine::Action* wait = engine::Sequence::create(
        {engine::DelayTime::create(3), engine::CallFunc::create([] { ArenaManager::getInstance()->endResultCountdown(); })});
    // The tag is how endCountDown() finds the action to stop it.
    wait->setTag(kCountDownTag);
    runAction(wait);
}

void ArenaResult::endCountDown()
{
    // When the event comes before the 3 seconds are over, the waiting timer must not end the
    // count-down again.
    stopActionByTag(kCountDownTag);
    BackPackItemData* coins = BackPackItemData::create();
    coins->setItemID(kArenaCoinItem);
    coins->setItemNum(ArenaManager::getInstance()->getResultCoins());
    m_rewards->addObject(coins);
    updataUI();
    ArenaManager::getInstance()->startArenaMatching(false);
}

void ArenaResult::updataUI()
{
    ArenaManager* arena = ArenaManager::getInstance();
    char time[32];
    // Two decimals are always written: 83.5 gives "83.50S".
    std::snprintf(time, sizeof time, "%0.2fS", BattleHooks::shared().battleTime());
    arenaui::setText(m_rootWidget, "lab_time", time);
    arenaui::setText(m_rootWidget, "lab_rank", std::to_string(arena->getResultScore()));
    const int state = BattleHooks::shared().resultState();
    // Any other state keeps the title picture and both buttons of the layout.
    if (state == kFailed || state == kDrawn) {
        if (auto* title = dynamic_cast<engine::ui::ImageView*>(m_rootWidget->seekWidgetByName("img_title_bg"))) {
            title->loadTexture(state == kFailed ? "battle/ui_battle_PIC02.png" : "battle/ui_battle_dogfail.png");
        }
        setShownAndEnabled(arenaui::button(m_rootWidget, "btn_share"), false);
        if (engine::ui::Widget* sure = m_rootWidget->seekWidgetByName("btn_sure")) {
            // The position is relative to the parent: with the parent at x 300 the button gets
            // 180, which adds up to 480, half of the 960 width. It moves there because the share
            // button beside it is gone.
            sure->setPositionX(480 - sure->getParent()->getPositionX());
        }
    }
    // A free match hides the score and its title, even though the score was written above.
    if (arena->getMatchingState() == kFreeMatch) {
        for (const char* name : {"lab_rank_title", "lab_rank"}) {
            if (engine::ui::Widget* widget = m_rootWidget->seekWidgetByName(name)) {
                widget->setVisible(false);
            }
        }
    }
    layoutRewards();
    // Shown last, so the player never sees the unfilled layout.
    setVisible(true);
}

void ArenaResult::layoutRewards()
{
    engine::ui::Widget* panel = m_rootWidget->seekWidgetByName("panel_drop");
    if (!panel) {
        return;
    }
    // Removing the old frames lets a redraw start from an empty panel.
    panel->removeAllChildren();
    const int total = static_cast<int>(m_rewards->count());
    for (int i = 0; i < total; ++i) {
        auto* reward = static_cast<BackPackItemData*>(m_rewards->objectAtIndex(i));
        engine::ui::Button* frame = arenaui::addReward(panel, kRewardLook, i, total,
                                                       arenaui::itemIcon(reward->getItemID()), reward->getItemNum());
        // The tag holds the item id and the user object the count as text.
        frame->setTag(reward->getItemID());
        frame->setUserObject(engine::String::create(std::to_string(reward->getItemNum())));
    }
}

void ArenaResult::onSure(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        // The screen may be gone after its removal, so the next call uses no member.
        UIManager::shareManager()->removeUIByID(kUiId);
        BattleHooks::shared().returnMainCity();
    }
}

void ArenaResult::onShare(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "click.mp3")) {
        arenaui::shareScreenshot();
    }
}
