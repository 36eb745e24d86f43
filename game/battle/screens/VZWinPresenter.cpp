/*
 * Settles a won battle: pays the mission's reward into the user data, lists the drops in a one-row
 * grid and acts on the three buttons. initWithView has to run first, as it hooks up the buttons;
 * then initData, or initBluetoothData on a co-op client, fills the screen. Both run showReward,
 * createGrid and showDrops in that order, and the grid reads its cells back from m_arrayItems
 * through the data source methods. Replay and next mission end in playAgain, while quitting ends
 * in leave, at once or after an ad has closed.
 */
#include "game/battle/screens/VZWinPresenter.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/base/Dictionary.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/ext/ControlButton.h"
#include "engine/widgets/Label.h"
#include "game/battle/CoopHooks.h"
#include "game/battle/screens/VZItemDataView.h"
#include "game/battle/VZResultManager.h"
#include "game/battle/screens/VZWinView.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/CityHooks.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/heroes/ItemStarHelpers.h"
#include "game/data/ShopHooks.h"
#include "game/data/hub/UserData.h"
#include "game/data/missions/VZMissionChapterItemData.h"
#include "game/data/missions/VZMissionChaptersData.h"
#include "game/data/missions/VZMissionRewardData.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZGridView.h"

#include <algorithm>

namespace {

const int kCoins = 1;
const int kDiamonds = 2;
const int kVictoryScene = 3;
const int kOskraUi = 504;
const char* const kOskraFinish = "EVENT_OSKRA_AD_FINISH";
const float kCellSide = 80;

// True when the battle is a co-op one and this device hosts it, so the caller has to bring the
// other device along.
bool coopHost()
{
    return BattleHooks::shared().isBlueFight() && InterfaceManager::isConnectHost();
}

void setLabel(engine::ui::Label* label, const std::string& text)
{
    if (label) {
        label->setText(text);
    }
}

// The battle's drops reach the save, then the current mission plays (again), on both devices
// in co-op.
void playAgain()
{
    // Collected before the branch, because the co-op path returns early and would otherwise skip
    // it.
    VZResultManager::shareManager()->pickupDropItems();
    if (coopHost()) {
        CoopHooks::shared().hostGame();
        return;
    }
    AppHooks::shared().setGameStatus(kGameSceneStatusMission);
}

// Builds a colon-separated list: 12 and then 7 give "12:7". The colon is put in just before a
// value that follows another, so the text has none at either end.
void joinText(std::string& text, int value)
{
    if (!text.empty()) {
        text += ":";
    }
    text += std::to_string(value);
}

// An unknown item id or a missing frame leaves the sprite with the picture it had.
void showItemIcon(engine::Sprite* sprite, int itemId)
{
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId);
    engine::SpriteFrame* frame =
        item ? engine::SpriteFrameCache::getInstance()->spriteFrameByName(item->getIcon()) : nullptr;
    if (frame) {
        sprite->setDisplayFrame(frame);
    }
}

} // namespace

VZWinPresenter* VZWinPresenter::create(VZWinView* view)
{
    auto* presenter = new VZWinPresenter();
    // A plain pointer without a retain: the view retains its presenter, and a retain in return
    // would keep both alive for good.
    presenter->m_view = view;
    // The caller has to retain the result to keep it, as VZWinView::init does.
    presenter->autorelease();
    return presenter;
}

VZWinPresenter::VZWinPresenter()
{
    VZLeakUtils::share()->addClass("VZWinPresenter");
}

VZWinPresenter::~VZWinPresenter()
{
    // initWithView registered this object for the ad notification, so it must be taken off before
    // its memory goes.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Gives up the hold that showDrops took on the list.
    if (m_arrayItems) {
        m_arrayItems->release();
    }
    VZLeakUtils::share()->removeClass("VZWinPresenter");
}

void VZWinPresenter::tick(float) {}

bool VZWinPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void VZWinPresenter::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}
void VZWinPresenter::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}
void VZWinPresenter::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

// One column for each drop, so the grid has no cells until showDrops has stored a list.
int VZWinPresenter::numOfColumn(VZGridView*)
{
    return m_arrayItems ? static_cast<int>(m_arrayItems->count()) : 0;
}

int VZWinPresenter::numOfRow(VZGridView*)
{
    return 1;
}

engine::Size VZWinPresenter::sizeOfGridItem(VZGridView*)
{
    return engine::Size(kCellSide, kCellSide);
}

