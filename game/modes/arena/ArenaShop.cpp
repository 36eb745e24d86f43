/*
 * Reads the shop configuration into goods, shows them two to a table row and sells them. init()
 * parses the goods first; the table then asks for its row count and builds each row through
 * createItem() and createItemOne(). The buy button carries its goods as user object, which onBuy()
 * hands to buy(). There the reward text and the balance are checked before the price is taken and
 * the reward granted. Rows show price colour and ownership as they were when built, so a purchase
 * reloads the table and posts the event that refreshes the coin label.
 */
#include "game/modes/arena/ArenaShop.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/ext/TableViewCell.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/Log.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/EquipData.h"
#include "game/data/HeroesHooks.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/ArenaReply.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/arena/ArenaShopData.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <rapidjson/document.h>

#include <cstdlib>

using arenaui::lang;
using arenaui::pressed;

namespace {

const int kCostUi = 1014;
const int kArenaCoin = 6;
// Goods types of the shop configuration. The first two have the same numbers in the reward text;
// the third is turned into the second by rewardText().
const int kItemGoods = 1;
const int kHeroGoods = 2;
const int kHeroLikeGoods = 3;

// The text of a short currency; the arena coin's for every currency without its own.
std::string shortOf(int currency)
{
    if (currency == 1) {
        return lang("金币不足");
    }
    if (currency == 2) {
        return lang("钻石不足");
    }
    return lang("竞技币不足");
}

bool ownsHero(const std::string& heroId)
{
    // A hero without role data counts as not owned.
    RoleData* role = DataManager::shareDataManager()->getUserData()->getRoleDataByID(heroId);
    return role && role->getISOwen();
}

// The star count of an equipment item; 0 for anything else.
int equipStars(int itemId)
{
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId);
    // Only sub types 1 to 3 are treated as equipment; an unknown item also ends here with 0.
    if (!item || item->getSubType() < 1 || item->getSubType() > 3) {
        return 0;
    }
    EquipData* equip = EquipData::create();
    equip->initWithID(itemId);
    // Equipment without base data shows no stars.
    return equip->getEquipBaseData() ? equip->getEquipBaseData()->getStar() : 0;
}

} // namespace

ArenaShop* ArenaShop::create()
{
    return engine::createWithInit<ArenaShop>();
}

// Builds the text that addReward() takes: goods of type 3 with id "12" and count 1 give "2,12,1".
// An empty result means that nothing can be granted, and buy() then stops before charging.
std::string ArenaShop::rewardText(const ArenaShopData* goods)
{
    // Goods shown like a hero grant the hero they show; the reward text knows no type 3.
    const int type = goods->itemType == kHeroLikeGoods ? kHeroGoods : goods->itemType;
    const int id = std::atoi(goods->itemId.c_str());
    // Items are looked up in the item data and heroes in the player's role data; any other type is
    // unknown.
    const bool known = type == kItemGoods ? DataCacheManager::shareManager()->getItemDataByID(id) != nullptr
                                          : type == kHeroGoods &&
                                                DataManager::shareDataManager()->getUserData()->getRoleDataByID(
                                                    std::to_string(id)) != nullptr;
    if (!known) {
        return "";
    }
    return std::to_string(type) + "," + goods->itemId + "," + std::to_string(goods->itemNums);
}

// Every currency other than 1 and 2 gets the arena coin picture, the same fallback as in
// shortOf().
std::string ArenaShop::currencyIcon(int currency)
{
    if (currency == 2) {
        return "icon_diamond.png";
    }
    if (currency == 1) {
        return "icon_coin.png";
    }
    return "ui_arena_coin_icon_1.png";
}

ArenaShop::ArenaShop()
    : WidgetLayer("ArenaShop")
    , m_goods(engine::Array::create())
{
    // The screen holds this reference until its destructor, since rows read the array whenever the
    // table asks for them.
    m_goods->retain();
    m_layoutFile = "qvn_arena_shop.json";
    m_modal = true;
}

