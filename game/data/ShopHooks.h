#pragma once

#include "engine/base/Point.h"

#include <functional>
#include <string>

namespace engine {
class Dictionary;
class Node;
class Ref;
namespace ui {
class Widget;
}
} // namespace engine

class UIObject;

// What the folders below the shop ask of it (game/shop): the data hub's top-up offer when a
// currency runs short, and the purchases, offers, gift calendar and rewarded videos the host
// facade answers. Filled by HookConnections::connectShop (game/app) when the library loads; until
// then no offer opens and nothing is granted.
struct ShopHooks {
    static ShopHooks& shared();

    // ShortfallOffer::offerTopUp: the gift-pack offer or the top-up prompt for a short currency.
    std::function<void(int sourceUiId, int currencyId, int tipsValue)> offerTopUp = [](int, int, int) {};
    // GiftChargeLayer::getHeroGiftByRoleId: the list index of the gift pack about a hero while it
    // is on offer, else -1 (the battle's results offer it).
    std::function<int(const std::string& roleId)> getHeroGiftByRoleId = [](const std::string&) { return -1; };
    // GiftChargeLayer::openPageToShow on the gift-pack screen a wrapper carries (showUIById(210)):
    // shows the pack at a list index while it is on offer; false otherwise or without that screen.
    std::function<bool(UIObject* giftScreen, int index)> openPageToShow = [](UIObject*, int) { return false; };
    // GiftChargeLayer::isPageToShow: whether the pack at a list index is on offer.
    std::function<bool(int index)> isPageToShow = [](int) { return false; };
    // GiftChargeLayer::isViewToShow and openRandomPageToShow: whether any pack is on offer, and
    // the gift-pack screen a wrapper carries on a random pack (a lost story mission offers one).
    std::function<bool()> isViewToShow = [] { return false; };
    std::function<void(UIObject* giftScreen)> openRandomPageToShow = [](UIObject*) {};
    // FreeRewardResDown::isReceiveData and receiveData: the holder of the run's first offer list.
    std::function<bool()> isOfferListReceived = [] { return false; };
    std::function<void(const std::string& json)> receiveOfferList = [](const std::string&) {};

    // PurchaseGrants::payCallBack: the grant of a payment answer (rewarded videos included).
    std::function<void(bool ok, const std::string& productId, const std::string& payload, int money, int type)>
        payCallBack = [](bool, const std::string&, const std::string&, int, int) {};
    // PurchaseGrants::ckdCallBack: the grant of a gift-code answer.
    std::function<void(bool ok, const std::string& items, const std::string& message)> ckdCallBack =
        [](bool, const std::string&, const std::string&) {};
    // AdUIManager::getAdWatchCount: the rewarded videos completed in this run.
    std::function<int()> adWatchCount = [] { return 0; };

    // OskraAdLayer::startOpenAd: the mode of the partner interstitial just opened (UI 504).
    std::function<void(int mode)> setOskraAdData = [](int) {};
    // AdUIManager::onAdStart / onAdError: the host started a placement's video, or has none.
    std::function<void(const std::string& placement)> onAdStart = [](const std::string&) {};
    std::function<void(const std::string& placement, bool toast)> onAdError = [](const std::string&, bool) {};
    // AdUIManager::createUIButton / createControlButton: the rewarded-video button of a placement
    // added to a layout widget or a node (the battle's win and fail screens, the towers' buy-count
    // screen); nothing when no video is due today. The manager posts "EVENT_AD_WATCH_FINISH" with
    // the placement name after each completed video and "EVENT_AD_WATCH_MAX" at its daily limit.
    std::function<engine::ui::Widget*(const std::string& placement, engine::ui::Widget* parent,
                                      const engine::Point& position, int z)>
        createVideoButton = [](const std::string&, engine::ui::Widget*, const engine::Point&, int) {
            return static_cast<engine::ui::Widget*>(nullptr);
        };
    std::function<engine::Node*(const std::string& placement, engine::Node* parent, const engine::Point& position,
                                int z)>
        createVideoControlButton = [](const std::string&, engine::Node*, const engine::Point&, int) {
            return static_cast<engine::Node*>(nullptr);
        };

    // initAwardData2 and awardGift (AwardData): a tutorial reward entry "id;amount" described
    // into the dictionary ("icon", "message") and, with grant true, granted; false when the entry
    // is not two fields.
    std::function<bool(const std::string& entry, engine::Dictionary* result, bool grant)> stepAward =
        [](const std::string&, engine::Dictionary*, bool) { return false; };

    // FreeRewardLayer::onHostAnswer: the app-install offers' answers, by handler name
    // ("receiveData" for the open offers screen, "FreeRewardClickCallBack", "setFreeRewardGet").
    std::function<void(const std::string& name, const std::string& json)> freeReward =
        [](const std::string&, const std::string&) {};
    // OskraGiftLayer::onOskriGiftBetweenTimesCallBack and queryGiftTimeBack on the open gift
    // calendar (UI 224): its time-window answers (-3002, -3003) and its server time (10000).
    std::function<void(int result, int action)> onOskriGiftBetweenTimesCallBack = [](int, int) {};
    std::function<void(const std::string& timeStr, int action, const std::string& dataStr,
                       const std::string& longTime)>
        queryGiftTimeBack = [](const std::string&, int, const std::string&, const std::string&) {};

    // What the main city and its menu ask of the shop.
    // NewShopData::getSkuOnCallback: the store's product list has arrived.
    std::function<bool()> skuOnCallback = [] { return false; };
    // GiftChargeLayer::isViewToShow: a gift pack is on offer.
    std::function<bool()> isGiftPackOnOffer = [] { return false; };
    // HeroGiftData::create: the hero whose pack the menu advertises and the pack's name; false
    // without one.
    std::function<bool(std::string& heroId, std::string& giftName)> heroGift = [](std::string&, std::string&) {
        return false;
    };
    // FreeRewardLayer::isSHowFreeReward: the app-install offers are on.
    std::function<bool()> isShowFreeReward = [] { return false; };
    // AdUserData::checkData: the rewarded-video record exists and has started today's counts.
    std::function<void()> checkAdData = [] {};
    // ActivityTabLayer::showActivity: opens the welfare screen (310), the notice board (309) or the
    // events screen (308) and draws it as the menu does, on the tab given (0: its own); false when
    // it did not open.
    std::function<bool(int uiId, int tab)> showActivity = [](int, int) { return false; };
    // The main menu's partner gift connector (OskraGiftConnect without the wait overlay, windows
    // -3000 and -3001): made (auto-released; the menu retains it), tried once
    // (connectOskraGift), its status, the host's window answer, and cancel when the menu goes.
    std::function<engine::Ref*()> createMenuGiftConnector = [] { return static_cast<engine::Ref*>(nullptr); };
    std::function<int(engine::Ref* connector)> connectGift = [](engine::Ref*) { return 0; };
    std::function<int(engine::Ref* connector)> giftStatus = [](engine::Ref*) { return -1; };
    std::function<void(engine::Ref* connector, int result, int action)> giftWindowAnswer = [](engine::Ref*, int, int) {};
    std::function<void(engine::Ref* connector)> cancelGift = [](engine::Ref*) {};
};
