/*
 * Extends the tower leaderboard with a list of seasons at its side. The layer is data source and
 * delegate of that list, so each table callback compares the table and passes others on to
 * TowerRankingLayer. selectSeason() is where a choice from a row, the current season button or
 * enterBoard() ends up: it stores m_season, from which requestBoard() derives the board id. That
 * id is kept to match answers with the season on show.
 */
#include "game/modes/towers/screens/SeasonRankingLayer.h"

#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/SeasonData.h"
#include "game/modes/towers/records/SeasonKeyData.h"
#include "game/ui/views/VZTableView.h"

namespace {

const engine::Size kSeasonRow(130, 40);
const long long kDay = 86400;

} // namespace

SeasonRankingLayer* SeasonRankingLayer::create()
{
    return engine::createWithInit<SeasonRankingLayer>();
}

SeasonRankingLayer::SeasonRankingLayer()
{
    VZLeakUtils::share()->addClass("SeasonRankingLayer");
}

SeasonRankingLayer::~SeasonRankingLayer()
{
    VZLeakUtils::share()->removeClass("SeasonRankingLayer");
}

bool SeasonRankingLayer::init()
{
    // Set before the base init, because enterBoard() reads it and has to find the right season if
    // the base opens the board from there.
    m_packageSeason = SeasonData::getPackageSeason();
    if (!TowerRankingLayer::init()) {
        return false;
    }
    m_seasonList = VZTableView::create();
    m_seasonList->setType(kTableViewVertical);
    m_seasonList->setViewSize(engine::Size(130, 345));
    m_seasonList->setDataSource(this);
    m_seasonList->setDelegate(this);
    m_seasonList->setTag(kSeasonListTag);
    m_seasonList->setPosition(660, 131);
    addChild(m_seasonList, 10);
    engine::ControlButton* current = addButton("endless/UI_endless_BTN24.png", "endless/UI_endless_BTN25.png",
                                               engine::Size(125, 56), engine::Point(725, 75), "click.mp3", this);
    current->addTargetWithActionForControlEvents(this, cccontrol_selector(SeasonRankingLayer::onCurrentSeason),
                                                 engine::ControlEventTouchUpInside);
    engine::LabelTTF* caption = engine::LabelTTF::create(VZLanguage::share()->getString("当前赛季"), "Arial", 20);
    caption->setPosition(62.5f, 28);
    current->addChild(caption);
    m_seasonList->reloadData(true, false);
    return true;
}

void SeasonRankingLayer::enterBoard()
{
    selectSeason(m_packageSeason);
}

int SeasonRankingLayer::numOfCellItem(VZTableView* table)
{
    if (table != m_seasonList) {
        return TowerRankingLayer::numOfCellItem(table);
    }
    // One row per season up to the current one; a negative season number gives an empty list.
    return std::max(0, SeasonKeyData::sharedManager()->getCurrentSeason());
}

engine::Size SeasonRankingLayer::sizeOfCellItem(VZTableView* table)
{
    return table == m_seasonList ? kSeasonRow : TowerRankingLayer::sizeOfCellItem(table);
}

engine::Node* SeasonRankingLayer::nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index)
{
    if (table != m_seasonList) {
        return TowerRankingLayer::nodeOfCellItemAtIndex(table, node, index);
    }
    // Rows count from 0 and seasons from 1, so row 0 stands for season 1.
    const int season = index + 1;
    if (node) {
        return node;
    }
    node = engine::Node::create();
    node->setContentSize(kSeasonRow);
    engine::ControlButton* button = addButton("season/UI_endless_BG18.png", "season/UI_endless_BG18.png",
                                              engine::Size(125, 38), engine::Point(65, 20), "select.mp3", node);
    // The disabled state doubles as the mark of the chosen season: its button gets this other
    // picture and cannot be pressed again.
    button->setBackgroundImageForState("season/UI_endless_BG19.png", engine::ControlStateDisabled);
    // The tag carries the season number; onSeason(), getSeasonButton() and refreshSeasonButtons()
    // rely on it.
    button->setTag(season);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(SeasonRankingLayer::onSeason),
                                                engine::ControlEventTouchUpInside);
    engine::LabelTTF* caption = engine::LabelTTF::create(
        VZLanguage::share()->getString("赛季") + std::to_string(season), "Arial", 24);
    caption->setPosition(62.5f, 19);
    button->addChild(caption);
    button->setEnabled(season != m_season);
    m_seasonButtons.push_back(button);
    return node;
}

