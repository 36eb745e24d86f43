/*
 * Builds one shop cell, a tiny sprite carrying a picture button, and turns a press on a real-money
 * cell into a payment request to the host. init copies what a later press needs, then hangs title,
 * badges, picture and price on the button; addPrice decides whether the cell can be bought by
 * setting m_IsGP. onClickBtn passes a row of refusals before it asks the host to pay. The buying
 * flag it tests and raises belongs to the shop layer and is shared by its cells; the layer clears
 * it on the payment notice.
 */
#include "game/shop/store/NewShopItem.h"

#include "engine/assets/TextureCache.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ItemData.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/store/NewShopData.h"
#include "game/shop/store/NewShopLayer.h"
#include "game/shop/ShopControls.h"
#include "game/ui/text/Toast.h"

#include <cstdio>
#include <map>

namespace {

// The price kind of an item paid for through the host. Other kinds are looked up as the item id of
// a currency.
const int kStoreProduct = -1;

// What a price text shows in Hindi; any other text shows nothing.
std::string indiaPrice(const std::string& priceText)
{
    // Built on the first call and reused. The keys must match the price text exactly: "6rmb" gives
    // "INR 70", "6 RMB" an empty label.
    static const std::map<std::string, std::string> prices = {
        {"6rmb", "INR 70"},     {"12rmb", "INR 140"},   {"18rmb", "INR 210"},   {"25rmb", "INR 280"},
        {"42rmb", "INR 480"},   {"48rmb", "INR 520"},   {"68rmb", "INR 690"},   {"98rmb", "INR 1050"},
        {"128rmb", "INR 1400"}, {"258rmb", "INR 2750"}, {"648rmb", "INR 6900"},
    };
    const auto found = prices.find(priceText);
    return found == prices.end() ? "" : found->second;
}

std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& name, const engine::Point& position, int z)
{
    engine::Sprite* sprite = createSpriteByFileName(name);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

} // namespace

NewShopItem* NewShopItem::create(NewShopLayer* shop, NewShopData* data, const ShopItemData& item, float rotation)
{
    return engine::createWithInit<NewShopItem>(shop, data, item, rotation);
}

NewShopItem::NewShopItem()
    : m_ItemPic(nullptr), m_TitleLabel(nullptr), m_NewPic(nullptr), m_SalePic(nullptr), m_LimitPic(nullptr),
      m_LimitLabel(nullptr), m_PricePic(nullptr), m_PriceLabel(nullptr), m_IsGP(false), m_PriceNum(0), m_RewardNum(0),
      m_ItemId(1)
{
    VZLeakUtils::share()->addClass("NewShopItem");
}

NewShopItem::~NewShopItem()
{
    VZLeakUtils::share()->removeClass("NewShopItem");
}

bool NewShopItem::init(NewShopLayer* shop, NewShopData* data, const ShopItemData& item, float rotation)
{
    if (!initWithTexture(engine::TextureCache::getInstance()->textureForKey("items.png"), engine::Rect(0, 0, 1, 1))) {
        return false;
    }
    m_shop = shop;
    m_data = data;
    // The press comes long after this call, and the shop replaces its item list when the category
    // changes, so the cell works on its own copies.
    m_productId = item.productId;
    m_ItemId = item.itemId;
    m_RewardNum = item.getRewardCount();
    m_button = createPictureButton("shop/UI_shop_BTN03.png", "shop/UI_shop_BTN04.png", "");
    m_button->setRotation(rotation);
    m_button->setClickSound("click.mp3");
    m_button->addTargetWithActionForControlEvents(this, cccontrol_selector(NewShopItem::onClickBtn),
                                                  engine::ControlEventTouchUpInside);
    addChild(m_button);
    const engine::Size size = m_button->getContentSize();
    m_TitleLabel = engine::LabelTTF::create(item.getTitle(), "Arial", 18, engine::Size(140, 50),
                                            engine::TextHAlign::Center, engine::TextVAlign::Center);
    m_TitleLabel->setPosition(engine::Point(70, 154));
    m_button->addChild(m_TitleLabel, 5);
    addBadges(item, size);
    addPicture(item, size);
    // Has to come after the title label exists, because it rewrites that label for a store
    // product.
    addPrice(item, size);
    return true;
}