// Reuses the node the grid hands in when it is an item cell and creates one otherwise. A reused
// cell still carries its last drop, so visibility, scale, icon and number are set afresh.
engine::Node* VZWinPresenter::nodeOfGridViewAtIndex(VZGridView*, engine::Node* node, int index)
{
    auto* cell = dynamic_cast<VZItemDataView*>(node);
    if (!cell) {
        cell = VZItemDataView::create();
    }
    cell->setContentSize(engine::Size(0, 0));
    const bool dropped = m_arrayItems && index < static_cast<int>(m_arrayItems->count());
    // Set in both directions, since a reused cell may have been hidden before. An index past the
    // list gives a hidden cell, not null.
    cell->setVisible(dropped);
    cell->setScale(1);
    if (!dropped) {
        return cell;
    }
    // The cast is unchecked, so a list given to showDrops must hold BackPackItemData objects.
    auto* drop = static_cast<BackPackItemData*>(m_arrayItems->objectAtIndex(index));
    showItemIcon(cell->getSprItem(), drop->getItemID());
    cell->getSprBg()->setDisplayFrame(createSpriteByFileName("ui_js_di.png")->displayFrame());
    cell->getLabNum()->setString(std::to_string(drop->getItemNum()));
    cell->getLabNum()->enableStroke(engine::Color3B(0, 0, 0), 1);
    addItemStar(drop->getItemID(), cell->getSprItem());
    return cell;
}

void VZWinPresenter::touchItemAtIndex(VZGridView*, engine::Node*, int) {}

void VZWinPresenter::initWithView(VZWinView* view)
{
    m_view = view;
    onRelease(view->getContBtnQuit(), this, cccontrol_selector(VZWinPresenter::onConQuit));
    onRelease(view->getContBtnAgain(), this, cccontrol_selector(VZWinPresenter::onContAgain));
    onRelease(view->getContBtnNextMission(), this, cccontrol_selector(VZWinPresenter::onConNextMission));
    // The ad screen opened by onConQuit reports its end through this notification, which then
    // completes the quit.
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(VZWinPresenter::onOskraAdClose), kOskraFinish, nullptr);
    CityHooks::shared().judgeGuide(kVictoryScene);
    engine::SimpleAudioEngine::getInstance()->playEffect("win.mp3");
}

void VZWinPresenter::initData()
{
    // setFirstPass has to be called before this; any value other than zero counts as a first pass.
    showReward(m_firstPass != 0);
    createGrid();
    sortBackPackData();
}

void VZWinPresenter::initBluetoothData(engine::Array* drops)
{
    m_view->getContBtnQuit()->setVisible(false);
    m_view->getContBtnAgain()->setVisible(false);
    m_view->getContBtnNextMission()->setVisible(false);
    // Passing false withholds the diamonds and hides their label, whatever setFirstPass was given.
    showReward(false);
    createGrid();
    sortBluetoothPackData(drops);
}

// Adds to the user data on each call, so it is meant to run once for a win.
void VZWinPresenter::showReward(bool firstPass)
{
    DataManager* data = DataManager::shareDataManager();
    VZMissionRewardData* reward = VZMissionRewardData::create();
    // The reward is looked up by the current mission, so this must come before nextMission moves
    // that on.
    reward->initWitID(data->getCurrentMission(-1));
    setLabel(m_view->getLabExp(), "+" + std::to_string(reward->getExp()));
    setLabel(m_view->getLabCopper(), "+" + std::to_string(reward->getCopper()));
    setLabel(m_view->getLabDiamond(), "+" + std::to_string(reward->getDiamond()));
    UserData* save = data->getUserData();
    save->addExp(reward->getExp());
    save->addVirNumber(kCoins, reward->getCopper(), true);
    if (firstPass) {
        save->addVirNumber(kDiamonds, reward->getDiamond(), true);
    }
    m_view->getSprDiamond()->setVisible(firstPass);
    m_view->getLabDiamond()->setVisible(firstPass);
}

void VZWinPresenter::createGrid()
{
    // Keeps to one grid if called again; showDrops can then fill it with another list.
    if (m_gridView) {
        return;
    }
    m_gridView = VZGridView::create();
    m_gridView->setDataSource(this);
    m_gridView->setDelegate(this);
    m_gridView->setItemPartner(engine::Node::create());
    // The scroll window owns the grid as its child; m_gridView is a plain pointer to it.
    m_view->getScrollviewItems()->addChild(m_gridView);
}

// Passes the drops on as two parallel lists: item 101 three times and item 205 once give ids
// "101:205" and counts "3:1". Both are built in one loop, so the same place in each belongs to the
// same drop.
void VZWinPresenter::sortBackPackData()
{
    engine::Dictionary* drops = BattleHooks::shared().battleDrops();
    std::string ids;
    std::string counts;
    // With no drops dictionary an empty one stands in, so the loop does nothing and both texts
    // stay empty.
    for (const auto& element : drops ? *drops : *engine::Dictionary::create()) {
        if (auto* drop = dynamic_cast<BackPackItemData*>(element.getObject())) {
            joinText(ids, drop->getItemID());
            joinText(counts, drop->getItemNum());
        }
    }
    CoopHooks::shared().setGameDrop(ids, counts);
    // The sorting affects the grid here; the texts above keep the dictionary's own order.
    showDrops(DataManager::shareDataManager()->sortItems(drops));
}

void VZWinPresenter::sortBluetoothPackData(engine::Array* drops)
{
    showDrops(drops ? drops : engine::Array::create());
}

