/*
 * Maps a screen's numeric id to what is needed to open it: names, placement, ticking, back key
 * rule and a creator function. create() finds the row of an id and calls its creator, or opens a
 * placeholder when the row has none. setCreator() puts creators into rows at run time, and it has
 * to run before create() for an id whose real screen is wanted. Lookup, creation and binding share
 * the one table held by rows(), so a creator bound once serves the later calls too.
 */
#include "game/ui/screens/UIIdTable.h"

#include "game/ui/screens/CommonMessageBoxLayerUI.h"
#include "game/ui/screens/MessageBoxUI.h"
#include "game/ui/screens/NetworkConnectUI.h"
#include "game/ui/screens/PlaceholderUI.h"
#include "game/ui/screens/RuleLayerUI.h"
#include "game/ui/screens/UIObject.h"

namespace {

using P = UIPlacement;
using T = UITick;
using B = UIBackKey;

// A row without a screen of its own (UI 407, which nothing describes) opens a placeholder; built
// screens take createWrapper<TheWrapperUI> (createWrapperWith for those that take an argument).
constexpr UICreator kPlaceholder = nullptr;
// The screens of the feature folders, which this folder cannot include: HookConnections binds
// their wrappers with setCreator when the library loads.
constexpr UICreator kBoundAtLoad = nullptr;

} // namespace

