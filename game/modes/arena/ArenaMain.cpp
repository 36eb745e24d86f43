/*
 * Fills the arena hub's layout, wires its buttons and passes presses on to the arena manager or
 * another screen. init sets the fixed texts, then updataUI sets what depends on the manager's
 * current phase. The two match buttons remove the hub, set the matching state (1 promotion, 2
 * free, 3 world) and start matching. That state must be right before a battle is requested,
 * because the manager chooses the request and the mission by it.
 */
#include "game/modes/arena/ArenaMain.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/ui/screens/RuleLayer.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetUtils.h"

using arenaui::lang;
using arenaui::pressed;

namespace {

const int kMatchingUi = 312;

} // namespace

ArenaMain* ArenaMain::create()
{
    return engine::createWithInit<ArenaMain>();
}

ArenaMain::ArenaMain()
    : WidgetLayer("ArenaMain")
{
    m_layoutFile = "qvn_arena_main.json";
    m_modal = true;
}

bool ArenaMain::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    setContentSize(engine::Size(960, 640));
    arenaui::setText(m_rootWidget, "lab_title", lang("竞技场"));
    arenaui::setText(m_rootWidget, "lab_shop", lang("商城"));
    arenaui::setText(m_rootWidget, "lab_rank", lang("排行榜"));
    arenaui::setText(m_rootWidget, "lab_world_title", lang("世界比赛"));
    arenaui::setText(m_rootWidget, "lab_world_day", lang("周六~周日"));
    const struct {
        const char* name;
        engine::ui::SEL_TouchEvent handler;
    } buttons[] = {
        {"btn_promition", toucheventselector(ArenaMain::onPromition)},
        {"btn_world", toucheventselector(ArenaMain::onWorld)},
        {"btn_rank", toucheventselector(ArenaMain::onRank)},
        {"btn_shop", toucheventselector(ArenaMain::onShop)},
        {"btn_info", toucheventselector(ArenaMain::onInfo)},
        {"btn_close", toucheventselector(ArenaMain::onClose)},
    };
    // A button the layout lacks is skipped by onPress, so the other entries are still bound.
    for (const auto& entry : buttons) {
        arenaui::onPress(m_rootWidget, entry.name, true, this, entry.handler);
    }
    updataUI();
    return true;
}

// One button serves two matches: while promotion is open it carries that title and the weekday
// text, otherwise the free match and the weekend text.
void ArenaMain::updataUI()
{
    ArenaManager* arena = ArenaManager::getInstance();
    const bool promotion = arena->isOpenPromition();
    arenaui::setText(m_rootWidget, "lab_promition_title", lang(promotion ? "晋级比赛" : "自由比赛"));
    arenaui::setText(m_rootWidget, "lab_promition_day", lang(promotion ? "周一~周五" : "周六~周日"));
    if (engine::ui::Widget* world = m_rootWidget->seekWidgetByName("btn_world")) {
        // Only the colour changes. The grey button still takes touches, and onWorld then tells the
        // player why it does not open.
        world->setColor(arena->isOpenWorld() ? engine::Color3B(255, 255, 255) : engine::Color3B(77, 77, 77));
    }
}

std::string ArenaMain::rulesText()
{
    std::string text;
    // The language entries mark a line break with "↓", so "a↓b" becomes two lines. The array's
    // order is the order on the screen.
    for (const char* key : {"自由比赛说明", "晋级比赛说明", "世界比赛说明"}) {
        std::string entry = lang(key);
        text += InterfaceManager::replace_all_distinct(entry, "↓", "\n") + "\n";
    }
    return text;
}

void ArenaMain::onPromition(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!pressed(type, "click.mp3")) {
        return;
    }
    ArenaManager* arena = ArenaManager::getInstance();
    // The removal may destroy this screen, so from here on only the local pointer and the
    // singletons are used, no members.
    UIManager::shareManager()->removeUIByID(kUiId);
    // The phase is asked again at the press, not taken from the texts on show, so a hub left open
    // across a phase change still starts the match that is open now.
    arena->setMatchingState(arena->isOpenPromition() ? 1 : 2);
    arena->startArenaMatching(true);
    UIManager::shareManager()->showUIById(kMatchingUi, nullptr);
}

void ArenaMain::onWorld(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!pressed(type, "click.mp3")) {
        return;
    }
    ArenaManager* arena = ArenaManager::getInstance();
    // Both refusals return before the hub is removed, so the player stays on it. The phase is
    // tested before the qualification, which decides the message when both fail.
    if (!arena->isOpenWorld()) {
        Toast::showToast(lang("世界比赛未开启").c_str());
        return;
    }
    if (!arena->isWorldQualified()) {
        Toast::showToast(lang("未获取世界比赛进入资格").c_str());
        return;
    }
    UIManager::shareManager()->removeUIByID(kUiId);
    arena->setMatchingState(3);
    arena->startArenaMatching(true);
}

// The hub is not removed here, nor for the shop, so it is still there when the other screen
// closes.
void ArenaMain::onRank(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "click.mp3")) {
        ArenaManager::getInstance()->startArenaRank();
    }
}

void ArenaMain::onShop(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "click.mp3")) {
        ArenaManager::getInstance()->startArenaShop();
    }
}

void ArenaMain::onInfo(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!pressed(type, "click.mp3")) {
        return;
    }
    // The rules screen is shared, so its text is handed over once it exists, under the key
    // "txt_content". If it could not be shown, the result is null and nothing is attached.
    if (RuleLayer* rules = screenOf<RuleLayer>(UIManager::shareManager()->showUIById(RuleLayer::kUiId, nullptr))) {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(rulesText()), "txt_content");
        rules->attachData(data);
    }
}

void ArenaMain::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
