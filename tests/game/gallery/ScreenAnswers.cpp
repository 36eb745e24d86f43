#include "tests/game/gallery/ScreenAnswers.h"

#include "engine/base/Dictionary.h"
#include "game/common/FileHelpers.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/ArenaResult.h"
#include "game/modes/arena/ArenaShop.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/hub/EndlessMainView.h"
#include "game/modes/towers/screens/EndlessNextMission.h"
#include "game/modes/towers/screens/EndlessOpenChest.h"
#include "game/modes/towers/records/NewEndlessFloorData.h"
#include "game/modes/towers/screens/EndlessTowerEnterView.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/screens/SeasonChestLayer.h"
#include "game/modes/towers/screens/SeasonOpenChest.h"
#include "game/modes/towers/screens/SeasonTowerEnterView.h"
#include "game/modes/towers/screens/TowerEndShowChestView.h"
#include "game/shop/store/NewShopLayer.h"
#include "game/shop/offers/OskraGiftLayer.h"
#include "game/ui/screens/CommonMessageBoxLayer.h"
#include "game/ui/screens/CommonMessageBoxLayerUI.h"
#include "game/ui/screens/MessageBox2.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <string>
#include <vector>

namespace {

// The partner calendar's setting: window 1 round the gallery's day (2025-12-27), five rewards.
const char* const kGiftCalendar = "7;12.20-12.31;2025-12-20;2025-12-31;2026-01-01;2026-01-07;"
                                  "0,1,500,100;0,101,2,50;1,2,50,200;0,301,1,80;2,101004,301-5,0";
// The gallery's server time, that of its manual clock.
const char* const kNowText = "2025-12-27 01:46:40";
constexpr long long kNowSeconds = 1766800000;
const char* const kArenaGoods =
    "{\"data\":[{\"itemType\":1,\"itemId\":\"6\",\"itemNums\":10,\"itemPriceType\":6,\"itemPrice\":5},"
    "{\"itemType\":2,\"itemId\":\"1004\",\"itemNums\":1,\"itemPriceType\":6,\"itemPrice\":50}]}";
constexpr int kTowerChest = 3;
constexpr int kSeasonChestTime = 20002;
constexpr int kSeasonChest = 8011;
constexpr int kMissionWon = 3;
constexpr int kShopOpening = 30;
constexpr int kLoadingUi = 2;
constexpr int kSettleFrames = 10;
constexpr int kLoadingShown = 5;

// The question box takes its texts and buttons.
engine::Ref* questionBox()
{
    engine::Dictionary* data = engine::Dictionary::create();
    setMsgTitle(data, "提示", true);
    setMsgDetail(data, "出售宝箱", true);
    setBtnIndex(data, true, true, false, false);
    return data;
}

// The run's first floor is open and its first mission won, as after a won tower battle.
void wonFirstMission()
{
    EndlessFloorUserData* store = getEndlessFloorUserData(kEndlessMode);
    NewEndlessFloorData* floor = getEndlessFloorData(kEndlessMode)->getFloor(0);
    if (!floor || !store->openFloor(floor, floor->getAllMission())) {
        return;
    }
    EndlessFloorLocalData record = store->getData();
    record.missions.front().status = kMissionWon;
    store->saveFloor(record);
}

UIObject* openShown(int id, engine::Ref* object = nullptr)
{
    return UIManager::shareManager()->showUIById(id, object);
}

// The arena's result opens from the end of a won free match, which needs no server reply.
UIObject* arenaResult()
{
    ArenaManager* arena = ArenaManager::getInstance();
    arena->setMatchingState(2);
    arena->arenaBattleResult(1);
    return UIManager::shareManager()->getUIObject(ArenaResult::kUiId);
}

// The calendar asks the host whether the server time lies in window 1, then for the time.
UIObject* giftCalendar()
{
    saveStringToFile("oskraGift2", kGiftCalendar);
    UIObject* opened = openShown(OskraGiftLayer::kUiId);
    InterfaceManager::isBetweenTimesCallBack(1, -3002);
    InterfaceManager::queryTimeCallBack(kNowText, 10000, "", std::to_string(kNowSeconds));
    return opened;
}

// The settlement of a won tower mission opens the next-mission screen and fills it; the player
// opens its list.
UIObject* nextMission()
{
    wonFirstMission();
    UIObject* opened = openShown(EndlessNextMission::kUiId);
    if (auto* screen = screenOf<EndlessNextMission>(opened)) {
        screen->updateFloor(kEndlessMode);
        screen->onNext(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    }
    return opened;
}

// A chest of the type waits in the mode's bag; its opening screen shows it.
template <typename Opening>
UIObject* chestOpening(int type, int mode)
{
    getEndlessChestUserData(mode)->addChest({type, 1}, false);
    UIObject* opened = openShown(Opening::kUiId);
    if (auto* screen = screenOf<Opening>(opened)) {
        screen->setType(type, mode);
    }
    return opened;
}

// The shopkeeper walks in before the goods show.
UIObject* shop(qvtest::HeadlessEngine& engine)
{
    UIObject* opened = openShown(NewShopLayer::kUiId);
    engine.step(kShopOpening);
    return opened;
}

// The end of a run shows the floors reached and the score.
UIObject* runEnd()
{
    UIObject* opened = openShown(TowerEndShowChestView::kUiId);
    if (auto* screen = screenOf<TowerEndShowChestView>(opened)) {
        screen->updateUI(kEndlessMode, 1280, 3);
    }
    return opened;
}

// The tower entry screens ask the host's event store for the day's play counter: a new day's one run.
UIObject* towerEntry(int id, const char* playKey)
{
    UIObject* opened = openShown(id);
    const std::string now = std::to_string(kNowSeconds);
    InterfaceManager::qureyEventToCpp(now + ";" + now + ";;;" + playKey + ";1");
    return opened;
}

// The tower hub (on entering) and the season chest bag ask the host for the server time.
UIObject* serverTimeAsked(int id, const std::vector<int>& actions)
{
    UIObject* opened = openShown(id);
    for (int action : actions) {
        InterfaceManager::queryTimeCallBack(kNowText, action, "", std::to_string(kNowSeconds));
    }
    return opened;
}

// The lucky wheel announces a prize of 500 coins.
UIObject* prizeBox()
{
    UIObject* opened = openShown(CommonMessageBoxLayer::kUiId);
    if (auto* box = dynamic_cast<CommonMessageBoxLayerUI*>(opened)) {
        box->setLayerInfo("获得", "", "确定", "取消", CommonMessageBoxLayer::kModePrize, 1, 500);
    }
    return opened;
}

} // namespace

UIObject* openAsTheGameDoes(int id, qvtest::HeadlessEngine& engine)
{
    switch (id) {
    case NewShopLayer::kUiId:
        return shop(engine);
    case MessageBox2::kUiId:
        return openShown(id, questionBox());
    case ArenaShop::kUiId:
        ArenaManager::getInstance()->setShopConfig(kArenaGoods);
        return openShown(id);
    case ArenaResult::kUiId:
        return arenaResult();
    case OskraGiftLayer::kUiId:
        return giftCalendar();
    case EndlessNextMission::kUiId:
        return nextMission();
    case TowerEndShowChestView::kUiId:
        return runEnd();
    case EndlessOpenChest::kUiId:
        return chestOpening<EndlessOpenChest>(kTowerChest, kEndlessMode);
    case SeasonOpenChest::kUiId:
        return chestOpening<SeasonOpenChest>(kSeasonChest, kSeasonMode);
    case EndlessTowerEnterView::kUiId:
        return towerEntry(id, "gameTowerNum");
    case SeasonTowerEnterView::kUiId:
        return towerEntry(id, "gameSeasonNum");
    case EndlessMainView::kUiId:
        return serverTimeAsked(id, {EndlessMainView::kEntryTimeAction});
    case SeasonChestLayer::kUiId:
        return serverTimeAsked(id, {kSeasonChestTime});
    case CommonMessageBoxLayer::kUiId:
        return prizeBox();
    default:
        return openShown(id);
    }
}

int framesToLook(int id)
{
    return id == kLoadingUi ? kLoadingShown : kSettleFrames;
}