// Holds the table in a function-local static, which is built on the first call. That lets
// setCreator() run while a library loads, before other static objects are sure to exist. The
// columns are positional, so a new row has to follow the order of the UIIdEntry fields. Row 502,
// for example, takes the argument, is centred, does not tick and allows the back key. kPlaceholder
// and kBoundAtLoad are both null, so the two names tell only the reader which rows await a
// binding; the code treats them alike.
std::vector<UIIdEntry>& UIIdTable::rows()
{
    // id, wrapper, screen, owner, takes the argument, placed, tick, back key, creator
    static std::vector<UIIdEntry> table = {
        {0, "FightControlLayerUI", "FightControlLayer", 4, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {1, "MainCityUIUI2", "MainCityUI2", 6, false, P::Origin, T::None, B::Yes, kBoundAtLoad},
        {2, "LoadingLayerUI", "LoadingLayer", 1, true, P::Centred, T::None, B::No, kPlaceholder},
        {3, "VZMainUIMenuUI", "VZMainUIMenu", 6, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {11, "MissionSelectRoleUI", "VZMissionSelectRoleView", 5, false, P::Middle, T::Presenter, B::Yes, kBoundAtLoad},
        {31, "ItemDataInfoUI", "VZItemDataInfoView", 5, true, P::Middle, T::Presenter, B::Yes, kBoundAtLoad},
        {40, "FailedUI", "VZFailedView", 4, false, P::Middle, T::Presenter, B::No, kBoundAtLoad},
        {41, "WinUI", "VZWinView", 4, false, P::Middle, T::Presenter, B::No, kBoundAtLoad},
        {50, "HeroAttachUI", "HeroAttach", 5, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {60, "NewChestUI", "NewChestView", 8, false, P::Middle, T::None, B::Yes, kBoundAtLoad},
        {61, "ChestOneTimeUI", "VZChestOneTimeView", 8, false, P::Middle, T::Presenter, B::Yes, kBoundAtLoad},
        {62, "ChestTenTimeUI", "VZChestTenTimeView", 8, false, P::Middle, T::Presenter, B::Yes, kBoundAtLoad},
        {70, "NewShopLayerUI", "NewShopLayer", 8, true, P::Middle, T::None, B::NotWhileBuying, kBoundAtLoad},
        {80, "GamePauseUI", "VZGamePauseView", 4, false, P::Middle, T::None, B::Yes, kBoundAtLoad},
        {82, "GuideFunctionUI", "VZGuideFunctionView", 6, false, P::Middle, T::Presenter, B::Yes, kBoundAtLoad},
        {84, "BuyRoleAlertUI", "VZBuyRoleAlertView", 5, false, P::Middle, T::Presenter, B::Yes, kBoundAtLoad},
        {100, "BluethRoomUI", "VZBluethRoomView", 4, false, P::Middle, T::Presenter, B::Yes, kBoundAtLoad},
        {101, "BluethHostWaitUI", "VZBluethHostWaitView", 4, false, P::Middle, T::Presenter, B::Yes, kBoundAtLoad},
        {102, "BluethWaitSelectHeroUI", "VZBluethWaitSelectHeroView", 4, false, P::Middle, T::Presenter, B::Yes, kBoundAtLoad},
        {200, "RankingLayerUI", "RankingLayer", 6, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {201, "ShareLayerUI", "ShareLayer", 6, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {202, "CDKLayerUI", "CDKLayer", 8, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {203, "RechargeTipsLayerUI", "RechargeTipsLayer", 8, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {207, "YunComLayerUI", "YunComLayer", 6, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {210, "GiftChargeLayerUI", "GiftChargeLayer", 8, false, P::Centred, T::None, B::NotWhileBuying, kBoundAtLoad},
        {212, "HeroPubUI", "HeroPub", 5, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {215, "LotteryLayerUI", "LotteryLayer", 8, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {216, "MissionSelectUI", "MissionSelect", 5, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {217, "MissionHeroUI", "MissionHero", 5, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {218, "MissionHeroResultUI", "MissionHeroResult", 5, false, P::Origin, T::None, B::No, kBoundAtLoad},
        {219, "LoadingMissionLayerUI", "LoadingMissionLayer", 1, false, P::Own, T::None, B::Yes, kPlaceholder},
        {220, "UISettingUI", "UISetting", 6, false, P::Middle, T::None, B::Yes, kBoundAtLoad},
        {221, "UIDataSaveUI", "UIDataSave", 6, false, P::Middle, T::None, B::Yes, kBoundAtLoad},
        {222, "UIExitUI", "UIExit", 6, false, P::Middle, T::None, B::Yes, kBoundAtLoad},
        {223, "UIDiscountpacksUI", "UIDiscountpacks", 8, false, P::Middle, T::None, B::Yes, kBoundAtLoad},
        {224, "OskraGiftLayerUI", "OskraGiftLayer", 8, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {225, "OskraGiftHelpLayerUI", "OskraGiftHelpLayer", 8, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {226, "OskraGiftAwardLayerUI", "OskraGiftAwardLayer", 8, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {227, "OskraGiftDate2LayerUI", "OskraGiftDate2Layer", 8, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {228, "FreeRewardLayerUI", "FreeRewardLayer", 8, false, P::Middle, T::Screen, B::Yes, kBoundAtLoad},
        {300, "MissionUIUI2", "MissionUI2", 5, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {301, "HeroUpStarLayerUI", "HeroUpStarLayer", 5, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {302, "HeroPackSellViewUI", "HeroPackSellLayer", 5, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {303, "HeroPackEquipInfoViewUI", "HeroPackEquipInfoLayer", 5, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {304, "RuleLayerUI", "RuleLayer", 2, false, P::Centred, T::None, B::Yes, createWrapper<RuleLayerUI>},
        {305, "HeroEquipListUI", "HeroEquipList", 5, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {308, "ActivityLayerUI3", "ActivityLayer3", 8, false, P::Shifted, T::None, B::Yes, kBoundAtLoad},
        {309, "ActivityLayerUI2", "ActivityLayer2", 8, false, P::Shifted, T::None, B::Yes, kBoundAtLoad},
        {310, "ActivityLayerUI1", "ActivityLayer1", 8, false, P::Shifted, T::None, B::Yes, kBoundAtLoad},
        {311, "ArenaMainUI", "ArenaMain", 7, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {312, "ArenaMatchingUI", "ArenaMatching", 7, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {313, "ArenaResultUI", "ArenaResult", 7, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {314, "ArenaRankUI", "ArenaRank", 7, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {315, "ArenaShopUI", "ArenaShop", 7, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {316, "ArenaReceiveUI", "ArenaReceive", 7, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {317, "ArenaAddTurnUI", "ArenaAddTurn", 7, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {400, "GuideMessageLayerUI", "GuideMessageLayer", 6, false, P::Own, T::None, B::Yes, kBoundAtLoad},
        {401, "GuideRewardLayerUI", "GuideRewardLayer", 6, false, P::Own, T::None, B::Yes, kBoundAtLoad},
        {403, "EndlessTowerEnterViewUI", "EndlessTowerEnterView", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {404, "EndlessTowerMainUI", "EndlessTowerMain", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {405, "TowerRankingLayerUI", "TowerRankingLayer", 7, false, P::Centred, T::ResultTime, B::Yes, kBoundAtLoad},
        {406, "EndlessNextMissionUI", "EndlessNextMission", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {407, "EndlessTestViewUI", "EndlessTestView", 7, false, P::Centred, T::None, B::Yes, kPlaceholder},
        {408, "EndlessOpenChestUI", "EndlessOpenChest", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {409, "EndlessInspireViewUI", "EndlessInspireView", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {410, "EndlessBuyGameCountViewUI", "EndlessBuyGameCountView", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {411, "EndlessTowerWeekRewardUI", "EndlessTowerWeekReward", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {412, "TowerEndShowChestViewUI", "TowerEndShowChestView", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {413, "FreeVideoRewardUI", "FreeVideoReward", 8, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {414, "EndlessMainViewUI", "EndlessMainView", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {440, "SeasonTowerEnterViewUI", "SeasonTowerEnterView", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {441, "EndlessSeasonMainUI", "EndlessSeasonMain", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {442, "SeasonRankingLayerUI", "SeasonRankingLayer", 7, false, P::Centred, T::ResultTime, B::Yes, kBoundAtLoad},
        {443, "SeasonChestLayerUI", "SeasonChestLayer", 7, false, P::Centred, T::Screen, B::Yes, kBoundAtLoad},
        {444, "SeasonOpenChestUI", "SeasonOpenChest", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {445, "SeasonLastRewardUI", "SeasonLastReward", 7, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {500, "NetworkConnectUI", "NetworkConnectLayer", 2, false, P::Centred, T::None, B::Yes, createWrapper<NetworkConnectUI>},
        {501, "CommonMessageBoxLayerUI", "CommonMessageBoxLayer", 2, false, P::Centred, T::None, B::Yes, createWrapper<CommonMessageBoxLayerUI>},
        {502, "MessageBoxUI", "MessageBox2", 2, true, P::Centred, T::None, B::Yes, createWrapperWith<MessageBoxUI>},
        {503, "NewAppNoticeUI", "NewAppNotice", 6, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
        {504, "OskraAdLayerUI", "OskraAdLayer", 8, false, P::Middle, T::Screen, B::Yes, kBoundAtLoad},
        {10000, "VZTestBeAttackLayerUI", "VZTestBeAttackLayer", 4, false, P::Centred, T::None, B::Yes, kBoundAtLoad},
    };
    // Handed out by reference, so that setCreator() changes the table itself; a copy would lose
    // the binding.
    return table;
}

// Gives callers a read-only view of the live table, including creators bound later; changes go
// through setCreator().
const std::vector<UIIdEntry>& UIIdTable::entries() { return rows(); }

// The pointer leads into the table itself. It stays valid because nothing here adds or removes
// rows after the table is built, so adding rows at run time would break callers that keep it.
const UIIdEntry* UIIdTable::find(int id)
{
    // The ids have wide gaps, such as 228 to 300 and 504 to 10000, so they cannot serve as indexes
    // and the rows are walked in turn. The order of the rows does not matter to the result.
    for (const UIIdEntry& entry : rows()) {
        // Ids have to stay unique: with a duplicate, the first row would win here and in
        // setCreator(), and the second could never be opened.
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

// Has three outcomes. Id 9999 has no row and gives null; id 407 has a row without a creator and
// gives a placeholder; id 304 has a creator, which is called and whose result is returned.
UIObject* UIIdTable::create(int id, engine::Ref* param)
{
    const UIIdEntry* entry = find(id);
    // An id without a row is refused, unlike a known id without a creator, which still opens
    // something.
    if (!entry) {
        return nullptr;
    }
    // Also true for a row marked kBoundAtLoad as long as setCreator() has not been called for it,
    // so such an id opens a placeholder until then.
    if (!entry->create) {
        // The whole row goes along, because the placeholder takes its name, id, placement and back
        // key rule from it.
        return PlaceholderUI::create(*entry);
    }
    // The argument reaches only creators whose row says they take one: create(502, p) passes p on,
    // while create(304, p) passes null. The creator may itself give null, as
    // MessageBoxUI::create() does for an argument that is not a dictionary, so callers have to
    // check the result even for a known id.
    return entry->create(entry->withParam ? param : nullptr);
}

// Replaces the row's creator without regard to an earlier one, so the last call for an id wins.
// Passing null makes the row open a placeholder again.
bool UIIdTable::setCreator(int id, UICreator creator)
{
    // Walks the rows itself, because find() returns a pointer to a const row that could not be
    // changed.
    for (UIIdEntry& entry : rows()) {
        if (entry.id == id) {
            // Takes effect with the next create() of this id; wrappers already made are not
            // touched. The row's other columns stay, so the new creator still gets the argument
            // only if withParam is set.
            entry.create = creator;
            return true;
        }
    }
    // Tells the caller that the id has no row. None is added, so a new screen needs its row in the
    // table before it can be bound.
    return false;
}
