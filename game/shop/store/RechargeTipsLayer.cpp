/*
 * Shows a prompt that offers one fixed store product for a currency that has run short. init
 * builds the frame and buttons, and setType then chooses the offer by shortfall type and writes
 * its text, so it has to be called before OK can buy anything. OK looks the offer up again, asks
 * for a login if there is no token, and otherwise closes the prompt and starts the payment. Both
 * the text and the payment payload take item and count from the shop catalogue.
 */
#include "game/shop/store/RechargeTipsLayer.h"

#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/store/NewShopData.h"
#include "game/shop/ShopControls.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"

#include <cstdio>

namespace {

const int kTouchPriority = -2;
// This gives -3 against the layer's -2. The layer claims and swallows touches, so its buttons need
// a place ahead of it to be pressed at all.
const int kButtonPriority = kTouchPriority - 1;
const int kBackToCity = 1;

// The store product each shortfall type offers and the price it charges.
struct TopUpOffer {
    int type;
    const char* productId;
    int price;
};

// The price is both the USD figure in the text and the amount handed to gotoPay, so the two cannot
// drift apart. The granted amount is not kept here but read from the catalogue.
const TopUpOffer kOffers[] = {{1, "com.kv.skarveltmorkel.200000", 4}, {2, "com.kv.skarveltmorkel.1000", 20}};

// The offer of a type and the catalogue's item of its product (what the purchase grants); false
// for another type or a product the catalogue does not sell.
bool offerOf(int type, TopUpOffer& offer, ShopItemData& item)
{
    for (const TopUpOffer& candidate : kOffers) {
        // The type is compared first, so the catalogue is searched for the matching product only.
        // That search fills item.
        if (candidate.type == type && NewShopData::sharedManager()->findShopProduct(candidate.productId, item)) {
            offer = candidate;
            return true;
        }
    }
    return false;
}

std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

} // namespace

RechargeTipsLayer* RechargeTipsLayer::create()
{
    return engine::createWithInit<RechargeTipsLayer>();
}

RechargeTipsLayer::RechargeTipsLayer()
{
    VZLeakUtils::share()->addClass("RechargeTipsLayer");
}

RechargeTipsLayer::~RechargeTipsLayer()
{
    VZLeakUtils::share()->removeClass("RechargeTipsLayer");
}

bool RechargeTipsLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(engine::Size(483, 295));
    setAnchorPoint(engine::Point(0, 0));
    engine::Sprite* background = createSpriteByFileName("common/ui_common_BG12.png");
    background->setAnchorPoint(engine::Point(0, 0));
    addChild(background);
    // The close cross and the cancel button share one handler, so both ways out behave alike. An
    // empty caption marks a button that is a picture only.
    const struct {
        const char* name;
        PictureButton spec;
        const char* caption;
        engine::Color3B colour;
    } buttons[] = {
        {"close",
         {"common/ui_common_X01.png", "common/ui_common_X02.png", engine::Size(88, 80), engine::Point(447, 259),
          "close.mp3", cccontrol_selector(RechargeTipsLayer::onClose)},
         "", engine::Color3B()},
        {"cancel",
         {"common/ui_common_BTN01.png", "common/ui_common_BTN02.png", engine::Size(97, 56), engine::Point(101, 90),
          "close.mp3", cccontrol_selector(RechargeTipsLayer::onClose)},
         "取消", engine::Color3B(255, 215, 107)},
        {"ok",
         {"common/ui_common_BTN07.png", "common/ui_common_BTN08.png", engine::Size(97, 56), engine::Point(401, 90),
          "click.mp3", cccontrol_selector(RechargeTipsLayer::onShare)},
         "确定", engine::Color3B(0, 230, 80)},
    };
    for (const auto& entry : buttons) {
        engine::ControlButton* button = addPictureButton(this, entry.spec, this, 5, kButtonPriority);
        button->setName(entry.name);
        if (*entry.caption) {
            addCaption(button, tr(entry.caption), 24, entry.colour, 5);
        }
    }
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// May be called again on an open prompt: the old label is replaced by a new one. For a type
// without an offer the label stays empty, and onShare later refuses to buy.
void RechargeTipsLayer::setType(int type, int value)
{
    m_type = type;
    m_value = value;
    std::string text;
    TopUpOffer offer{};
    ShopItemData item;
    if (offerOf(type, offer, item)) {
        const std::string name = ShopGrant::itemName(item.itemId);
        // The values follow the order of the placeholders: currency name, price, amount, name
        // again. Type 1 fills in 4 as the price.
        text = fillText(localisedLines("%s不足，是否花费%dUSD购买%d%s？"),
                        {name, std::to_string(offer.price), std::to_string(item.getRewardCount()), name});
    }
    // The old label has to go before the pointer is overwritten, otherwise both texts would stay
    // on screen.
    if (m_offer) {
        m_offer->removeFromParent();
    }
    m_offer = createShopLabel(text, 22, engine::Color3B(202, 202, 202));
    m_offer->setHorizontalAlignment(engine::TextHAlign::Left);
    const engine::Size size = getContentSize();
    // Half the width and 50 above the middle: on the 483 by 295 panel that is (241.5, 197.5),
    // above the two lower buttons at height 90.
    m_offer->setPosition(engine::Point(size.width / 2, size.height / 2 + 50));
    addChild(m_offer, 10);
}

void RechargeTipsLayer::onClose(engine::Ref*, engine::ControlEvent)
{
    // Read before the prompt is removed, since the removal may destroy this object. No member is
    // touched after it.
    const bool backToCity = m_value == kBackToCity;
    UIManager::shareManager()->removeUIByID(kUiId);
    if (backToCity) {
        BattleHooks::shared().returnMainCity();
        BattleHooks::shared().enterMainCity();
    }
}

void RechargeTipsLayer::onShare(engine::Ref*, engine::ControlEvent)
{
    TopUpOffer offer{};
    ShopItemData item;
    if (!offerOf(m_type, offer, item)) {
        Log::sharedLog()->logInfo(3, "RechargeTipsLayer::onShare(): no offer for type %d", m_type);
        return;
    }
    // The prompt stays open while the login runs, and the purchase is not resumed by itself: the
    // player presses OK again.
    if (InterfaceManager::getToken().empty()) {
        Toast::sharedToast()->showSystemRemind(tr("正在尝试登录，请稍后。"));
        InterfaceManager::gotoLogin(false, "RechargeTipsLayer::onShare()");
        return;
    }
    // Holds the layer until release() below, because removing the UI may drop the last other
    // reference while this method is still running.
    retain();
    UIManager::shareManager()->removeUIByID(kUiId);
    char payload[32];
    // Builds the "id_count" form that PurchaseGrants::grantPlain compares with the catalogue when
    // the answer comes back. Two ints of up to 11 characters, the underscore and the end mark need
    // 24 bytes at most, so 32 are enough.
    std::snprintf(payload, sizeof payload, "%d_%d", item.itemId, item.getRewardCount());
    InterfaceManager::gotoPay(offer.productId, payload, offer.price);
    release();
}

// Claims every touch, which together with swallowing keeps the screen below from reacting while
// the prompt is open.
bool RechargeTipsLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}
