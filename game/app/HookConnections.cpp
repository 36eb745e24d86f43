/*
 * Fills the shared hook tables and the screen table that let one part of the game call another
 * without including its classes. connectAll runs one method per area; the battle and modes methods
 * hand part of their work to smaller helpers. Most hooks are thin forwards: a pointer to a static
 * function, or a lambda that fetches its manager or screen when called, so little happens while
 * connecting. Hooks aimed at a particular screen check that they have it and otherwise do nothing
 * or return a failure value. Screens are registered as factories under their UI ids and get built
 * later, through the registry.
 */
#include "game/app/HookConnections.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "game/app/VZGameScene.h"
#include "game/battle/BattleScreensHooks.h"
#include "game/battle/coop/BluethHostWaitUI.h"
#include "game/battle/coop/BluethRoomUI.h"
#include "game/battle/coop/BluethWaitSelectHeroUI.h"
#include "game/battle/coop/BluetoothHelper.h"
#include "game/battle/CoopHooks.h"
#include "game/battle/screens/FailedUI.h"
#include "game/battle/coop/VZBlueMissionManager.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/FightControlLayerUI.h"
#include "game/battle/screens/GamePauseUI.h"
#include "game/battle/screens/VZTestBeAttackLayerUI.h"
#include "game/battle/screens/VZWinPresenter.h"
#include "game/battle/screens/VZWinView.h"
#include "game/battle/screens/WinUI.h"
#include "game/battle/VZResultManager.h"
#include "game/battle/VZRoleDrop.h"
#include "game/city/GuideFunctionUI.h"
#include "game/city/GuideManager.h"
#include "game/city/GuideMessageLayerUI.h"
#include "game/city/GuideRewardLayerUI.h"
#include "game/city/MainCityUIUI2.h"
#include "game/city/NewAppNoticeUI.h"
#include "game/city/RankingLayerUI.h"
#include "game/city/ShareLayerUI.h"
#include "game/city/UIDataSaveUI.h"
#include "game/city/UIExitUI.h"
#include "game/city/UISettingUI.h"
#include "game/city/YunComLayerUI.h"
#include "game/city/VZMainUIMenuUI.h"
#include "game/common/DataHooks.h"
#include "game/common/HostHooks.h"
#include "game/data/BattleHooks.h"
#include "game/data/CityHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/HeroesHooks.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/RedPointManager.h"
#include "game/data/ShopHooks.h"
#include "game/data/UIHooks.h"
#include "game/data/missions/VZMissionChapterItemData.h"
#include "game/data/missions/VZMissionChaptersData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/heroes/selection/BuyRoleAlertUI.h"
#include "game/heroes/screens/HeroAttachUI.h"
#include "game/heroes/screens/HeroEquipListUI.h"
#include "game/heroes/screens/HeroPackEquipInfoViewUI.h"
#include "game/heroes/screens/HeroPackSellViewUI.h"
#include "game/heroes/screens/HeroUpStarLayerUI.h"
#include "game/heroes/screens/ItemDataInfoUI.h"
#include "game/heroes/screens/HeroPubUI.h"
#include "game/heroes/missions/MissionHeroUI.h"
#include "game/heroes/missions/MissionHeroResultUI.h"
#include "game/heroes/selection/MissionSelectRoleUI.h"
#include "game/heroes/missions/MissionSelectUI.h"
#include "game/heroes/missions/MissionUIUI2.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/host/OnLineDataManager.h"
#include "game/modes/arena/ArenaAddTurnUI.h"
#include "game/modes/arena/ArenaMainUI.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/ArenaMatchingUI.h"
#include "game/modes/arena/ArenaRankUI.h"
#include "game/modes/arena/ArenaReceiveUI.h"
#include "game/modes/arena/ArenaResultUI.h"
#include "game/modes/arena/ArenaShopUI.h"
#include "game/modes/towers/screens/EndlessBuyGameCountViewUI.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/screens/EndlessInspireViewUI.h"
#include "game/modes/towers/screens/EndlessNextMissionUI.h"
#include "game/modes/towers/screens/EndlessOpenChestUI.h"
#include "game/modes/towers/screens/EndlessTowerWeekRewardUI.h"
#include "game/modes/towers/records/EndlessGameNumber.h"
#include "game/modes/hub/EndlessMainViewUI.h"
#include "game/modes/towers/screens/EndlessSeasonMainUI.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/screens/EndlessTowerEnterViewUI.h"
#include "game/modes/towers/screens/EndlessTowerMainUI.h"
#include "game/modes/towers/records/SeasonData.h"
#include "game/modes/towers/screens/SeasonChestLayerUI.h"
#include "game/modes/towers/records/SeasonKeyData.h"
#include "game/modes/towers/screens/SeasonLastRewardUI.h"
#include "game/modes/towers/screens/SeasonOpenChestUI.h"
#include "game/modes/towers/screens/SeasonRankingLayerUI.h"
#include "game/modes/towers/screens/SeasonTowerEnterViewUI.h"
#include "game/modes/towers/screens/TowerEndShowChestViewUI.h"
#include "game/modes/towers/records/TowerHookAnswers.h"
#include "game/modes/towers/screens/TowerRankingLayerUI.h"
#include "game/shop/activities/ActivityLayerUI1.h"
#include "game/shop/activities/ActivityLayerUI2.h"
#include "game/shop/activities/ActivityLayerUI3.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/videos/AdUserData.h"
#include "game/shop/offers/AwardData.h"
#include "game/shop/store/CDKLayerUI.h"
#include "game/shop/chests/ChestOneTimeUI.h"
#include "game/shop/chests/ChestTenTimeUI.h"
#include "game/shop/offers/FreeRewardLayer.h"
#include "game/shop/offers/FreeRewardLayerUI.h"
#include "game/shop/offers/FreeRewardResDown.h"
#include "game/shop/videos/FreeVideoReward.h"
#include "game/shop/videos/FreeVideoRewardUI.h"
#include "game/shop/store/GiftChargeLayerUI.h"
#include "game/shop/store/HeroGiftData.h"
#include "game/shop/chests/LotteryLayer.h"
#include "game/shop/chests/LotteryLayerUI.h"
#include "game/shop/chests/NewChestUI.h"
#include "game/shop/chests/NewChestView.h"
#include "game/shop/store/NewShopData.h"
#include "game/shop/store/NewShopLayerUI.h"
#include "game/shop/videos/OskraAdLayer.h"
#include "game/shop/videos/OskraAdLayerUI.h"
#include "game/shop/offers/OskraGiftAwardLayerUI.h"
#include "game/shop/offers/OskraGiftConnect.h"
#include "game/shop/offers/OskraGiftDate2LayerUI.h"
#include "game/shop/offers/OskraGiftHelpLayerUI.h"
#include "game/shop/offers/OskraGiftLayerUI.h"
#include "game/shop/store/PurchaseGrants.h"
#include "game/shop/store/RechargeTipsLayerUI.h"
#include "game/shop/store/ShortfallOffer.h"
#include "game/shop/store/UIDiscountpacksUI.h"
#include "game/shop/chests/VZChestOneTimeView.h"
#include "game/shop/chests/VZChestTenTimeView.h"
#include "game/ui/screens/NetworkConnectLayer.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIManager.h"