void NewShopItem::addBadges(const ShopItemData& item, const engine::Size& size)
{
    std::vector<std::string> flags = split(item.ext, ";");
    // Pads a short list with "0" so that the three reads below stay in range, and drops fields
    // past the third: an ext of "1" ends as 1, 0, 0 and shows only the first badge.
    flags.resize(3, "0");
    m_NewPic = addSprite(m_button, "shop/UI_shop_PIC04.png", engine::Point(30, size.height - 60), 4);
    m_NewPic->setRotation(-30);
    m_NewPic->setVisible(flags[0] == "1");
    m_SalePic = addSprite(m_button, "shop/UI_shop_PIC03.png", engine::Point(size.width - 5, size.height - 50), 4);
    m_SalePic->setVisible(flags[1] == "1");
    // The third field is text as well as a switch: anything but "0" shows the badge and is printed
    // on it unchanged.
    const bool limited = flags[2] != "0";
    m_LimitPic = addSprite(m_button, "shop/UI_shop_PIC06.png", engine::Point(size.width, size.height / 2 - 20), 4);
    m_LimitPic->setVisible(limited);
    m_LimitLabel = engine::LabelTTF::create(flags[2], "Arial", 20, engine::Size(60, 25), engine::TextHAlign::Center,
                                            engine::TextVAlign::Center);
    m_LimitLabel->setColor(engine::Color3B(149, 227, 188));
    m_LimitLabel->setPosition(engine::Point(size.width, size.height / 2 - 30));
    m_LimitLabel->setVisible(limited);
    m_button->addChild(m_LimitLabel, 5);
}

void NewShopItem::addPicture(const ShopItemData& item, const engine::Size& size)
{
    std::string picture = item.icon;
    // Without an icon of its own the item borrows that of the item num.first names. If that is
    // unknown too, the cell has no picture and m_ItemPic stays null.
    if (picture.empty()) {
        ItemData* shown = DataCacheManager::shareManager()->getItemDataByID(item.num.first);
        picture = shown ? shown->getIcon() : "";
    }
    if (!picture.empty()) {
        m_ItemPic = addSprite(m_button, picture, engine::Point(size.width / 2, size.height / 2), 3);
    }
}

void NewShopItem::addPrice(const ShopItemData& item, const engine::Size& size)
{
    const int kind = item.getType();
    if (kind == kStoreProduct) {
        m_IsGP = true;
        // Amount and translated item name replace the title given by the item data; for an unknown
        // item id the title from init stays.
        if (ItemData* granted = DataCacheManager::shareManager()->getItemDataByID(m_ItemId)) {
            m_TitleLabel->setString(getFormateNumString(m_RewardNum) + tr(granted->getName()));
        }
        m_PriceNum = item.getPrice();
    } else if (ItemData* currency = DataCacheManager::shareManager()->getItemDataByID(kind)) {
        // An unknown currency skips this branch: m_PricePic stays null and only the price text
        // appears.
        m_PricePic = addSprite(m_button, currency->getIcon(), engine::Point(25, 23), 3);
        m_PricePic->setScale(0.45f);
    }
    const std::string price =
        VZLanguage::share()->isIndiaLanguage() ? indiaPrice(item.getPriceString()) : tr(item.getPriceString());
    m_PriceLabel = createShopLabel(price, 20, engine::Color3B(255, 255, 255));
    m_PriceLabel->setPosition(engine::Point(size.width / 2, 23));
    m_button->addChild(m_PriceLabel, 4);
}

void NewShopItem::onClickBtn(engine::Ref*, engine::ControlEvent)
{
    // Currency-priced cells ignore the press without a message.
    if (!m_IsGP) {
        return;
    }
    if (m_shop->getBuying()) {
        Toast::showToast(tr("正在购买中").c_str());
        return;
    }
    if (!m_data->isShopProductID(m_productId)) {
        Toast::showToast(tr("商品不存在").c_str());
        return;
    }
    // This press only starts the login and is then dropped; the player has to press again once
    // there is a token.
    if (InterfaceManager::getToken().empty()) {
        Toast::sharedToast()->showSystemRemind(tr("正在尝试登录，请稍后。"));
        InterfaceManager::gotoLogin(false, "NewShopItem::onClickBtn");
        return;
    }
    // Item id 3 with 500 pieces gives "3_500". Two 32-bit numbers of up to 11 characters, the
    // underscore and the end mark take 24 bytes, so 32 are enough.
    char payload[32];
    std::snprintf(payload, sizeof payload, "%d_%d", m_ItemId, m_RewardNum);
    // Only a true answer raises the flag; after a false one the cells can be pressed again at
    // once.
    if (InterfaceManager::gotoPay(m_productId, payload, m_PriceNum)) {
        m_shop->setBuying(true);
    }
}