// One row of cells, centred in the window when it is smaller than the window.
void VZWinPresenter::showDrops(engine::Array* drops)
{
    // Stored before the reload, because the grid asks this object for its columns and cells.
    engine::assignRetained(m_arrayItems, drops);
    m_gridView->reloadData(true, false);
    m_gridView->setPosition(engine::Point(0, 0));
    engine::ScrollView* window = m_view->getScrollviewItems();
    const engine::Size view = m_view->getSclSize();
    const engine::Size grid = m_gridView->getContentSize();
    float height = grid.height;
    // A window 100 high with a grid of 80 puts the grid at y 10 and makes the content 100 high. A
    // grid of 120 stays at 0 and keeps its own height.
    if (view.height > grid.height) {
        m_gridView->setPositionY((view.height - grid.height) / 2);
        height = view.height;
    }
    if (grid.width < view.width) {
        // Moves the window itself, not the grid inside it: a grid 240 wide in a window of 400
        // shifts the window right by 80.
        window->setPositionX(window->getPositionX() + (view.width - grid.width) / 2);
    }
    window->setContentSize(engine::Size(grid.width, height));
    // Lines up the top edges: content 120 high in a window of 100 gets the offset -20, and content
    // as high as the window gets 0.
    window->setContentOffset(engine::Point(0, view.height - height));
}

void VZWinPresenter::onEnter()
{
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

void VZWinPresenter::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void VZWinPresenter::onConQuit(engine::Ref*, engine::ControlEvent)
{
    // Without an ad to show the quit happens at once. Otherwise the ad screen opens and leave
    // waits for onOskraAdClose.
    if (!AppHooks::shared().checkToShowAd()) {
        leave();
        return;
    }
    Log::sharedLog()->logInfo(3, "Mission win view show Oskra ad       -1");
    UIManager::shareManager()->showUIById(kOskraUi, nullptr);
    ShopHooks::shared().setOskraAdData(1);
    Log::sharedLog()->logInfo(3, "Mission win view show Oskra ad       -2");
}

void VZWinPresenter::onOskraAdClose(engine::Ref*)
{
    Log::sharedLog()->logInfo(3, "Mission win view show Oskra ad   finish     -1");
    AppHooks::shared().resetAdTime();
    leave();
    Log::sharedLog()->logInfo(3, "Mission win view show Oskra ad   finish     -2");
}

void VZWinPresenter::leave()
{
    VZResultManager::shareManager()->returnMainCity();
    DataManager* data = DataManager::shareDataManager();
    // The fighting number goes up on quitting, not on replay or next mission, which do not come
    // through here.
    data->setFightingNumber(data->getFightingNumber() + 1);
    if (coopHost()) {
        BattleHooks::shared().enterMainCity();
    }
}

void VZWinPresenter::onContAgain(engine::Ref*, engine::ControlEvent)
{
    playAgain();
}

void VZWinPresenter::onConNextMission(engine::Ref*, engine::ControlEvent)
{
    // The mission must be moved on first, since playAgain starts whichever one is current.
    nextMission();
    playAgain();
}

// With chapters A (1, 2) and B (3), A/1 leads to A/2 and A/2 to B/3, while B/3 stays where it is.
// A current mission found in no chapter leads to A/1.
void VZWinPresenter::nextMission()
{
    DataManager* data = DataManager::shareDataManager();
    engine::Array* chapters = VZMissionChaptersData::create(-1)->getArrayChapters();
    // Without chapters nothing changes, so the next-mission button replays the current one.
    if (!chapters || chapters->count() == 0) {
        return;
    }
    const std::string chapterId = data->getCurrentChapter(-1);
    const std::string missionId = data->getCurrentMission(-1);
    auto* first = static_cast<VZMissionChapterItemData*>(chapters->objectAtIndex(0));
    std::string nextChapter = first->getID();
    // The fallback for a position the loop does not find. If the first chapter is empty, the
    // mission id is kept.
    std::string next = first->getMissions().empty() ? missionId : first->getMissions().front();
    for (unsigned int i = 0; i < chapters->count(); ++i) {
        auto* chapter = static_cast<VZMissionChapterItemData*>(chapters->objectAtIndex(i));
        // Held in a local so that the search result and both ends belong to the same vector.
        const std::vector<std::string> missions = chapter->getMissions();
        const auto at = std::find(missions.begin(), missions.end(), missionId);
        if (chapter->getID() != chapterId || at == missions.end()) {
            continue;
        }
        // Back from the fallback to the current position, which then stands for the last mission
        // of the last chapter, or when the following chapter is empty.
        nextChapter = chapterId;
        next = missionId;
        if (at + 1 != missions.end()) {
            next = *(at + 1);
        } else if (i + 1 < chapters->count()) {
            auto* following = static_cast<VZMissionChapterItemData*>(chapters->objectAtIndex(i + 1));
            if (!following->getMissions().empty()) {
                nextChapter = following->getID();
                next = following->getMissions().front();
            }
        }
        break;
    }
    data->setCurrentChapter(nextChapter, -1);
    data->setCurrentMission(next, -1);
}