namespace {

// Builds a new record on each call and keeps none, so a caller that needs the attribute often
// should hold on to the string, which is returned by value.
std::string monsterAttribute(const std::string& roleId)
{
    VZMonsterData* monster = VZMonsterData::create();
    monster->initWith(roleId);
    return monster->getAttribute();
}

// Copies the chapters into plain values, in the order of the source array, so that users of the
// hook need not know the mission classes. An empty result can mean either that there was no
// chapter data or that the data held no chapters.
std::vector<DataHooks::Chapter> currentChapters()
{
    std::vector<DataHooks::Chapter> chapters;
    if (const VZMissionChaptersData* data = VZMissionChaptersData::create(-1)) {
        for (engine::Ref* object : *data->getArrayChapters()) {
            // The cast is unchecked: the array must hold nothing but VZMissionChapterItemData
            // objects.
            const VZMissionChapterItemData* chapter = static_cast<VZMissionChapterItemData*>(object);
            chapters.emplace_back(chapter->getID(), chapter->getMissions());
        }
    }
    return chapters;
}

// Ids for two screens that connectBattle registers by number, where the other screens bring a
// kUiId of their own. A new screen must not reuse either value.
const int kHudUi = 0;
const int kHitReactionTestUi = 10000;

// Asked for anew by each hook instead of being captured, so no lambda keeps a pointer to the
// manager.
UIManager* registry()
{
    return UIManager::shareManager();
}

// Gives null when there is no such screen to be had, and the hooks that use it then drop the call.
// An answer that arrives after the player has closed the calendar is therefore ignored.
OskraGiftLayer* openGiftCalendar()
{
    return screenOf<OskraGiftLayer>(registry()->getUIObject(OskraGiftLayer::kUiId));
}

// Works like openGiftCalendar, for the main menu: null means the hook has nothing to act on.
VZMainUIMenu* openMenu()
{
    return screenOf<VZMainUIMenu>(registry()->getUIObject(VZMainUIMenu::kUiId));
}

// The connector travels through the hooks as a plain Ref, and this turns it back. The dynamic_cast
// yields null both for a null pointer and for an object of another type, so each connector hook
// needs only one test.
OskraGiftConnect* giftConnector(engine::Ref* connector)
{
    return dynamic_cast<OskraGiftConnect*>(connector);
}

// Opens an activity screen and draws it as the menu does: the welfare screen and the notice
// board on the tab given.
bool showActivity(int uiId, int tab)
{
    UIObject* ui = registry()->showUIById(uiId, nullptr);
    ActivityTabLayer* screen = screenOf<ActivityTabLayer>(ui);
    if (!screen) {
        return false;
    }
    // Tab 0 means that the screen keeps the tab it has. For any other value, say 2, both the
    // current and the previous tab become 2, so the screen sees no change of tab, and this has to
    // come before drawView for the drawing to use it.
    if (tab != 0) {
        screen->setCurrentTab(tab);
        screen->setPreviousTab(tab);
    }
    screen->drawView("", -2);
    return true;
}

} // namespace

// Has to run before game code calls a hook or opens a screen by id, because this is where both get
// their targets. The nine steps only store functions and don't call each other's hooks, so a new
// area can be added as one more step.
void HookConnections::connectAll()
{
    connectData();
    connectUI();
    connectHost();
    connectBattle();
    connectCity();
    connectShop();
    connectModes();
    connectApp();
    connectHeroes();
}

// The managers are fetched inside the lambdas, so connecting does not touch them; the first real
// call does.
void HookConnections::connectData()
{
    DataHooks& data = DataHooks::shared();
    data.gameInfoDB = [] { return DataManager::shareDataManager()->getGameInfoDB(); };
    data.monsterAttribute = monsterAttribute;
    data.currentChapters = currentChapters;
    data.setRedPointStatus = [](int id, int status) { RedPointManager::shareManager()->setRedPointStatus(id, status); };
}

