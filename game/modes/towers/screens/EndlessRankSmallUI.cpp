/*
 * Shows the player's own leaderboard row for one tower mode, fetched anew on every entry.
 * onEnter() registers for the host's answers and then sends the request; the answer comes back as
 * a notification to eventRankingDataCallBack(), which keeps only what matches m_boardId and fills
 * the labels. The mode's table entry supplies the board's class and period as well as the screen a
 * touch opens. The loading animation runs from the request until a row has been shown.
 */
#include "game/modes/towers/screens/EndlessRankSmallUI.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Button.h"
#include "game/common/JsonCodec.h"
#include "game/common/Log.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/SeasonScore.h"
#include "game/modes/towers/records/TowerBoardAnswer.h"
#include "game/ui/animation/ArmatureDataExt.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

// The first two names are answers this panel listens for; the third is what it posts once a row is
// on screen.
const char* const kRankingData = "INT_RANKING_DATA";
const char* const kRankingEndModeData = "INT_RANKING_END_MODE_DATA";
const char* const kRankShown = "EVENT_SEASON_AWARD_DATA";

} // namespace

EndlessRankSmallUI* EndlessRankSmallUI::create(int mode)
{
    // Built by hand because initWithMode() needs an argument. A panel that fails is deleted at
    // once, and only a good one is handed to the autorelease pool.
    auto* panel = new EndlessRankSmallUI();
    if (panel->initWithMode(mode)) {
        panel->autorelease();
        return panel;
    }
    delete panel;
    return nullptr;
}

EndlessRankSmallUI::EndlessRankSmallUI()
    : WidgetLayer("EndlessRankSmallUI")
{
    m_layoutFile = "endless_rank_small.json";
}

EndlessRankSmallUI::~EndlessRankSmallUI()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Null when initWithMode() failed before addLoading(), as the destructor also runs for such a
    // panel.
    if (m_loadingData) {
        m_loadingData->unload();
        delete m_loadingData;
    }
}

bool EndlessRankSmallUI::initWithMode(int mode)
{
    // The table is looked up first, since later methods use m_table unchecked; a mode without one
    // gets no panel.
    m_table = getEndlessTable(mode);
    if (!m_table || !WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    m_mode = mode;
    setContentSize(m_rootWidget->getSize());
    // The layout's own area and the button added below lead to the same handler.
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "lay_rank_detail", false, this,
                                          toucheventselector(EndlessRankSmallUI::onClickDetail));
    addDetailButton();
    addLoading();
    return true;
}

// A bigger, invisible touch area over the panel.
void EndlessRankSmallUI::addDetailButton()
{
    engine::ui::Button* button = engine::ui::Button::create();
    button->loadTextures("common/ui_common_BTN07.png", "common/ui_common_BTN08.png", "common/ui_common_BTN08.png");
    button->setTouchEnabled(true);
    button->setEnabled(true);
    button->setPosition(engine::Point(120, 125));
    button->setScaleX(1.5f);
    button->setScaleY(2.5f);
    button->setVisible(false);
    button->setName("btn_rank_detail");
    button->addTouchEventListener(this, toucheventselector(EndlessRankSmallUI::onClickDetail));
    m_rootWidget->addChild(button, 1);
}

void EndlessRankSmallUI::addLoading()
{
    m_loadingData = new ArmatureDataExt("tvrank.ExportJson", "tvrank", "tvrank0.png");
    m_loading = m_loadingData->load();
    // The animation is optional: without it the panel still works, and each use of m_loading tests
    // for null.
    if (!m_loading) {
        Log::sharedLog()->logInfo(1, "EndlessRankSmallUI: no loading animation");
        return;
    }
    m_loading->setPosition(113, 132);
    m_loading->getAnimation()->playWithIndex(0);
    // Plays from the start but stays hidden until updateDataRank() sends a request.
    m_loading->setVisible(false);
    m_rootWidget->addChild(m_loading, 10);
}

void EndlessRankSmallUI::onEnter()
{
    WidgetLayer::onEnter();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // Observers are added before the request goes out, so an answer posted during the call is not
    // missed. Both names share one handler.
    centre->addObserver(this, callfuncO_selector(EndlessRankSmallUI::eventRankingDataCallBack), kRankingData, nullptr);
    centre->addObserver(this, callfuncO_selector(EndlessRankSmallUI::eventRankingDataCallBack), kRankingEndModeData,
                        nullptr);
    updateDataRank();
}

void EndlessRankSmallUI::onExit()
{
    // Matches the registration in onEnter(), so entering again does not register the panel twice.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    WidgetLayer::onExit();
}

void EndlessRankSmallUI::updateDataRank()
{
    // Kept in a member because the answer arrives later and is compared with this id.
    m_boardId = m_table->getEndlessScoreBid(-1)->getString();
    Log::sharedLog()->logInfo(3, "EndlessRankSmallUI::updateDataRank() ---> InterfaceManager::getRankingData(%s,%d,%d,%d)",
                              m_boardId.c_str(), m_table->boardClass, m_table->boardPeriod, 0);
    InterfaceManager::getRankingData(m_boardId, m_table->boardClass, m_table->boardPeriod, 0);
    if (m_loading) {
        m_loading->setVisible(true);
    }
}

void EndlessRankSmallUI::onClickDetail(engine::Ref*, engine::ui::TouchEventType type)
{
    if (arenaui::pressed(type, "click.mp3")) {
        UIManager::shareManager()->showUIById(m_table->rankUiId, nullptr);
    }
}

void EndlessRankSmallUI::eventRankingDataCallBack(engine::Ref* object)
{
    std::string ownRow;
    // An answer that does not fit this board or does not parse leaves the labels and the loading
    // animation untouched, so a later matching one can still be shown.
    if (!towerBoardOwnRow(object, m_boardId, *m_table, "EndlessRankSmallUI", ownRow) || !showOwnRow(ownRow)) {
        return;
    }
    engine::NotificationCenter::getInstance()->postNotification(kRankShown);
    if (m_loading) {
        m_loading->setVisible(false);
    }
}

bool EndlessRankSmallUI::showOwnRow(const std::string& ownRow)
{
    if (!JsonCodec::parsesAs(ownRow, true)) {
        return false;
    }
    engine::Dictionary* own = JsonCodec::JSONObjectWithString(ownRow);
    SeasonScore score;
    // All checks come before the first label is set, so a bad row never leaves the panel half
    // updated. The single "Score" value yields both the floor and the score.
    if (!own->objectForKey("NumId") || !own->objectForKey("Score") ||
        !score.initFromServer(own->valueForKey("Score"), false)) {
        return false;
    }
    arenaui::setText(m_rootWidget, "txt_rank", std::to_string(own->valueForKey("NumId")->intValue()));
    arenaui::setText(m_rootWidget, "txt_floor_num", std::to_string(score.getFloorID()));
    arenaui::setText(m_rootWidget, "txt_score", std::to_string(score.getScore()));
    return true;
}