// Returns null for a season whose row has not been built, so callers have to check.
engine::ControlButton* SeasonRankingLayer::getSeasonButton(int season) const
{
    for (engine::ControlButton* button : m_seasonButtons) {
        if (button->getTag() == season) {
            return button;
        }
    }
    return nullptr;
}

void SeasonRankingLayer::refreshSeasonButtons()
{
    for (engine::ControlButton* button : m_seasonButtons) {
        button->setEnabled(button->getTag() != m_season);
    }
}

void SeasonRankingLayer::selectSeason(int season)
{
    // Choosing the season already on show changes nothing and asks for no new board.
    if (season == m_season) {
        return;
    }
    m_season = season;
    const bool package = season == m_packageSeason;
    // The friends and country tabs are offered only for the package season. Every change of season
    // goes back to the world list, so no hidden tab stays selected.
    getTab(kFriends)->setVisible(package);
    getTab(kCountry)->setVisible(package);
    refreshSeasonButtons();
    setListClass(kWorld);
}

void SeasonRankingLayer::onSeason(engine::Ref* sender, engine::ControlEvent)
{
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        selectSeason(button->getTag());
    }
}

void SeasonRankingLayer::onCurrentSeason(engine::Ref*, engine::ControlEvent)
{
    selectSeason(m_packageSeason);
}

// m_season must be set before this runs, as the board id is looked up from it.
void SeasonRankingLayer::requestBoard()
{
    const EndlessTable* table = getEndlessTable(6);
    m_boardId = table->getEndlessScoreBid(m_season)->getString();
    InterfaceManager::getRankingData(m_boardId, getListClass(), table->boardPeriod, 0);
}

// Compares the answer's board id with the last one requested, so a late answer for a season since
// left is not taken for the current one.
bool SeasonRankingLayer::isOwnBoard(engine::Dictionary* answer) const
{
    return answer->valueForKey("b_id")->getString() == m_boardId;
}

bool SeasonRankingLayer::takeMyRank(engine::Dictionary* own)
{
    // An answer without NumId means no rank, which is kept apart from a real number by kNoRank.
    m_myRank = own->objectForKey("NumId") ? own->valueForKey("NumId")->intValue() : kNoRank;
    return true;
}

engine::Color3B SeasonRankingLayer::nameColour(bool own) const
{
    return own ? engine::Color3B::WHITE : engine::Color3B(108, 184, 219);
}

// Shows whole days from one day up and hours with minutes below that: 200000 seconds left give 2
// days, 5000 give 01:23. Seconds are cut off, so the last minute reads 00:00. A negative season id
// or an end already reached blanks the text.
void SeasonRankingLayer::UpdateGameResultTime()
{
    const SeasonDataItem now = SeasonData::getItemNow();
    const long long left = now.endTime - DataManager::shareDataManager()->getServerSeconds();
    VZLanguage* language = VZLanguage::share();
    if (now.id < 0 || left <= 0) {
        setCountdownText("  ");
    } else if (left >= kDay) {
        setCountdownText(formatNumbers(language->getString("距离赛季结算还有%d天"), static_cast<int>(left / kDay), 0));
    } else {
        setCountdownText(formatNumbers(language->getString("距离赛季结算还有%02d:%02d"), static_cast<int>(left / 3600),
                                       static_cast<int>(left % 3600 / 60)));
    }
}