void HookConnections::connectUI()
{
    UIHooks& ui = UIHooks::shared();
    ui.showSystemRemind = [](const std::string& text) { Toast::sharedToast()->showSystemRemind(text); };
    // The pointer from c_str() is good only while this call lasts, so the toast must copy the text
    // if it needs it for longer.
    ui.showToast = [](const std::string& text) { Toast::showToast(text.c_str()); };
    // A screen counts as open when the UI layer has a direct child tagged with its id. This relies
    // on screens being added to that layer with the id as their tag. Before there is a UI layer
    // the answer is false, not an error.
    ui.isUiOpen = [](int id) {
        engine::Layer* layer = registry()->getUiLayer();
        return layer && layer->getChildByTag(id) != nullptr;
    };
    // Reduces the returned screen to a yes or no, so callers of this hook can't reach the object.
    // Code that has to fill the screen in afterwards needs another way to it, such as the hooks
    // that take a UIObject.
    ui.showUi = [](int id) { return registry()->showUIById(id, nullptr) != nullptr; };
    ui.removeUi = [](int id) { registry()->removeUIByID(id); };
    ui.removeAllUiByMain = [] { return registry()->removeAllUiByMain(); };
    ui.supportAndroidBackUI = [] { return registry()->supportAndroidBackUI(); };
    ui.showNetworkConnectLayer = &NetworkConnectLayer::showNetworkConnectLayer;
    ui.hideNetworkConnectLayer = &NetworkConnectLayer::hideNetworkConnectLayer;
}

// These hooks point straight at static functions of InterfaceManager. Changing the parameters of
// one of them means changing the hook's type as well, or the assignment no longer compiles.
void HookConnections::connectHost()
{
    HostHooks& host = HostHooks::shared();
    host.getOnlineConfig = &InterfaceManager::getOnlineConfig;
    host.pushEvent = &InterfaceManager::pushEvent;
    host.getToken = &InterfaceManager::getToken;
    host.unlockAchievements = &InterfaceManager::unlockAchievements;
    host.gotoLogin = &InterfaceManager::gotoLogin;
    host.isConnectHost = &InterfaceManager::isConnectHost;
    host.writeDataToConnect = &InterfaceManager::writeDataToConnect;
    host.disAppConnect = &InterfaceManager::disAppConnect;
    // This runs the other way from the hooks above: OnLineDataManager is given a handler and
    // passes the gift code answer on to InterfaceManager. The integer becomes a bool by comparing
    // it with 0, so 1 and -1 both count as success.
    OnLineDataManager::setGiftCodeHandler([](int ok, const std::string& items, const std::string& message) {
        InterfaceManager::ckdCallBack(ok != 0, items, message);
    });
}

void HookConnections::connectBattle()
{
    BattleHooks& battle = BattleHooks::shared();
    battle.readDropData = &VZRoleDrop::readDropData;
    // Answers from the helper's connection state, so it can be true while no fight is running.
    battle.isBlueFight = [] { return BluetoothHelper::share()->getConnectBluetooth(); };
    battle.blueConnetScuess = [] { BluetoothHelper::share()->blueConnetScuess(); };
    battle.disConnetScuess = [] { BluetoothHelper::share()->disConnetScuess(); };
    battle.setConnectBluetooth = [](bool connected) { BluetoothHelper::share()->setConnectBluetooth(connected); };
    battle.receiveBluetoothData = [](const char* text) { BluetoothHelper::share()->receiveBluetoothData(text); };
    battle.enterMainCity = [] { BluetoothHelper::share()->enterMainCity(); };
    battle.enterSelectRole = [] { BluetoothHelper::share()->enterSelectRole(); };
    battle.returnMainCity = [] { VZResultManager::shareManager()->returnMainCity(); };
    // Null when there is no current mission, and also when the mission has no manager yet, so
    // callers must check before reading. The dictionary is the manager's own and not a copy made
    // here; changes to it would show up in the mission.
    battle.battleDrops = []() -> engine::Dictionary* {
        VZMission* mission = VZMission::currentMission();
        return mission && mission->getMissionManager() ? mission->getMissionManager()->getDicDropItems() : nullptr;
    };
    battle.resultState = [] { return VZResultManager::shareManager()->getResultState(); };
    battle.battleTime = [] { return VZResultManager::shareManager()->getBattleTime(); };
    connectCoop();
    connectBattleScreens();
    // From here on the method registers factories, not screens. The id is taken from the view
    // class and the factory is built for the UI class that goes with it, so the two names on a
    // line must stay a pair; a mismatch would compile and open the wrong screen.
    UIIdTable::setCreator(kHudUi, &createWrapper<FightControlLayerUI>);
    UIIdTable::setCreator(VZBluethRoomView::kUiId, &createWrapper<BluethRoomUI>);
    UIIdTable::setCreator(VZBluethHostWaitView::kUiId, &createWrapper<BluethHostWaitUI>);
    UIIdTable::setCreator(VZBluethWaitSelectHeroView::kUiId, &createWrapper<BluethWaitSelectHeroUI>);
    UIIdTable::setCreator(VZGamePauseView::kUiId, &createWrapper<GamePauseUI>);
    UIIdTable::setCreator(VZFailedView::kUiId, &createWrapper<FailedUI>);
    UIIdTable::setCreator(VZWinView::kUiId, &createWrapper<WinUI>);
    UIIdTable::setCreator(kHitReactionTestUi, &createWrapper<VZTestBeAttackLayerUI>);
}