ArenaShop::~ArenaShop()
{
    m_goods->release();
}

bool ArenaShop::init()
{
    // A configuration that cannot be parsed makes init() fail before the layout is loaded. The
    // goods must also be there before reloadData() below asks for the row count.
    if (!initData() || !WidgetLayer::init()) {
        return false;
    }
    setContentSize(engine::Size(960, 640));
    arenaui::setText(m_rootWidget, "lab_title", lang("商城"));
    // The panel serves only as a frame: the table takes its size and position and is added beside
    // it, under the same parent. Without the panel m_table stays null, which buy() allows for.
    if (engine::ui::Widget* area = m_rootWidget->seekWidgetByName("panel_tab")) {
        m_table = engine::TableView::create(this, area->getSize());
        m_table->setDirection(engine::kScrollViewDirectionVertical);
        // Row 0, with the first two goods, goes at the top.
        m_table->setVerticalFillOrder(engine::kTableViewFillTopDown);
        m_table->setDelegate(this);
        m_table->setPosition(area->getPosition());
        area->getParent()->addChild(m_table);
        m_table->reloadData();
    }
    // Called once directly, because the observer below fills the label only at later changes. The
    // argument is unused, so null is fine.
    updataArenaCoin(nullptr);
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { updataArenaCoin(object); }, "EVENT_VIRTUAL_UPDATE", nullptr);
    arenaui::onPress(m_rootWidget, "btn_close", true, this, toucheventselector(ArenaShop::onClose));
    return true;
}

void ArenaShop::onExit()
{
    // The observer captures this and must not stay registered after the screen has left.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    WidgetLayer::onExit();
}

bool ArenaShop::initData()
{
    const std::string& config = ArenaManager::getInstance()->getShopConfig();
    rapidjson::Document document;
    document.Parse(config.c_str());
    // Only a text that is no JSON object fails the screen; a missing "data" array further down
    // opens an empty shop.
    if (document.HasParseError() || !document.IsObject()) {
        Log::sharedLog()->logInfo(3, "ArenaShop::data Error %s\n", "Arena_ShopConfig");
        return false;
    }
    // The goods are replaced, not appended, if the method runs again.
    m_goods->removeAllObjects();
    auto found = document.FindMember("data");
    if (found == document.MemberEnd() || !found->value.IsArray()) {
        return true;
    }
    for (const rapidjson::Value& entry : found->value.GetArray()) {
        if (!entry.IsObject()) {
            continue;
        }
        ArenaShopData* goods = ArenaShopData::create();
        // A missing or mistyped member reads as its default. Type 0 matches no goods type, so such
        // goods are listed but rewardText() refuses them at purchase.
        goods->itemType = ArenaReply::clampedInt(entry, "itemType", 0);
        goods->itemId = ArenaReply::text(entry, "itemId");
        goods->itemNums = ArenaReply::clampedInt(entry, "itemNums", 0);
        goods->itemPriceType = ArenaReply::clampedInt(entry, "itemPriceType", 0);
        goods->itemPrice = ArenaReply::clampedInt(entry, "itemPrice", 0);
        // A negative price would pass as affordable even with a balance of 0. A price of 0 is
        // kept.
        if (goods->itemPrice < 0) {
            Log::sharedLog()->logInfo(3, "ArenaShop: goods %s has a negative price", goods->itemId.c_str());
            continue;
        }
        m_goods->addObject(goods);
    }
    return true;
}

void ArenaShop::updataArenaCoin(engine::Ref*)
{
    arenaui::setText(m_rootWidget, "lab_coin_num",
                     DataManager::shareDataManager()->getUserData()->getVirNumberString(kArenaCoin));
}

engine::Size ArenaShop::cellSizeForTable(engine::TableView*)
{
    return engine::Size(730, 110);
}

unsigned int ArenaShop::numberOfCellsInTableView(engine::TableView*)
{
    // Rounds up so that an odd last entry gets its own row: 5 goods need 3 rows, 0 goods none.
    return (m_goods->count() + 1) / 2;
}

