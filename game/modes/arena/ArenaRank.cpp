/*
 * Shows one of three arena rankings, with the player's own row and the reward of the last period.
 * A tab click only asks ArenaManager for a list; EVENT_ARENA_RANK_UPDATA then brings the list type
 * as text to updataUI(), which stores it in m_rankType and redraws the whole screen from it.
 * createItem() builds both the table rows and the own row, so the two always share one look. Types
 * run from 1 to 3, and 0 means that no list is selected.
 */
#include "game/modes/arena/ArenaRank.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/ext/TableViewCell.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/ArenaRankData.h"
#include "game/modes/arena/ArenaReceive.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdlib>

using arenaui::lang;
using arenaui::pressed;

namespace {

// The order fixes the meaning of the types: entry type - 1 belongs to the type that tabName() and
// claimKey() use. Reordering one of the three lists means reordering all of them.
const char* const kTabs[] = {"btn_home", "btn_world", "btn_country"};
const engine::Color3B kWhite(255, 255, 255);

// Ranks 1 to 3 get a medal picture, higher numbers are written out, and zero or a negative rank
// counts as not ranked. Rank 2 loads "ui_arena_rank_2.png", while rank 4 becomes the text "4".
void addRank(engine::Node* row, int rank)
{
    const engine::Point at(-230, 0);
    if (rank >= 1 && rank <= 3) {
        engine::Scale9Sprite* medal = pictureScale9("ui_arena_rank_" + std::to_string(rank) + ".png");
        medal->setPreferredSize(engine::Size(40, 35));
        medal->setPosition(at);
        row->addChild(medal);
    } else if (rank > 3) {
        arenaui::addText(row, std::to_string(rank), 30, engine::Point(0.5f, 0.5f), at);
    } else {
        arenaui::addText(row, lang("未上榜"), 16, engine::Point(0.5f, 0.5f), at);
    }
}

} // namespace

ArenaRank* ArenaRank::create()
{
    return engine::createWithInit<ArenaRank>();
}

// Gives an empty string for a type outside 1 to 3, which updataReward() relies on to leave out the
// colon.
std::string ArenaRank::tabName(int type)
{
    static const char* const names[] = {"本国排名", "世界排名", "国家排名"};
    return type >= 1 && type <= 3 ? lang(names[type - 1]) : "";
}

// Names the user data entry that holds the week of the last claimed reward, one per ranking, so
// claiming in one tab does not mark the others. An unknown type has no entry and gives an empty
// key.
std::string ArenaRank::claimKey(int type)
{
    static const char* const keys[] = {"ArenaHomeRankRewardCycle", "ArenaWorldRankRewardCycle",
                                       "ArenaCountryRankRewardCycle"};
    return type >= 1 && type <= 3 ? keys[type - 1] : "";
}

ArenaRank::ArenaRank()
    : WidgetLayer("ArenaRank")
{
    m_layoutFile = "qvn_arena_rank.json";
    m_modal = true;
}

bool ArenaRank::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    setContentSize(engine::Size(960, 640));
    ArenaManager* arena = ArenaManager::getInstance();
    for (int type = 1; type <= 3; ++type) {
        arenaui::setTitle(m_rootWidget, kTabs[type - 1], tabName(type));
        if (engine::ui::Widget* tab = m_rootWidget->seekWidgetByName(kTabs[type - 1])) {
            // onTab() reads this tag as the list type to request.
            tab->setTag(type);
        }
        arenaui::onPress(m_rootWidget, kTabs[type - 1], true, this,
                                              toucheventselector(ArenaRank::onTab));
    }
    arenaui::onPress(m_rootWidget, "btn_close", true, this, toucheventselector(ArenaRank::onClose));
    arenaui::onPress(m_rootWidget, "btn_receive", true, this,
                                          toucheventselector(ArenaRank::onReceive));
    arenaui::setText(m_rootWidget, "lab_date", arena->getArenaDate("", false));
    arenaui::setText(m_rootWidget, "lab_count_down", arena->getOpenSurplusTime());
    if (engine::ui::Widget* reward = m_rootWidget->seekWidgetByName("img_home_icon")) {
        reward->setVisible(false);
    }
    if (engine::ui::Widget* area = m_rootWidget->seekWidgetByName("panel_tab_size")) {
        m_table = engine::TableView::create(this, area->getSize());
        m_table->setDirection(engine::kScrollViewDirectionVertical);
        m_table->setDelegate(this);
        m_table->setPosition(area->getPosition());
        // The table is added beside the placeholder panel, not inside it, because it takes over
        // the panel's position, which is measured in that same parent.
        area->getParent()->addChild(m_table);
    }
    // Registered before the first list is requested below, so that an answer cannot arrive
    // unheard.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { updataUI(object); }, "EVENT_ARENA_RANK_UPDATA", nullptr);
    arena->getArenaRankData(1);
    m_rankType = 0;
    if (auto* home = arenaui::button(m_rootWidget, "btn_home")) {
        // Marked by hand, since highlightTab() would find no tab for type 0. The mark shows which
        // list was requested until the update event sets the real type.
        home->setBrightStyle(engine::ui::BRIGHT_HIGHLIGHT);
    }
    return true;
}