// Coop battle code reaches the Bluetooth helper through these hooks. They are kept apart from the
// connection hooks in connectBattle, which deal with linking up and moving between screens.
void HookConnections::connectCoop()
{
    CoopHooks& coop = CoopHooks::shared();
    // The number, the life and the role type are all ints, so swapping two of them would still
    // compile. With number 7, life 300 and type 1 the helper must receive 7, 300, 1 in that order.
    coop.addRole = [](const std::string& roleId, int uniqueNumber, int life, int roleType,
                      const engine::Point& position, bool appear) {
        BluetoothHelper::share()->addRole(roleId, uniqueNumber, life, roleType, position, appear);
    };
    coop.setLockWidth = [](float width) { BluetoothHelper::share()->setLockWidth(width); };
    coop.setGameEffect = [](int effect) { BluetoothHelper::share()->setGameEffect(effect); };
    // Both arguments are strings, item ids first and counts second, and the compiler won't notice
    // if they are exchanged.
    coop.setGameDrop = [](const std::string& itemIds, const std::string& counts) {
        BluetoothHelper::share()->setGameDrop(itemIds, counts);
    };
    coop.hostGame = [] { BluetoothHelper::share()->hostGame(); };
    // Calls create() each time instead of handing out a shared manager, so a caller should ask
    // once and keep the result. The written return type turns it into the base class pointer,
    // which is all that users of the hook see.
    coop.clientMissionManager = []() -> VZMissionManager* { return VZBlueMissionManager::create(); };
}

void HookConnections::connectBattleScreens()
{
    // Prepares a win screen that the caller has already opened. False means that the object was
    // not a VZWinView and that nothing was set.
    BattleScreensHooks::shared().initWinScreen = [](UIObject* screen, bool firstPass, int bossLevel) {
        VZWinView* win = screenOf<VZWinView>(screen);
        if (!win) {
            return false;
        }
        // The mark is set before initData so that it is already there when the presenter builds
        // its data. Without a first pass the presenter keeps whatever value it has; it is not set
        // to 0 here.
        if (firstPass) {
            win->getPresenter()->setFirstPass(1);
        }
        win->getPresenter()->initData();
        win->setBossLevel(bossLevel);
        return true;
    };
}

void HookConnections::connectCity()
{
    CityHooks& city = CityHooks::shared();
    city.isGuiding = [] { return GuideManager::shareManager()->getISGuiding(); };
    city.pausedGame = [] { return GuideManager::shareManager()->getPausedGame(); };
    city.judgeGuide = [](int scene) { return GuideManager::shareManager()->judgeGuide(scene); };
    UIIdTable::setCreator(VZGuideFunctionView::kUiId, &createWrapper<GuideFunctionUI>);
    UIIdTable::setCreator(GuideMessageLayer::kUiId, &createWrapper<GuideMessageLayerUI>);
    UIIdTable::setCreator(GuideRewardLayer::kUiId, &createWrapper<GuideRewardLayerUI>);
    // Takes the screen from the caller, while the menu hooks below look theirs up in the registry.
    // An object of another type is ignored.
    city.setMainSceneBtnTouch = [](UIObject* ui, bool touch) {
        if (MainCityUI2* screen = screenOf<MainCityUI2>(ui)) {
            screen->setMainSceneBtnTouch(touch);
        }
    };
    city.onAdware = [] {
        if (VZMainUIMenu* menu = openMenu()) {
            menu->OnAdware();
        }
    };
    // The order here is action, then result. The shop hook of the same name takes result, then
    // action, so a call with 1 and 0 means action 1, result 0 here but result 1, action 0 there.
    // Both are ints, so the compiler can't catch a mix-up.
    city.onOskriGiftBetweenTimesCallBack = [](int action, int result) {
        if (VZMainUIMenu* menu = openMenu()) {
            menu->onOskriGiftBetweenTimesCallBack(action, result);
        }
    };
    // The answer goes to the menu alone and is not stored, so one that comes while the menu is
    // closed is lost.
    city.querySevenGiftData = [](int action, const std::string& timeStr) {
        if (VZMainUIMenu* menu = openMenu()) {
            menu->querySevenGiftData(action, timeStr);
        }
    };
    UIIdTable::setCreator(MainCityUI2::kUiId, &createWrapper<MainCityUIUI2>);
    UIIdTable::setCreator(VZMainUIMenu::kUiId, &createWrapper<VZMainUIMenuUI>);
    UIIdTable::setCreator(NewAppNotice::kUiId, &createWrapper<NewAppNoticeUI>);
    UIIdTable::setCreator(UISetting::kUiId, &createWrapper<UISettingUI>);
    UIIdTable::setCreator(UIDataSave::kUiId, &createWrapper<UIDataSaveUI>);
    UIIdTable::setCreator(UIExit::kUiId, &createWrapper<UIExitUI>);
    UIIdTable::setCreator(YunComLayer::kUiId, &createWrapper<YunComLayerUI>);
    UIIdTable::setCreator(RankingLayer::kUiId, &createWrapper<RankingLayerUI>);
    UIIdTable::setCreator(ShareLayer::kUiId, &createWrapper<ShareLayerUI>);
    // The ranking screen is looked up when the answer arrives, not when the request is made, so
    // closing the board in between is harmless. The two result strings share a type and must keep
    // their order.
    city.rankingDataCallBack = [](const std::string& boardId, int boardType, int classd, const std::string& result1,
                                  const std::string& result2) {
        if (RankingLayer* board = screenOf<RankingLayer>(registry()->getUIObject(RankingLayer::kUiId))) {
            board->getRankingDataCallBack(boardId, boardType, classd, result1, result2);
        }
    };
    city.drawRankView = [] {
        if (RankingLayer* board = screenOf<RankingLayer>(registry()->getUIObject(RankingLayer::kUiId))) {
            board->drawRankView();
        }
    };
    // The dialog has to be opened first: text sent while it is closed is dropped and won't appear
    // when it opens later.
    city.setExitMessage = [](const std::string& text) {
        if (UIExit* dialog = screenOf<UIExit>(registry()->getUIObject(UIExit::kUiId))) {
            dialog->setStateText(text);
        }
    };
    // As with the exit message, the type reaches only a dialog that is already open.
    city.setYunComType = [](int type) {
        if (YunComLayer* dialog = screenOf<YunComLayer>(registry()->getUIObject(YunComLayer::kUiId))) {
            dialog->setType(type);
        }
    };
}