engine::TableViewCell* ArenaShop::tableCellAtIndex(engine::TableView* table, unsigned int idx)
{
    // A cell scrolled out of view is reused when there is one. Its old row must be removed below,
    // or the new one would be drawn over it.
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
    }
    cell->removeAllChildren();
    cell->addChild(createItem(static_cast<int>(idx)));
    return cell;
}

engine::Node* ArenaShop::createItem(int row)
{
    engine::Node* node = engine::Node::create();
    // Half of the 730 x 110 cell size, so the offsets of the two goods count from the centre of
    // the cell.
    node->setPosition(engine::Point(365, 55));
    // Row 2 shows the goods 4 and 5, at x -210 and 110.
    const struct {
        unsigned int index;
        float x;
    } places[] = {{2u * row, -210}, {2u * row + 1, 110}};
    for (const auto& place : places) {
        // With 5 goods, index 5 does not exist and the right half of row 2 stays empty.
        if (place.index < m_goods->count()) {
            engine::Node* one = createItemOne(static_cast<ArenaShopData*>(m_goods->objectAtIndex(place.index)));
            one->setPosition(engine::Point(place.x, 0));
            node->addChild(one);
        }
    }
    return node;
}

engine::Node* ArenaShop::createItemOne(ArenaShopData* goods)
{
    engine::Node* node = engine::Node::create();
    node->addChild(pictureScale9("ui_arena_bg_5.png"));
    engine::ControlButton* frame = engine::ControlButton::create(pictureScale9("item_black_cell.png"));
    frame->setPreferredSize(engine::Size(80, 80));
    frame->setPosition(engine::Point(-90, 0));
    frame->setZoomOnTouchDown(false);
    frame->setTouchPriority(-1);
    // A value below 1 means no item to preview; onItemInfo() returns on it. Only item goods
    // overwrite it.
    frame->setTag(-10);
    node->addChild(frame, 1);
    bool starShown = false;
    if (goods->itemType == kItemGoods) {
        const int itemId = std::atoi(goods->itemId.c_str());
        // The tag holds the item id and the user object the count as text; onItemInfo() reads both
        // back for the preview.
        frame->setTag(itemId);
        frame->setUserObject(engine::String::create(std::to_string(goods->itemNums)));
        onRelease(frame, this, cccontrol_selector(ArenaShop::onItemInfo));
        ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId);
        addSprite(node, item ? item->getIcon() : "", engine::Point(-95, 2), 2);
        // With 0 stars neither the star nor its number is drawn.
        if (const int stars = equipStars(itemId)) {
            addSprite(node, "icon_yellowstar.png", engine::Point(-85, -28), 21);
            engine::LabelTTF* count = arenaui::addText(node, "x" + std::to_string(stars), 14, engine::Point(0, 0.5f),
                                                 engine::Point(-78, -28), 22);
            count->enableStroke(engine::Color3B(0, 0, 0), 1);
            starShown = true;
        }
    } else if (goods->itemType == kHeroGoods || goods->itemType == kHeroLikeGoods) {
        addSprite(node, "heroicon_" + goods->itemId + ".png", engine::Point(-95, 2), 2);
    }
    // A single piece shows no count.
    if (goods->itemNums > 1) {
        // The label is anchored at its right edge, so longer counts grow to the left and stay
        // inside the frame's corner. It moves by 2 when a star is shown.
        engine::LabelTTF* count = arenaui::addText(node, "X" + std::to_string(goods->itemNums), 16, engine::Point(1, 0.5f),
                                             engine::Point(starShown ? -80 : -82, -24), 3);
        count->enableStroke(engine::Color3B(0, 0, 0), 1);
    }
    addSprite(node, currencyIcon(goods->itemPriceType), engine::Point(60, 28), 2);
    // This only chooses the price colour, red when the balance is short. The button stays active,
    // and buy() checks the balance again at the press.
    const bool affordable =
        DataManager::shareDataManager()->getUserData()->getVirNumber(goods->itemPriceType) >= goods->itemPrice;
    arenaui::addText(node, std::to_string(goods->itemPrice), 20, engine::Point(0, 0.5f), engine::Point(80, 28), 2)
        ->setColor(affordable ? engine::Color3B(0, 0, 0) : engine::Color3B(255, 0, 0));
    // Ownership is read while the row is built, so a hero just bought shows as owned only after
    // the reload in buy().
    const bool owned = goods->itemType == kHeroGoods && ownsHero(goods->itemId);
    engine::LabelTTF* title = engine::LabelTTF::create(lang(owned ? "已购买" : "购买"), "Arial", 23);
    title->setColor(engine::Color3B(255, 255, 255));
    engine::ControlButton* buy =
        engine::ControlButton::create(title, pictureScale9(owned ? "common/ui_common_BTN31.png" : "common/ui_common_BTN17.png"));
    buy->setPreferredSize(engine::Size(97, 56));
    buy->setPosition(engine::Point(85, -20));
    buy->setZoomOnTouchDown(false);
    buy->setTouchPriority(-1);
    // Ties the goods to the button, so a press needs no index into m_goods.
    buy->setUserObject(goods);
    buy->setTag(owned ? 0 : 1);
    // The button of an owned hero gets no handler, so pressing it buys nothing.
    if (!owned) {
        onRelease(buy, this, cccontrol_selector(ArenaShop::onBuy));
    }
    node->addChild(buy, 3);
    return node;
}