void ArenaRank::onExit()
{
    // The observer captures this and would otherwise be called after the screen is gone.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    WidgetLayer::onExit();
}

// The event's text decides the list type; an object that is not a String gives 0, which highlights
// no tab and leaves the tab name empty. m_rankType has to be set first because all the steps below
// read it.
void ArenaRank::updataUI(engine::Ref* object)
{
    auto* text = dynamic_cast<engine::String*>(object);
    m_rankType = text ? std::atoi(text->getCString()) : 0;
    ArenaManager* arena = ArenaManager::getInstance();
    ArenaRankData* me = arena->getMeRankData();
    if (auto* flag = dynamic_cast<engine::ui::ImageView*>(m_rootWidget->seekWidgetByName("img_country_icon"))) {
        if (me && !me->getIcon().empty()) {
            flag->loadTexture(me->getIcon());
        }
    }
    highlightTab();
    arenaui::setText(m_rootWidget, "lab_date", arena->getArenaDate(tabName(m_rankType), false));
    placeDate();
    updataMeRank();
    updataReward();
    if (m_table) {
        // Comes last so that the cells are built with the new type, on which the layout of each
        // row depends.
        m_table->reloadData();
    }
}

void ArenaRank::highlightTab()
{
    for (int type = 1; type <= 3; ++type) {
        if (auto* tab = arenaui::button(m_rootWidget, kTabs[type - 1])) {
            tab->setBrightStyle(type == m_rankType ? engine::ui::BRIGHT_HIGHLIGHT : engine::ui::BRIGHT_NORMAL);
        }
    }
}

// Shows the time left only for a ranking whose match is open: type 1 follows the promotion match,
// the others the world match. With neither open, both labels keep their present state.
void ArenaRank::placeDate()
{
    ArenaManager* arena = ArenaManager::getInstance();
    if (!arena->isOpenPromition() && !arena->isOpenWorld()) {
        return;
    }
    const bool running = m_rankType == 1 ? arena->isOpenPromition() : arena->isOpenWorld();
    if (engine::ui::Widget* countDown = m_rootWidget->seekWidgetByName("lab_count_down")) {
        countDown->setVisible(running);
    }
    if (engine::ui::Widget* date = m_rootWidget->seekWidgetByName("lab_date")) {
        // The date sits higher, at 160, when the count-down is shown with it, and at 135 when it
        // stands alone.
        date->setPositionY(running ? 160 : 135);
    }
}

// A negative index means the player's own data, other values a row of the current list. The result
// is a node in every case, empty when there is no data or the index is past the end, so callers
// can place and add it without a check.
engine::Node* ArenaRank::createItem(int index)
{
    ArenaManager* arena = ArenaManager::getInstance();
    engine::Array* rows = arena->getArenaRankData();
    ArenaRankData* data = index < 0 ? arena->getMeRankData()
                                    : (rows && index < static_cast<int>(rows->count())
                                           ? static_cast<ArenaRankData*>(rows->objectAtIndex(index))
                                           : nullptr);
    engine::Node* row = engine::Node::create();
    // Centres the content in a table cell 610 wide; updataMeRank() replaces this position for the
    // own row.
    row->setPosition(engine::Point(305, 35));
    if (!data) {
        return row;
    }
    engine::Scale9Sprite* background = pictureScale9("ui_arena_bg_4.png");
    background->setPreferredSize(engine::Size(610, 65));
    row->addChild(background);
    addSprite(row, data->getIcon(), engine::Point(-140, 0), 0);
    addRank(row, data->getRank());
    const engine::Point left(0, 0.5f);
    // Type 3 ranks countries, so a row has one larger name in the middle. The other types have the
    // player's name above and the fighting power below.
    if (m_rankType == 3) {
        arenaui::addText(row, data->getName(), 26, left, engine::Point(-115, 0));
    } else {
        arenaui::addText(row, data->getName(), 20, left, engine::Point(-115, 14));
        engine::LabelTTF* power = arenaui::addText(row, lang("战斗力") + ":", 20, left, engine::Point(-115, -14));
        // Places the number 3 behind the measured label, which starts at -115: a label 90 wide
        // ends at -25 and the number starts at -22.
        arenaui::addText(row, std::to_string(data->getFightNum()), 20, left,
                 engine::Point(power->getContentSize().width - 112, -14));
    }
    const engine::Point right(1, 0.5f);
    engine::LabelTTF* score = arenaui::addText(row, std::to_string(data->getScore()), 22, right, engine::Point(280, 0));
    // Score and caption are aligned to the right, so the score is measured first and the caption
    // ends 5 before it. A score 60 wide covers 220 to 280, and the caption ends at 215.
    arenaui::addText(row, "SCORE:", 22, right, engine::Point(280 - score->getContentSize().width - 5, 0));
    return row;
}