void HookConnections::connectShop()
{
    ShopHooks& shop = ShopHooks::shared();
    shop.offerTopUp = &ShortfallOffer::offerTopUp;
    shop.getHeroGiftByRoleId = &GiftChargeLayer::getHeroGiftByRoleId;
    // The hook and its target have different names here: openPageToShow calls openPageOf.
    shop.openPageToShow = &GiftChargeLayer::openPageOf;
    shop.isPageToShow = &GiftChargeLayer::isPageToShow;
    shop.isViewToShow = &GiftChargeLayer::isViewToShow;
    shop.openRandomPageToShow = [](UIObject* giftScreen) {
        if (GiftChargeLayer* gifts = screenOf<GiftChargeLayer>(giftScreen)) {
            gifts->openRandomPageToShow();
        }
    };
    shop.payCallBack = &PurchaseGrants::payCallBack;
    shop.ckdCallBack = &PurchaseGrants::ckdCallBack;
    shop.adWatchCount = [] { return AdUIManager::sharedManager()->getAdWatchCount(); };
    shop.isOfferListReceived = [] { return FreeRewardResDown::getInstance()->isReceiveData(); };
    shop.receiveOfferList = [](const std::string& json) { FreeRewardResDown::getInstance()->receiveData(json); };
    shop.onAdStart = [](const std::string& placement) { AdUIManager::sharedManager()->onAdStart(placement); };
    shop.onAdError = [](const std::string& placement, bool toast) {
        AdUIManager::sharedManager()->onAdError(placement, toast);
    };
    // Despite its name, this slot leads to startOpenAd, so look there for what a call sets off.
    shop.setOskraAdData = &OskraAdLayer::startOpenAd;
    // Parses one award entry and applies it in a single step. If the entry can't be parsed, the
    // hook returns false before awardGift runs, so the dictionary stays as it was. The grant flag
    // is passed on unchanged. The award lives on the stack, so awardGift must not keep a reference
    // to it.
    shop.stepAward = [](const std::string& entry, engine::Dictionary* result, bool grant) {
        AwardData award;
        if (!initAwardData2(entry, award)) {
            return false;
        }
        awardGift(award, result, grant);
        return true;
    };
    // Two hooks make video buttons because the screens use two kinds of parent: this one takes and
    // returns a widget, the next a plain node. The written return types hide the concrete button
    // class from the callers.
    shop.createVideoButton = [](const std::string& placement, engine::ui::Widget* parent,
                                const engine::Point& position, int z) -> engine::ui::Widget* {
        return AdUIManager::sharedManager()->createUIButton(placement, parent, position, z);
    };
    shop.createVideoControlButton = [](const std::string& placement, engine::Node* parent,
                                       const engine::Point& position, int z) -> engine::Node* {
        return AdUIManager::sharedManager()->createControlButton(placement, parent, position, z);
    };
    // These two screens bring a make function of their own in place of createWrapper, as
    // NewShopLayer does further down. Keep that difference when copying a registration line.
    UIIdTable::setCreator(FreeVideoReward::kUiId, &FreeVideoRewardUI::make);
    UIIdTable::setCreator(OskraAdLayer::kUiId, &OskraAdLayerUI::make);
    shop.freeReward = &FreeRewardLayer::onHostAnswer;
    // Result comes first here and action second, the reverse of the city hook with the same name.
    // The calendar must be open for the answer to have any effect.
    shop.onOskriGiftBetweenTimesCallBack = [](int result, int action) {
        if (OskraGiftLayer* calendar = openGiftCalendar()) {
            calendar->onOskriGiftBetweenTimesCallBack(result, action);
        }
    };
    // Three of the four arguments are strings, so only their position tells the time, the data and
    // the long time apart.
    shop.queryGiftTimeBack = [](const std::string& timeStr, int action, const std::string& dataStr,
                                const std::string& longTime) {
        if (OskraGiftLayer* calendar = openGiftCalendar()) {
            calendar->queryGiftTimeBack(timeStr, action, dataStr, longTime);
        }
    };
    // The ids in this list are the same constants that the hooks use for their lookups.
    // OskraGiftLayer::kUiId, for example, serves both this line and openGiftCalendar, so changing
    // the id in its class keeps the two in step.
    UIIdTable::setCreator(OskraGiftLayer::kUiId, &createWrapper<OskraGiftLayerUI>);
    UIIdTable::setCreator(OskraGiftHelpLayer::kUiId, &createWrapper<OskraGiftHelpLayerUI>);
    UIIdTable::setCreator(OskraGiftAwardLayer::kUiId, &createWrapper<OskraGiftAwardLayerUI>);
    UIIdTable::setCreator(OskraGiftDate2Layer::kUiId, &createWrapper<OskraGiftDate2LayerUI>);
    UIIdTable::setCreator(FreeRewardLayer::kUiId, &createWrapper<FreeRewardLayerUI>);
    UIIdTable::setCreator(NewChestView::kUiId, &createWrapper<NewChestUI>);
    UIIdTable::setCreator(VZChestOneTimeView::kUiId, &createWrapper<ChestOneTimeUI>);
    UIIdTable::setCreator(VZChestTenTimeView::kUiId, &createWrapper<ChestTenTimeUI>);
    UIIdTable::setCreator(LotteryLayer::kUiId, &createWrapper<LotteryLayerUI>);
    UIIdTable::setCreator(NewShopLayer::kUiId, &NewShopLayerUI::make);
    UIIdTable::setCreator(CDKLayer::kUiId, &createWrapper<CDKLayerUI>);
    UIIdTable::setCreator(RechargeTipsLayer::kUiId, &createWrapper<RechargeTipsLayerUI>);
    UIIdTable::setCreator(GiftChargeLayer::kUiId, &createWrapper<GiftChargeLayerUI>);
    UIIdTable::setCreator(UIDiscountpacks::kUiId, &createWrapper<UIDiscountpacksUI>);
    UIIdTable::setCreator(ActivityLayer3::kUiId, &createWrapper<ActivityLayerUI3>);
    UIIdTable::setCreator(ActivityLayer2::kUiId, &createWrapper<ActivityLayerUI2>);
    UIIdTable::setCreator(ActivityLayer1::kUiId, &createWrapper<ActivityLayerUI1>);
    shop.skuOnCallback = [] { return NewShopData::sharedManager()->getSkuOnCallback(); };
    // Uses the same function as isViewToShow above, so a change to that function alters the
    // answers of both hooks.
    shop.isGiftPackOnOffer = &GiftChargeLayer::isViewToShow;
    // Fills the two strings only when it returns true. On false they keep what the caller put in
    // them, so the return value must be checked before they are used.
    shop.heroGift = [](std::string& heroId, std::string& giftName) {
        HeroGiftData* gift = HeroGiftData::create();
        if (!gift) {
            return false;
        }
        heroId = gift->getHeroId();
        giftName = gift->getGiftName();
        return true;
    };
    shop.isShowFreeReward = &FreeRewardLayer::isSHowFreeReward;
    shop.checkAdData = [] { AdUserData::sharedManager()->checkData(); };
    shop.showActivity = &showActivity;
    // The object is made with new and then autoreleased, so the caller doesn't own it and has to
    // retain it to keep it beyond the current pool. It is returned as a Ref and comes back in that
    // form as the first argument of the four hooks that follow.
    shop.createMenuGiftConnector = []() -> engine::Ref* {
        auto* connector = new OskraGiftConnect(false, -3000, -3001);
        connector->autorelease();
        return connector;
    };
    // Returns 0 if the object is not a gift connector, so a caller can't tell that case from a
    // connect call that itself returned 0.
    shop.connectGift = [](engine::Ref* connector) {
        OskraGiftConnect* gift = giftConnector(connector);
        return gift ? gift->connectOskraGift() : 0;
    };
    // Unlike connectGift, this reports an object of the wrong type as kStatusError, so callers can
    // handle it together with the connector's own errors.
    shop.giftStatus = [](engine::Ref* connector) {
        OskraGiftConnect* gift = giftConnector(connector);
        return gift ? gift->getStatus() : OskraGiftConnect::kStatusError;
    };
    // Takes result before action, like the calendar hook above, but sends them to the connector
    // given and not to an open screen.
    shop.giftWindowAnswer = [](engine::Ref* connector, int result, int action) {
        if (OskraGiftConnect* gift = giftConnector(connector)) {
            gift->onOskriGiftBetweenTimesCallBack(result, action);
        }
    };
    shop.cancelGift = [](engine::Ref* connector) {
        if (OskraGiftConnect* gift = giftConnector(connector)) {
            gift->cancel();
        }
    };
}