void ArenaShop::onBuy(engine::Ref* sender, engine::ControlEvent)
{
    // A sender whose user object is no goods entry is ignored.
    if (auto* goods = dynamic_cast<ArenaShopData*>(static_cast<engine::Node*>(sender)->getUserObject())) {
        buy(goods);
    }
}

void ArenaShop::buy(ArenaShopData* goods)
{
    // Keep the goods while the reload below rebuilds the buttons that hold it.
    goods->retain();
    goods->autorelease();
    // Built before the balance is touched, so goods that cannot be granted cost nothing.
    const std::string reward = rewardText(goods);
    if (reward.empty()) {
        Log::sharedLog()->logInfo(3, "ArenaShop: goods type %d grants nothing", goods->itemType);
        Toast::showToast(lang("获取数据失败").c_str());
        return;
    }
    UserData* save = DataManager::shareDataManager()->getUserData();
    // The balance may have changed since the row was drawn, so the price colour is not relied on
    // here.
    if (!save->hasVirNumber(goods->itemPriceType, goods->itemPrice)) {
        Toast::showToast(shortOf(goods->itemPriceType).c_str());
        return;
    }
    // The price is taken before the reward is added, and both come before the reload so that the
    // rebuilt rows show the new balance and ownership.
    save->subVirNumber(kCostUi, goods->itemPriceType, goods->itemPrice, true);
    Toast::showToast(DataManager::shareDataManager()->addReward(reward).c_str());
    if (m_table) {
        // The scroll position is saved and put back around the reload, so the list stays where the
        // player left it.
        const engine::Point offset = m_table->getContentOffset();
        m_table->reloadData();
        m_table->setContentOffset(offset);
    }
    // Reaches updataArenaCoin() through the observer set in init(), along with any other listener
    // of this event.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_VIRTUAL_UPDATE");
}

void ArenaShop::onItemInfo(engine::Ref* sender, engine::ControlEvent)
{
    auto* frame = static_cast<engine::Node*>(sender);
    // Item ids start at 1 here; the tag -10 set for other goods is turned away.
    if (frame->getTag() < 1) {
        return;
    }
    engine::SimpleAudioEngine::getInstance()->playEffect("selectitem.mp3", false);
    auto* count = dynamic_cast<engine::String*>(frame->getUserObject());
    // Without a count text the preview gets 0.
    HeroesHooks::shared().showItemPreview(frame->getTag(), count ? std::atoi(count->getCString()) : 0);
}

void ArenaShop::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