// Builds the own row anew each time, since its layout changes with the type. The old row is
// removed first, or rows would pile up at the same place.
void ArenaRank::updataMeRank()
{
    if (m_meRow) {
        m_meRow->removeFromParent();
    }
    m_meRow = createItem(-1);
    m_meRow->setPosition(engine::Point(483, 105));
    addChild(m_meRow, 1);
}

void ArenaRank::updataReward()
{
    auto* panel = dynamic_cast<engine::ui::ImageView*>(m_rootWidget->seekWidgetByName("img_home_icon"));
    if (!panel) {
        return;
    }
    ArenaManager* arena = ArenaManager::getInstance();
    // No rewards means nothing to claim, so the whole panel is hidden and its contents are left
    // unfilled.
    if (arena->getRewardList().empty()) {
        panel->setVisible(false);
        return;
    }
    ArenaRankData* last = arena->getMeLastRankData();
    if (last && !last->getIcon().empty()) {
        panel->loadTexture(last->getIcon());
    }
    arenaui::setText(m_rootWidget, "lab_old_date", arena->getArenaDate("", true));
    const std::string tab = tabName(m_rankType);
    // Without data for the last period the rank is shown as 0; for type 0 the number stands
    // without a name or colon.
    arenaui::setText(m_rootWidget, "lab_home_rank",
                     tab + (tab.empty() ? "" : ":") + std::to_string(last ? last->getRank() : 0));
    if (engine::ui::Button* receive = arenaui::button(m_rootWidget, "btn_receive")) {
        UserData* save = DataManager::shareDataManager()->getUserData();
        const std::string key = claimKey(m_rankType);
        // A reward is claimed when the stored week equals the last week's index. With 12 stored,
        // the button is locked while that index is 12 and opens again when it becomes 13. An empty
        // key counts as not claimed.
        const bool claimed = !key.empty() && save->getIntForKey(key, 0) == arena->getWeekIdxLast();
        receive->setTitleText(lang(claimed ? "已领取" : "领取奖励"));
        receive->setTouchEnabled(!claimed);
        receive->setBrightStyle(claimed ? engine::ui::BRIGHT_HIGHLIGHT : engine::ui::BRIGHT_NORMAL);
    }
    panel->setVisible(true);
}

engine::Size ArenaRank::cellSizeForTable(engine::TableView*)
{
    // Three higher than the 65 of the row background, which leaves a narrow gap between rows.
    return engine::Size(610, 68);
}

unsigned int ArenaRank::numberOfCellsInTableView(engine::TableView*)
{
    engine::Array* rows = ArenaManager::getInstance()->getArenaRankData();
    return rows ? rows->count() : 0;
}

engine::TableViewCell* ArenaRank::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
    }
    // A reused cell still holds its former row, so it is emptied before the new one is added.
    cell->removeAllChildren();
    // The list is turned round: with 10 rows, cell 0 shows row 9 and cell 9 shows row 0. The index
    // stays within the list as long as idx is below the number of cells.
    cell->addChild(createItem(static_cast<int>(numberOfCellsInTableView(table)) - 1 - static_cast<int>(idx)));
    return cell;
}

void ArenaRank::onTab(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (!pressed(type, "close.mp3")) {
        return;
    }
    const int tab = static_cast<engine::Node*>(sender)->getTag();
    // A click on the list already shown requests nothing. m_rankType is not changed here; it
    // follows the update event, so it names the list on display and not the one last clicked.
    if (tab != m_rankType) {
        ArenaManager::getInstance()->getArenaRankData(tab);
    }
}

void ArenaRank::onReceive(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!pressed(type, "close.mp3")) {
        return;
    }
    // The claim screen has to exist before it can be told which ranking the reward belongs to. If
    // it does not open as an ArenaReceive, the type is not passed on.
    if (auto* claim = screenOf<ArenaReceive>(UIManager::shareManager()->showUIById(ArenaReceive::kUiId, nullptr))) {
        claim->setRankType(m_rankType);
    }
}

void ArenaRank::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