// Most of the tower hooks go straight to static functions of TowerHookAnswers, while the arena
// hooks fetch ArenaManager on each call. The last two lines connect the remaining screens, so
// calling this method is enough for all modes.
void HookConnections::connectModes()
{
    ModesHooks& modes = ModesHooks::shared();
    modes.addSeasonChest = &TowerHookAnswers::addSeasonChest;
    // The caller supplies the time; the hook does not read a clock.
    modes.seasonKeyCheckSaveTime = [](long long now) { SeasonKeyData::sharedManager()->checkSaveTime(now); };
    modes.dayCounterAnswer = &applyEndlessGameNumber;
    modes.seasonKeyCost = &TowerHookAnswers::seasonKeyCost;
    modes.buySeasonKey = &TowerHookAnswers::buySeasonKey;
    modes.towerGroupTable = &TowerHookAnswers::towerGroupTable;
    modes.towerInspireLevel = &TowerHookAnswers::towerInspireLevel;
    modes.inspireValue = &TowerHookAnswers::inspireValue;
    modes.towerMainUiId = &TowerHookAnswers::towerMainUiId;
    modes.uploadTowerScore = &TowerHookAnswers::uploadTowerScore;
    modes.towerFloor = &TowerHookAnswers::towerFloor;
    modes.towerScore = &TowerHookAnswers::towerScore;
    modes.updateTowerScore = &TowerHookAnswers::updateTowerScore;
    modes.towerMissionType = &TowerHookAnswers::towerMissionType;
    modes.setTowerMissionStatus = &TowerHookAnswers::setTowerMissionStatus;
    modes.towerHeroHp = &TowerHookAnswers::towerHeroHp;
    modes.towerHeroAlive = &TowerHookAnswers::towerHeroAlive;
    modes.saveTowerHero = &TowerHookAnswers::saveTowerHero;
    modes.towerAllHeroDead = &TowerHookAnswers::towerAllHeroDead;
    modes.towerBattleHeroes = &TowerHookAnswers::towerBattleHeroes;
    modes.isTowerHeroLastBattle = &TowerHookAnswers::isTowerHeroLastBattle;
    modes.towerDropChest = &TowerHookAnswers::towerDropChest;
    modes.seasonChestRoom = &TowerHookAnswers::seasonChestRoom;
    modes.addTowerChest = &TowerHookAnswers::addTowerChest;
    modes.towerFloorChests = &TowerHookAnswers::towerFloorChests;
    modes.towerChestImageId = &TowerHookAnswers::towerChestImageId;
    modes.finishTowerPlays = &TowerHookAnswers::finishTowerPlays;
    // The function takes a second argument that the hook doesn't have, so a lambda fixes it to
    // false. That is why this line can't be a plain pointer like the one below it.
    modes.isCurrentSeasonEquip = [](int itemId) { return isCurrentSeasonEquip(itemId, false); };
    modes.isSeasonChest = &isSeasonChest;
    modes.enemyBattleAttrValue = [](const std::string& key, int type) {
        return ArenaManager::getInstance()->getEnemeyBattleAttrValueByType(key, type);
    };
    modes.meChooseBattleHeroIdx = [] { return ArenaManager::getInstance()->getMeChooseBattleHeroIdx(); };
    // Own and enemy heroes are both looked up by order and the two hooks have the same shape, so
    // using one in place of the other compiles and returns the other side's hero.
    modes.arenaMeHeroId = [](int order) { return ArenaManager::getInstance()->getMeBattleHeroIdByOrder(order); };
    modes.arenaEnemyHeroId = [](int order) {
        return ArenaManager::getInstance()->getEnemyBattleHeroIdByOrder(order);
    };
    modes.arenaAllHeroIds = [] { return ArenaManager::getInstance()->getAllBattleHeroId(); };
    modes.arenaBattleResult = [](int state) { ArenaManager::getInstance()->arenaBattleResult(state); };
    modes.updateArenaTeam = [] { ArenaManager::getInstance()->updataMeBattleData(); };
    modes.startArenaMain = [] { return ArenaManager::getInstance()->startArenaMain(); };
    modes.firstCollectData = [](bool force) { ArenaManager::getInstance()->firstCollectData(force); };
    modes.seasonOnlineData = &SeasonData::getSeasonOnlineData;
    modes.showSeasonOnlineError = &SeasonData::showSeasonOnlineError;
    // Goes through the tables for modes 5 and 6 one after the other. A missing table is skipped
    // and does not end the loop: with none for 5, the scores for 6 are still uploaded. Another
    // mode with local scores would have to be added to this list.
    modes.uploadLocalTowerScores = [] {
        for (int mode : {5, 6}) {
            if (const EndlessTable* table = getEndlessTable(mode)) {
                table->uploadEnldessLocalScore(-1);
            }
        }
    };
    modes.hasNewSeasonKey = [] { return SeasonKeyData::sharedManager()->hasNewKey(); };
    // Looks only at the chest record for 6; chests held under another number don't affect the
    // answer.
    modes.hasNewSeasonChest = [] { return getEndlessChestUserData(6)->hasNewChest(); };
    UIIdTable::setCreator(TowerRankingLayer::kUiId, &createWrapper<TowerRankingLayerUI>);
    UIIdTable::setCreator(SeasonRankingLayer::kUiId, &createWrapper<SeasonRankingLayerUI>);
    UIIdTable::setCreator(EndlessTowerEnterView::kUiId, &createWrapper<EndlessTowerEnterViewUI>);
    UIIdTable::setCreator(EndlessBuyGameCountView::kUiId, &createWrapper<EndlessBuyGameCountViewUI>);
    UIIdTable::setCreator(SeasonTowerEnterView::kUiId, &createWrapper<SeasonTowerEnterViewUI>);
    UIIdTable::setCreator(SeasonLastReward::kUiId, &createWrapper<SeasonLastRewardUI>);
    UIIdTable::setCreator(EndlessTowerMain::kUiId, &createWrapper<EndlessTowerMainUI>);
    UIIdTable::setCreator(EndlessSeasonMain::kUiId, &createWrapper<EndlessSeasonMainUI>);
    UIIdTable::setCreator(EndlessMainView::kUiId, &createWrapper<EndlessMainViewUI>);
    connectArenaScreens();
    connectTowerRunScreens();
}

// Covers the screens used during and after a tower run. Both hooks act on a screen that the caller
// has already opened and passed in, and ignore an object of another type.
void HookConnections::connectTowerRunScreens()
{
    ModesHooks& modes = ModesHooks::shared();
    modes.updateNextFloor = [](UIObject* screen, int mode) {
        if (EndlessNextMission* next = screenOf<EndlessNextMission>(screen)) {
            next->updateFloor(mode);
        }
    };
    // Mode, score and floor are all ints. For mode 5, score 1200 and floor 8 the view must be
    // given 5, 1200, 8; any other order compiles and shows wrong figures.
    modes.showTowerEndChests = [](UIObject* screen, int mode, int score, int floor) {
        if (TowerEndShowChestView* end = screenOf<TowerEndShowChestView>(screen)) {
            end->updateUI(mode, score, floor);
        }
    };
    UIIdTable::setCreator(EndlessNextMission::kUiId, &createWrapper<EndlessNextMissionUI>);
    UIIdTable::setCreator(EndlessOpenChest::kUiId, &createWrapper<EndlessOpenChestUI>);
    UIIdTable::setCreator(EndlessInspireView::kUiId, &createWrapper<EndlessInspireViewUI>);
    UIIdTable::setCreator(EndlessTowerWeekReward::kUiId, &createWrapper<EndlessTowerWeekRewardUI>);
    UIIdTable::setCreator(TowerEndShowChestView::kUiId, &createWrapper<TowerEndShowChestViewUI>);
    UIIdTable::setCreator(SeasonChestLayer::kUiId, &createWrapper<SeasonChestLayerUI>);
    UIIdTable::setCreator(SeasonOpenChest::kUiId, &createWrapper<SeasonOpenChestUI>);
}

// Registers factories only. The hooks that carry arena data are set in connectModes, so a new
// arena screen usually needs just one more line here.
void HookConnections::connectArenaScreens()
{
    UIIdTable::setCreator(ArenaMain::kUiId, &createWrapper<ArenaMainUI>);
    UIIdTable::setCreator(ArenaMatching::kUiId, &createWrapper<ArenaMatchingUI>);
    UIIdTable::setCreator(ArenaResult::kUiId, &createWrapper<ArenaResultUI>);
    UIIdTable::setCreator(ArenaRank::kUiId, &createWrapper<ArenaRankUI>);
    UIIdTable::setCreator(ArenaShop::kUiId, &createWrapper<ArenaShopUI>);
    UIIdTable::setCreator(ArenaReceive::kUiId, &createWrapper<ArenaReceiveUI>);
    UIIdTable::setCreator(ArenaAddTurn::kUiId, &createWrapper<ArenaAddTurnUI>);
}

// The root scene is asked for inside each lambda, so connecting doesn't need it to exist and a
// pointer to an old scene is never kept. This matters because the intro runs first and the root
// scene replaces it later.
void HookConnections::connectApp()
{
    AppHooks& app = AppHooks::shared();
    app.checkToShowAd = [] { return VZGameScene::shareGameScene()->checkToShowAd(); };
    // The frame rate and the duration are both floats, rate first, so a swap would go unnoticed by
    // the compiler. The next hook has the same parameters and leads to a different effect.
    app.runWorldFpsChange = [](int level, float fps, float seconds) {
        VZGameScene::shareGameScene()->runWorldFpsChange(level, fps, seconds);
    };
    app.runSharkAction = [](int level, float fps, float seconds) {
        VZGameScene::shareGameScene()->runSharkAction(level, fps, seconds);
    };
    app.setGameStatus = [](EnumGameSceneStatus status) { VZGameScene::shareGameScene()->setGameStatus(status); };
    app.resetAdTime = [] { VZGameScene::shareGameScene()->resetAdTime(); };
    app.currentStatus = [] { return VZGameScene::shareGameScene()->getCurrentStatus(); };
    // Hands out the scene as a plain node, so callers can work with it as a parent without knowing
    // its class.
    app.rootLayer = []() -> engine::Node* { return VZGameScene::shareGameScene(); };
}

void HookConnections::connectHeroes()
{
    UIIdTable::setCreator(HeroAttach::kUiId, &createWrapper<HeroAttachUI>);
    UIIdTable::setCreator(HeroUpStarLayer::kUiId, &createWrapper<HeroUpStarLayerUI>);
    // The names on a line don't always match: the id here comes from HeroPackSellLayer and the
    // factory builds HeroPackSellViewUI. To find the screen behind an id, follow the class that
    // defines kUiId.
    UIIdTable::setCreator(HeroPackSellLayer::kUiId, &createWrapper<HeroPackSellViewUI>);
    UIIdTable::setCreator(HeroPackEquipInfoLayer::kUiId, &createWrapper<HeroPackEquipInfoViewUI>);
    UIIdTable::setCreator(VZMissionSelectRoleView::kUiId, &createWrapper<MissionSelectRoleUI>);
    UIIdTable::setCreator(VZBuyRoleAlertView::kUiId, &createWrapper<BuyRoleAlertUI>);
    UIIdTable::setCreator(HeroEquipList::kUiId, &createWrapper<HeroEquipListUI>);
    // The only screen registered through createWrapperWith; its neighbours use createWrapper, so
    // don't bring it into line with them.
    UIIdTable::setCreator(VZItemDataInfoView::kUiId, &createWrapperWith<ItemDataInfoUI>);
    UIIdTable::setCreator(MissionUI2::kUiId, &createWrapper<MissionUIUI2>);
    UIIdTable::setCreator(MissionHeroResult::kUiId, &createWrapper<MissionHeroResultUI>);
    UIIdTable::setCreator(HeroPub::kUiId, &createWrapper<HeroPubUI>);
    UIIdTable::setCreator(MissionSelect::kUiId, &createWrapper<MissionSelectUI>);
    UIIdTable::setCreator(MissionHero::kUiId, &createWrapper<MissionHeroUI>);
    HeroesHooks& heroes = HeroesHooks::shared();
    // Tells the caller only whether the preview opened; the screen itself is not passed back.
    heroes.showItemPreview = [](int itemId, int count) {
        return VZItemDataInfoView::showItem(itemId, count, nullptr) != nullptr;
    };
    // The text is wrapped in an engine string because attachData takes an object. False means that
    // the screen given was not a HeroPub and that no hero was attached.
    heroes.attachPubHero = [](UIObject* pub, const std::string& heroId) {
        HeroPub* screen = screenOf<HeroPub>(pub);
        if (screen) {
            screen->attachData(engine::String::create(heroId));
        }
        return screen != nullptr;
    };
    heroes.showTrialOffer = &VZBuyRoleAlertPresenter::showTrialOffer;
}
