/*
 * Shows up to four festival offers (gift pack, recharge rebate, free reward, material exchange)
 * and pays out their goods. readTexts turns the activity texts into members and decides which tabs
 * exist; drawView then rebuilds the current one. Whether an offer's time window is open is asked
 * of the host with isBetweenTimes, whose answer arrives later in betweenTimeBack under the action
 * code that was sent. Claims that depend on the window are granted from that answer, not from the
 * tap. A granted claim is recorded in the save, which the next drawView reads to switch the
 * buttons off.
 */
#include "game/shop/activities/ActivityLayer3.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/BetweenTimesAnswer.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/HeroesHooks.h"
#include "game/data/tables/ItemData.h"
#include "game/data/heroes/ItemStarHelpers.h"
#include "game/data/hub/RedPointManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/activities/ActivityTabLayer.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/activities/ConvertOffer.h"
#include "game/shop/ShopControls.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/views/VZTableView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const int kTouchPriority = 1;
const int kUiShop = 70;
// Action codes sent with a time question and returned in its answer. "Window" asks in order to
// redraw the tab, "claim" asks in order to grant. The exchange tab's window question uses
// kExchangeTab itself as its code, so these values must stay distinct from it and from each other.
const int kRewardWindow = -600;
const int kRewardClaim = -601;
const int kExchangeClaim = -1101;
const int kSeenBadge = 3;
const engine::Size kPanelSize(820, 460);
const engine::Size kContentSize(650, 385);
const engine::Color3B kGrey(202, 202, 202);
const engine::Color3B kGreen(186, 255, 118);
const engine::Color3B kWhite(255, 255, 255);

std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

// Flushed at once, so the version counts as seen even if the game ends right after the tab was
// drawn.
void storeSeenVersion(const char* key, int version)
{
    engine::UserDefault::getInstance()->setIntegerForKey(key, version);
    engine::UserDefault::getInstance()->flush();
}

// The version is the text's first element; an absent text gives 0.
int versionOf(Activity activity)
{
    const std::vector<std::string> elements = ActivityText::elements(activity);
    return elements.empty() ? 0 : std::atoi(elements[0].c_str());
}

// Reward entries "id,amount" from the element first on.
std::vector<std::pair<int, int>> rewardsFrom(const std::vector<std::string>& elements, size_t first)
{
    // "1001,3" becomes {1001, 3}, while "1001" without an amount becomes {1001, 0}. A text with no
    // elements from first on gives an empty list.
    std::vector<std::pair<int, int>> rewards;
    for (size_t i = first; i < elements.size(); ++i) {
        const std::vector<std::string> entry = split(elements[i], ",");
        rewards.emplace_back(std::atoi(entry[0].c_str()), entry.size() > 1 ? std::atoi(entry[1].c_str()) : 0);
    }
    return rewards;
}

engine::LabelTTF* addLabel(engine::Node* parent, const std::string& text, float size, const engine::Color3B& colour,
                           const engine::Point& position, int z)
{
    engine::LabelTTF* label = createShopLabel(text, size, colour);
    label->setPosition(position);
    parent->addChild(label, z);
    return label;
}

// An item's icon on a slot picture, with its stars and, above one unit, the amount.
engine::ControlButton* addItemSlot(engine::Node* parent, const std::string& picture, const engine::Size& size, int itemId,
                                   int amount, engine::Ref* target, engine::SEL_CCControlHandler onShow)
{
    // The slot comes back without a position or tag; each caller sets its own, because onShowItem
    // reads the tag differently from tab to tab.
    engine::ControlButton* slot = createPictureButton(picture, "", "", size);
    slot->addTargetWithActionForControlEvents(target, onShow, engine::ControlEventTouchUpInside);
    parent->addChild(slot, 5);
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId);
    // An id without item data still gets a slot, with an empty icon name.
    engine::Sprite* icon = createSpriteByFileName(item ? item->getIcon() : "");
    icon->setPosition(engine::Point(size.width / 2, size.height / 2));
    slot->addChild(icon, 2);
    addItemStar(itemId, icon);
    if (amount > 1) {
        engine::LabelTTF* count = addLabel(slot, std::to_string(amount), 20, kWhite, engine::Point(size.width - 8, 8), 3);
        // Anchored at its bottom right corner, so longer numbers grow to the left and stay inside
        // the slot. On an 84 wide slot that corner sits at (76, 8).
        count->setAnchorPoint(engine::Point(1, 0));
        count->enableStroke(engine::Color3B(0, 0, 0), 1);
    }
    return slot;
}

engine::ControlButton* addActionButton(engine::Node* parent, const char* normal, const char* pressed,
                                       const char* disabled, const engine::Size& size, const engine::Point& position,
                                       engine::Ref* target, engine::SEL_CCControlHandler action)
{
    engine::ControlButton* button = createPictureButton(normal, pressed, disabled, size);
    button->setPosition(position);
    button->setClickSound("click.mp3");
    button->addTargetWithActionForControlEvents(target, action, engine::ControlEventTouchUpInside);
    parent->addChild(button, 10);
    return button;
}

} // namespace

ActivityLayer3* ActivityLayer3::create()
{
    return engine::createWithInit<ActivityLayer3>();
}

// Grants the gift pack without using any member of the layer and returns 1 if it did, 0 if there
// was nothing to do. The saved flag makes it safe to call repeatedly: a second call finds the flag
// at 1 and stops before granting.
int ActivityLayer3::receivechristmasGiftNoUI()
{
    UserData* data = save();
    const std::vector<std::string> elements = ActivityText::elements(Activity::FestivalGift);
    if (data->getIsChristmasGift() == 1 || elements.empty()) {
        Log::sharedLog()->logInfo(3, "ActivityLayer3::receivechristmasGiftNoUI: nothing to grant");
        return 0;
    }
    std::string names;
    // The gift text holds the version, the product for gotoPay, the price and then, from index 3,
    // one item id per element. Each is granted once, and only those that grantCatalogued accepts
    // are named in the message.
    for (size_t i = 3; i < elements.size(); ++i) {
        const int id = std::atoi(elements[i].c_str());
        if (ShopGrant::grantCatalogued(id, 1)) {
            names += (names.empty() ? "" : ",") + ShopGrant::itemName(id);
        }
    }
    Toast::sharedToast()->showSystemRemind(tr("获得") + names);
    data->saveChristmasGift();
    return 1;
}

ActivityLayer3::ActivityLayer3()
    : m_GiftVersion0(0), m_GiftVersion1(0), m_RechareTotal(0)
{
    VZLeakUtils::share()->addClass("ActivityLayer3");
}

ActivityLayer3::~ActivityLayer3()
{
    VZLeakUtils::share()->removeClass("ActivityLayer3");
}

bool ActivityLayer3::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    takeTouches(kTouchPriority);
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    // Both answers come as notifications, long after the call that caused them, so the handlers
    // must check the state again instead of relying on what was true at the tap.
    notices->addObserver(this, [this](engine::Ref* object) { betweenTimeBack(object); }, "INT_BETWEEN_TIMES_BACK", nullptr);
    notices->addObserver(this, [this](engine::Ref* object) { payCallBack(object); }, "INT_PAY_BACK", nullptr);
    closeOnWaitTimeOut(kUiId);
    loadLightFrames();
    // Must come before the next line: it fills m_tabs, and front() needs a non-empty list. The
    // rebate tab is added unconditionally, which guarantees that.
    readTexts();
    m_currentTab = m_tabs.front();
    buildFrame(kPanelSize, cccontrol_selector(ActivityLayer3::onClose), 0);
    addTabTable(engine::Size(150, 390), engine::Point(-28, 30), 0);
    AdUIManager::sharedManager()->createControlButton("Envent", this, engine::Point(620, 380), 100);
    return true;
}

// Appends to m_tabs and m_festivalItems without clearing them, so it must run once per layer; a
// second run would double the tabs and the gift's items.
void ActivityLayer3::readTexts()
{
    DataManager* hub = DataManager::shareDataManager();
    Log::sharedLog()->logInfo(3, "activityData1==============%s", hub->getActivityData1().c_str());
    const std::vector<std::string> first = split(hub->getActivityData1(), ";");
    if (!hub->getActivityData1().empty()) {
        m_GiftVersion0 = std::atoi(first[0].c_str());
        m_GiftDesc0 = first.size() > 1 ? first[1] : "";
        // m_firstActivity draws nothing itself, but onReceive refuses the rebate while it is
        // empty.
        if (first.size() > 2 && !first[2].empty()) {
            m_firstActivity = split(first[2], ",");
        }
    }
    Log::sharedLog()->logInfo(3, "activityData2==============%s", hub->getActivityData2().c_str());
    const std::vector<std::string> rebate = split(hub->getActivityData2(), ";");
    if (!hub->getActivityData2().empty()) {
        // Layout: version; period; target; unit; rewards. "3;May;100;gems;1001,5" gives version 3,
        // a target of 100 and the single reward {1001, 5}. Missing parts become 0 or empty.
        m_GiftVersion1 = std::atoi(rebate[0].c_str());
        m_GiftDesc1 = rebate.size() > 1 ? rebate[1] : "";
        m_RechareTotal = rebate.size() > 2 ? std::atoi(rebate[2].c_str()) : 0;
        m_RechareUnit = rebate.size() > 3 ? rebate[3] : "";
        if (rebate.size() >= 5) {
            m_rebateRewards = rewardsFrom(rebate, 4);
        }
    }
    const std::vector<std::string> gift = ActivityText::elements(Activity::FestivalGift);
    if (!gift.empty()) {
        for (size_t i = 3; i < gift.size(); ++i) {
            m_festivalItems.push_back(std::atoi(gift[i].c_str()));
        }
        // The order of these additions is the order of the tabs, and init opens the first. The
        // gift tab therefore leads when its text is present, otherwise the rebate tab does.
        m_tabs.push_back(kGiftTab);
    }
    m_tabs.push_back(kRebateTab);
    const std::vector<std::string> reward = ActivityText::elements(Activity::FestivalReward);
    if (!reward.empty()) {
        m_tabs.push_back(kRewardTab);
        // The reward text holds the version, a description and the two ends of the window before
        // its rewards, hence index 4.
        m_festivalRewards = rewardsFrom(reward, 4);
    }
    if (ActivityText::isPresent(Activity::Convert)) {
        m_tabs.push_back(kExchangeTab);
    }
}

bool ActivityLayer3::isHaveMenuId(int tab) const
{
    return std::find(m_tabs.begin(), m_tabs.end(), tab) != m_tabs.end();
}

const char* ActivityLayer3::tabTitle(int tab) const
{
    switch (tab) {
    case kGiftTab:
        return "节日礼包";
    case kRewardTab:
        return "节日奖励";
    case kExchangeTab:
        return "活动兑换";
    default:
        return "充值返利";
    }
}

// These numbers are also written out as literals where checkRedPointStatus is called, so a change
// here has to be made there too.
int ActivityLayer3::badgeOf(int tab) const
{
    switch (tab) {
    case kGiftTab:
        return 6;
    case kRebateTab:
        return 7;
    case kRewardTab:
        return 8;
    case kExchangeTab:
        return 9;
    default:
        return 1;
    }
}

// betweenTime is the host's answer about the window: 1 means open, and -2 means not asked yet,
// which lets the reward and exchange tabs send the question. They are drawn with their buttons off
// first and drawn again when the answer arrives. The other two tabs ignore it.
void ActivityLayer3::drawView(const std::string&, int betweenTime)
{
    // The old table is a descendant of the panel and goes with its children, so the pointer is
    // cleared before it can dangle.
    m_contentTable = nullptr;
    m_panel->removeAllChildren();
    const engine::Size panel = m_panel->getContentSize();
    engine::Sprite* background = createSpriteByFileName("common/ui_common_BG15.png");
    background->setPosition(engine::Point(panel.width / 2 + 30, panel.height / 2 - 30));
    m_panel->addChild(background);
    if (m_currentTab == kExchangeTab) {
        // The exchange tab uses the picture itself as content and so takes its size. The other
        // tabs get a holder of fixed size with the picture behind, so their layout does not depend
        // on the picture's dimensions.
        m_content = createSpriteByFileName("activity/UI_activity_d3.png");
    } else {
        m_content = engine::Sprite::create();
        m_content->setContentSize(kContentSize);
        engine::Sprite* back = createSpriteByFileName("activity/UI_activity_d3.png");
        back->setPosition(engine::Point(kContentSize.width / 2, kContentSize.height / 2));
        m_content->addChild(back, 0);
    }
    m_content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_content->setPosition(engine::Point(panel.width / 2 + 10, panel.height / 2 - 10));
    m_panel->addChild(m_content, 1);
    Log::sharedLog()->logInfo(3, "selectType:%d", m_currentTab);
    const engine::Size size = m_content->getContentSize();
    drawTitle(size);
    switch (m_currentTab) {
    case kRebateTab:
        drawRebate(size);
        break;
    case kRewardTab:
        drawReward(size, betweenTime);
        break;
    case kGiftTab:
        drawGift(size);
        break;
    default:
        drawExchange(size, betweenTime);
        break;
    }
}

void ActivityLayer3::drawTitle(const engine::Size& size)
{
    engine::Sprite* backdrop = createSpriteByFileName("activity/title_Activity.png");
    backdrop->setPosition(engine::Point(size.width / 2, size.height - 36));
    m_content->addChild(backdrop, 1);
    addLabel(m_content, tr(tabTitle(m_currentTab)), 30, engine::Color3B(104, 211, 255),
             engine::Point(size.width / 2, size.height - 36), 2);
}

// Needs no time window: the button follows from the saved recharge total and the claimed flag
// alone.
void ActivityLayer3::drawRebate(const engine::Size& size)
{
    storeSeenVersion("THLB", m_GiftVersion1);
    engine::Sprite* shelf = createSpriteByFileName("activity/ui_activity_d4.png");
    shelf->setPosition(engine::Point(size.width / 2, size.height / 2 - 20));
    m_content->addChild(shelf, 100);
    m_contentTable = VZTableView::create();
    m_contentTable->setViewSize(shelf->getContentSize());
    m_contentTable->setType(kTableViewHorizontal);
    m_contentTable->setDataSource(this);
    m_contentTable->setDelegate(this);
    shelf->addChild(m_contentTable);
    // Reloading asks numOfCellItem and the cell methods for the content, so m_currentTab and
    // m_rebateRewards must already be right at this point.
    m_contentTable->reloadData(true, false);
    const std::string description = fillText(
        localisedLines("在%s时间内累计充值%d%s即可领取"), {m_GiftDesc1, std::to_string(m_RechareTotal), m_RechareUnit});
    Log::sharedLog()->logInfo(4, "%s", description.c_str());
    addLabel(m_content, description, 22, kGrey, engine::Point(size.width / 2, size.height - 105), 10);
    const int total = save()->getRechareTotal1();
    engine::Sprite* bar = createSpriteByFileName("activity/ui_activity_bar1.png");
    bar->setPosition(engine::Point(size.width / 2, size.height - 151));
    m_content->addChild(bar, 10);
    engine::ProgressTimer* filled = engine::ProgressTimer::create(createSpriteByFileName("activity/ui_activity_bar2.png"));
    filled->setType(engine::ProgressTimer::Type::BAR);
    // Midpoint at the left edge and change along x only: the bar grows from left to right.
    filled->setMidpoint(engine::Point(0, 0.5f));
    filled->setBarChangeRate(engine::Point(1, 0));
    // 30 of 120 fills 25 percent and 150 of 120 is capped at 100. A target of 0 shows a full bar,
    // which also avoids the division.
    filled->setPercentage(m_RechareTotal > 0 ? std::min(total * 100.0f / m_RechareTotal, 100.0f) : 100.0f);
    filled->setPosition(bar->getPosition());
    m_content->addChild(filled, 11);
    char progress[48];
    std::snprintf(progress, sizeof progress, "%d/%d", total, m_RechareTotal);
    addLabel(m_content, progress, 20, kGreen, bar->getPosition(), 12);
    Log::sharedLog()->logInfo(3, "-----ActivityLayer3::drawView(1)-------");
    const bool claimed = save()->getIsReceiveGift1() != 0;
    engine::ControlButton* charge = addActionButton(
        m_content, "common/ui_common_BTN01.png", "common/ui_common_BTN02.png", "common/ui_common_BTN31.png",
        engine::Size(97, 56), engine::Point(size.width / 2 - 70, 64), this, cccontrol_selector(ActivityLayer3::onCharge));
    charge->setName("charge");
    charge->setEnabled(!claimed);
    addCaption(charge, tr("充值"), 24, engine::Color3B(255, 215, 107), 1);
    engine::ControlButton* claim = addActionButton(
        m_content, "common/ui_common_BTN07.png", "common/ui_common_BTN08.png", "common/ui_common_BTN31.png",
        engine::Size(97, 56), engine::Point(size.width / 2 + 70, 64), this, cccontrol_selector(ActivityLayer3::onReceive));
    claim->setName("claim");
    // An empty reward list keeps the button off even when the target is reached, so a claim is not
    // used up for nothing.
    claim->setEnabled(!claimed && total >= m_RechareTotal && !m_rebateRewards.empty());
    addCaption(claim, tr(claimed ? "已领取" : "领取"), 24, kWhite, 1);
}

// Reads elements 1 to 3 directly, so the reward text must have at least four elements. The tab
// itself exists only if the text was present in readTexts.
void ActivityLayer3::drawReward(const engine::Size& size, int betweenTime)
{
    const std::vector<std::string> elements = ActivityText::elements(Activity::FestivalReward);
    storeSeenVersion("MFLQ", versionOf(Activity::FestivalReward));
    const bool claimed = save()->getIsFestivalGift() != 0;
    // Asked only on a draw that has no answer yet. The answer redraws with its own value, so the
    // question is not repeated, and once the reward is claimed it is not needed.
    if (!claimed && betweenTime == -2) {
        InterfaceManager::isBetweenTimes(elements[2], elements[3], kRewardWindow, true, this);
    }
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(engine::Size(403, 276));
    holder->setAnchorPoint(engine::Point(0.5f, 0.5f));
    holder->setPosition(engine::Point(size.width / 2, size.height / 2 - 25));
    m_content->addChild(holder, 10);
    addLabel(holder, elements[1], 24, kGrey, engine::Point(201.5f, 266), 2);
    std::string login = fillText(tr("登陆免费领取"), {InterfaceManager::getUnid()});
    replace_all_distinct(login, "↓", "");
    addLabel(holder, login, 24, kGrey, engine::Point(201.5f, 236), 2);
    engine::Scale9Sprite* strip = createScale9spriteByFileName("common/ui_common_BG19.png");
    strip->setPreferredSize(engine::Size(550, 100));
    strip->setPosition(engine::Point(201.5f, 158));
    holder->addChild(strip, 1);
    // Centres the row on a width of 98 per slot, then steps by 90. Three rewards start at (403 -
    // 294) / 2 = 54.5 and continue at 144.5 and 234.5.
    const float first = (403 - 98 * static_cast<float>(m_festivalRewards.size())) / 2;
    for (size_t i = 0; i < m_festivalRewards.size(); ++i) {
        engine::ControlButton* slot = addItemSlot(holder, "UI_kuang_01.png", engine::Size(94, 94), m_festivalRewards[i].first,
                                                  m_festivalRewards[i].second, this, cccontrol_selector(ActivityLayer3::onShowItem));
        slot->setAnchorPoint(engine::Point(0, 1));
        slot->setPosition(engine::Point(first + 90 * static_cast<float>(i), 201));
        // The tag is the index into m_festivalRewards, not the item id; onShowItem translates it.
        slot->setTag(static_cast<int>(i));
    }
    Log::sharedLog()->logInfo(3, "-----ActivityLayer3::drawView(4)-------");
    engine::ControlButton* claim = addActionButton(
        holder, "battle/ui_battle_BTN21.png", "battle/ui_battle_BTN22.png", "battle/ui_battle_BTN27.png",
        engine::Size(142, 98), engine::Point(201.5f, 40), this, cccontrol_selector(ActivityLayer3::onReceive));
    claim->setName("claim");
    // Stays off while the answer is outstanding, because -2 is not 1.
    claim->setEnabled(!claimed && betweenTime == 1);
    addCaption(claim, tr(claimed ? "已领取" : "领取"), 26, kGreen, 1);
    Log::sharedLog()->logInfo(3, "-----ActivityLayer3::drawView(3)-------");
}

void ActivityLayer3::drawGift(const engine::Size& size)
{
    const std::vector<std::string> elements = ActivityText::elements(Activity::FestivalGift);
    storeSeenVersion("JRLB", versionOf(Activity::FestivalGift));
    engine::Sprite* shelf = createSpriteByFileName("activity/ui_activity_d5.png");
    shelf->setPosition(engine::Point(size.width / 2 - 100, size.height / 2 - 30));
    m_content->addChild(shelf, 10);
    const bool bought = save()->getIsChristmasGift() == 1;
    engine::ControlButton* buy = addActionButton(
        m_content, "battle/ui_battle_BTN21.png", "battle/ui_battle_BTN22.png", "battle/ui_battle_BTN27.png",
        engine::Size(142, 98), engine::Point(0.8f * size.width, size.height / 2 - 30), this,
        cccontrol_selector(ActivityLayer3::onReceive));
    buy->setName("buy");
    buy->setEnabled(!bought);
    // The price is the text's third element, the same one onReceive passes to gotoPay, so the
    // amount shown and the amount charged agree.
    addCaption(buy, bought ? tr("已购买") : priceText(std::atoi(elements[2].c_str())), 24, kGreen, 1);
    const float top = shelf->getContentSize().height - 10;
    for (size_t i = 0; i < m_festivalItems.size(); ++i) {
        engine::ControlButton* slot = addItemSlot(shelf, "UI_kuang_01.png", engine::Size(80, 80), m_festivalItems[i], 1,
                                                  this, cccontrol_selector(ActivityLayer3::onShowItem));
        // The first three items fill the upper row and the rest go 93 lower. Item 4 gets column 1,
        // so it stands at x = 24 + 103 = 127 in the lower row.
        const size_t column = i < 3 ? i : i - 3;
        slot->setAnchorPoint(engine::Point(0, 1));
        slot->setPosition(engine::Point(24 + 103 * static_cast<float>(column), i < 3 ? top : top - 93));
        slot->setTag(static_cast<int>(i));
    }
}

// Like the reward tab, this needs elements 1 to 3 of its text: the period shown and the two ends
// of the window.
void ActivityLayer3::drawExchange(const engine::Size& size, int betweenTime)
{
    const std::vector<std::string> elements = ActivityText::elements(Activity::Convert);
    if (betweenTime == -2) {
        InterfaceManager::isBetweenTimes(elements[2], elements[3], kExchangeTab, true, this);
    }
    storeSeenVersion("HDDH", versionOf(Activity::Convert));
    const std::string text = fillText(tr("活动时间：%s"), {elements[1]}) + "\n" + localisedLines("活动期间,使用指定材料即可兑换好礼。");
    engine::LabelTTF* period = addLabel(m_content, text, 22, kGrey, engine::Point(size.width / 2, size.height - 110), 10);
    period->setHorizontalAlignment(engine::TextHAlign::Left);
    Log::sharedLog()->logInfo(4, "%s", text.c_str());
    // Reduced to 1 or -1, so an unanswered question counts as closed. It must be set before the
    // table loads, since createOfferRow reads it for its button.
    m_convertWindow = betweenTime == 1 ? 1 : -1;
    m_convertRows.clear();
    const std::vector<std::string> offers = ConvertOffer::currentTexts();
    // Maps table rows to offer indices, because unreadable offers get no row. If offer 1 of 0, 1
    // and 2 cannot be read, m_convertRows is {0, 2} and row 1 shows offer 2.
    for (size_t i = 0; i < offers.size(); ++i) {
        ConvertOffer offer;
        if (offer.read(offers[i])) {
            m_convertRows.push_back(static_cast<int>(i));
        } else {
            Log::sharedLog()->logInfo(3, "ActivityLayer3: exchange offer \"%s\" skipped", offers[i].c_str());
        }
    }
    Log::sharedLog()->logInfo(3, "活动兑换数据    %s", ActivityText::text(Activity::Convert).c_str());
    m_contentTable = VZTableView::create();
    m_contentTable->setViewSize(engine::Size(610, 230));
    m_contentTable->setPosition(engine::Point(20, 0));
    m_contentTable->setType(kTableViewVertical);
    m_contentTable->setTag(m_convertWindow);
    m_contentTable->setDataSource(this);
    m_contentTable->setDelegate(this);
    m_content->addChild(m_contentTable, 2);
    m_contentTable->reloadData(true, false);
}

// One data source serves two tables: the tab list on the left and the current tab's content table.
// Anything that is not the tab table is answered according to m_currentTab.
int ActivityLayer3::numOfCellItem(VZTableView* table)
{
    if (isTabTable(table)) {
        return static_cast<int>(m_tabs.size());
    }
    return static_cast<int>(m_currentTab == kExchangeTab ? m_convertRows.size() : m_rebateRewards.size());
}

engine::Size ActivityLayer3::sizeOfCellItem(VZTableView* table)
{
    if (isTabTable(table)) {
        return kTabCellSize;
    }
    return m_currentTab == kExchangeTab ? engine::Size(610, 110) : engine::Size(92, 100);
}

engine::Node* ActivityLayer3::nodeOfCellItemAtIndex(VZTableView* table, engine::Node*, int index)
{
    if (isTabTable(table)) {
        return tabCellAt(index);
    }
    return m_currentTab == kExchangeTab ? createOfferRow(index) : createRebateCell(index);
}

// The slot has no target and is disabled, so it acts as a picture only; the preview for a tapped
// cell comes from touchItemAtIndex.
engine::Node* ActivityLayer3::createRebateCell(int index)
{
    engine::Node* cell = listCell(engine::Size(92, 100));
    const std::pair<int, int>& reward = m_rebateRewards[static_cast<size_t>(index)];
    engine::ControlButton* slot =
        addItemSlot(cell, "UI_sackground.png", engine::Size(84, 84), reward.first, reward.second, nullptr, nullptr);
    slot->setPosition(engine::Point(46, 50));
    slot->setEnabled(false);
    return cell;
}

engine::Node* ActivityLayer3::createOfferRow(int index)
{
    const int offerIndex = m_convertRows[static_cast<size_t>(index)];
    ConvertOffer offer;
    // Parsed again from the current texts by index, so m_convertRows must have been built from the
    // same list.
    offer.read(ConvertOffer::currentTexts()[static_cast<size_t>(offerIndex)]);
    const float width = 610;
    engine::Node* row = listCell(engine::Size(width, 110));
    engine::Sprite* back = createSpriteByFileName("activity/ui_activity_d6.png");
    back->setAnchorPoint(engine::Point(0, 0.5f));
    back->setPosition(engine::Point(10, 55));
    row->addChild(back);
    for (size_t i = 0; i < offer.costs.size(); ++i) {
        const int id = offer.costs[i].first;
        engine::ControlButton* slot = addItemSlot(row, "UI_sackground.png", engine::Size(80, 80), id, 1, this,
                                                  cccontrol_selector(ActivityLayer3::onShowItem));
        slot->setAnchorPoint(engine::Point(0, 0.5f));
        slot->setPosition(engine::Point(25 + 89 * static_cast<float>(i), 55));
        // Here the tag is the item id itself, unlike on the reward and gift tabs, where it is an
        // index.
        slot->setTag(id);
        engine::LabelTTF* need = addLabel(slot, "/" + std::to_string(offer.costs[i].second), 18, kWhite,
                                          engine::Point(72, 4), 4);
        need->setAnchorPoint(engine::Point(1, 0));
        need->enableStroke(engine::Color3B(0, 0, 0), 1);
        // Placed directly left of the needed amount, using that label's measured width, so the two
        // read as "3/5". If "/5" is 20 wide, the owned number ends at x = 72 - 20 = 52.
        engine::LabelTTF* have = addLabel(slot, std::to_string(ConvertOffer::owned(id)), 18, engine::Color3B(0, 255, 0),
                                          engine::Point(72 - need->getContentSize().width, 4), 4);
        have->setAnchorPoint(engine::Point(1, 0));
        have->enableStroke(engine::Color3B(0, 0, 0), 1);
    }
    // A hero has no item data to draw from, so its avatar picture goes on a plain frame, which has
    // no preview on tap.
    if (offer.rewardType == ConvertOffer::kHero) {
        engine::Sprite* frame = createSpriteByFileName("UI_kuang_01.png");
        setScaleWithSize(frame, engine::Size(94, 94), false);
        frame->setPosition(engine::Point(width - 264, 56));
        row->addChild(frame, 5);
        engine::Sprite* avatar = createSpriteByFileName("avatar_" + std::to_string(offer.rewardId) + ".png");
        avatar->setPosition(frame->getPosition());
        row->addChild(avatar, 6);
    } else {
        engine::ControlButton* slot = addItemSlot(row, "UI_sackground.png", engine::Size(80, 80), offer.rewardId,
                                                  offer.amount, this, cccontrol_selector(ActivityLayer3::onShowItem));
        slot->setPosition(engine::Point(width - 262, 55));
        slot->setTag(offer.rewardId);
    }
    // Clamped for display, so the label does not show a negative count.
    const int left = std::max(offer.remaining(), 0);
    engine::ControlButton* exchange = addActionButton(
        row, "common/ui_common_BTN07.png", "common/ui_common_BTN08.png", "common/ui_common_BTN31.png",
        engine::Size(97, 56), engine::Point(width - 85, 43), this, cccontrol_selector(ActivityLayer3::onConvertReceive));
    // The index in the full offer list, not the table row, because exchangeOffer looks the offer
    // up there.
    exchange->setTag(offerIndex);
    exchange->setEnabled(m_convertWindow >= 1 && offer.isOpen());
    addCaption(exchange, tr("兑换"), 24, engine::Color3B(196, 255, 143), 1);
    addLabel(row, fillText(tr("还可兑换%s次"), {std::to_string(left)}), 24, engine::Color3B(195, 255, 142),
             engine::Point(width - 85, 85), 10);
    return row;
}

// Answers only for the rebate table. Exchange rows have slots and a button with handlers of their
// own, and taps on the tab table are left alone here.
void ActivityLayer3::touchItemAtIndex(VZTableView* table, engine::Node*, int index)
{
    if (isTabTable(table) || m_currentTab != kRebateTab || index < 0 ||
        static_cast<size_t>(index) >= m_rebateRewards.size()) {
        return;
    }
    const std::pair<int, int>& reward = m_rebateRewards[static_cast<size_t>(index)];
    HeroesHooks::shared().showItemPreview(reward.first, reward.second);
}

// Only entries that grantCatalogued accepts are named, in the form name*amount. The caller must
// save its claimed flag, as nothing here prevents a second grant.
void ActivityLayer3::grantRewards(const std::vector<std::pair<int, int>>& rewards)
{
    std::string message = tr("获得");
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (i > 0) {
            message += ",";
        }
        if (ShopGrant::grantCatalogued(rewards[i].first, rewards[i].second)) {
            message += ShopGrant::itemName(rewards[i].first) + "*" + std::to_string(rewards[i].second);
        }
    }
    Toast::sharedToast()->showSystemRemind(message);
}

// One handler for three tabs, told apart by m_currentTab. The gift and reward branches only start
// a request and grant later from its answer; the rebate grants at once, since everything it
// depends on is at hand.
void ActivityLayer3::onReceive(engine::Ref*, engine::ControlEvent)
{
    if (m_currentTab == kGiftTab) {
        const std::vector<std::string> elements = ActivityText::elements(Activity::FestivalGift);
        // Payment needs a login token; without one the tap starts the login instead and the player
        // has to tap again.
        if (InterfaceManager::getToken().empty()) {
            Toast::sharedToast()->showSystemRemind(tr("正在尝试登录，请稍后。"));
            InterfaceManager::gotoLogin(false, "ActivityLayer3::onReceive(-700)");
        } else if (!elements.empty()) {
            // Nothing is granted here. The goods follow when payCallBack receives the result.
            InterfaceManager::gotoPay(elements[1], "0_1", std::atoi(elements[2].c_str()));
        }
    } else if (m_currentTab == kRewardTab) {
        const std::vector<std::string> elements = ActivityText::elements(Activity::FestivalReward);
        // The window is asked again at the claim, because the answer that enabled the button may
        // be old by now.
        InterfaceManager::isBetweenTimes(elements[2], elements[3], kRewardClaim, true, this);
    } else if (m_currentTab == kRebateTab && !m_firstActivity.empty() && save()->getRechareTotal1() > 0 &&
               save()->getRechareTotal1() >= m_RechareTotal && save()->getIsReceiveGift1() == 0 &&
               !m_rebateRewards.empty()) {
        grantRewards(m_rebateRewards);
        // Saved before the badge check and the redraw, so that drawView already finds the gift
        // claimed and turns both buttons off.
        save()->saveReceive1();
        RedPointManager::shareManager()->checkRedPointStatus(7);
        updateRedPointStatus();
        drawView("", -2);
    }
}

// Grants the reward on the host's answer. Two quick taps can bring two answers; the flag saved
// after the first makes the second return early.
void ActivityLayer3::receiveFestivalGift(int betweenTime)
{
    if (betweenTime != 1 || save()->getIsFestivalGift() != 0 || !ActivityText::isPresent(Activity::FestivalReward)) {
        return;
    }
    grantRewards(m_festivalRewards);
    save()->saveFestivalGift();
    // The redraw waits a tenth of a second and shows whichever tab is current by then. With the
    // gift saved, passing -2 does not send another question from the reward tab.
    scheduleOnce([this](float) { drawView("", -2); }, "redraw", 0.1f);
    RedPointManager::shareManager()->checkRedPointStatus(8);
    updateRedPointStatus();
}

// The grant itself refuses repeats, so the badges and the page are refreshed only when something
// was given.
void ActivityLayer3::receivechristmasGift()
{
    if (receivechristmasGiftNoUI() == 1) {
        RedPointManager::shareManager()->checkRedPointStatus(7);
        updateRedPointStatus();
        drawView("", -2);
    }
}

// Sorts the host's answers by action code. Answers that cannot be read are dropped before any
// state changes.
void ActivityLayer3::betweenTimeBack(engine::Ref* dictionary)
{
    BetweenTimesAnswer answer;
    if (!BetweenTimesAnswer::read(dictionary, answer)) {
        return;
    }
    const int code = answer.action;
    // A window answer only matters while its tab is on show. If the player has moved on, it is
    // ignored, and coming back asks anew. The claim codes below carry no such condition, so a
    // claim completes even after a change of tab.
    if ((code == kRewardWindow && m_currentTab == kRewardTab) || (code == kExchangeTab && m_currentTab == kExchangeTab)) {
        Log::sharedLog()->logInfo(3, "=====action: %d     notification->ActivityLayer3     fun->drawView", code);
        drawView("", answer.between);
    } else if (code == kRewardClaim) {
        Log::sharedLog()->logInfo(3, "=====action: %d     notification->ActivityLayer3     fun->receiveFestivalGift", code);
        receiveFestivalGift(answer.between);
        RedPointManager::shareManager()->checkRedPointStatus(8);
    } else if (code == kExchangeClaim) {
        // Taken out and reset before use, whatever the answer says. A repeated answer then finds
        // -1, which exchangeOffer refuses, so one tap cannot exchange twice.
        const int offer = m_pendingOffer;
        m_pendingOffer = -1;
        if (answer.between == 1) {
            exchangeOffer(offer);
        }
    }
}

void ActivityLayer3::payCallBack(engine::Ref* dictionary)
{
    // The cast gives null for any other kind of object. Payment results for other purchases carry
    // a different "fun" and are passed over here.
    auto* payload = dynamic_cast<engine::Dictionary*>(dictionary);
    if (payload && payload->valueForKey("fun")->getString() == "receivechristmasGift") {
        Log::sharedLog()->logInfo(3, "=====     payCallBack->receivechristmasGift");
        receivechristmasGift();
    }
}

// The window is asked again: a row drawn earlier may have outlived it.
void ActivityLayer3::onConvertReceive(engine::Ref* sender, engine::ControlEvent)
{
    const std::vector<std::string> elements = ActivityText::elements(Activity::Convert);
    if (elements.empty()) {
        return;
    }
    // The time question carries no offer, so the index is kept here until the answer comes. There
    // is room for one: a later tap replaces it.
    m_pendingOffer = static_cast<engine::Node*>(sender)->getTag();
    InterfaceManager::isBetweenTimes(elements[2], elements[3], kExchangeClaim, true, this);
}

// Everything is checked again against the current "Convert" text before anything is taken.
void ActivityLayer3::exchangeOffer(int offerIndex)
{
    const std::vector<std::string> offers = ConvertOffer::currentTexts();
    ConvertOffer offer;
    // The order matters: the index is checked before it is used, and the offer must have been read
    // before exchange() can act on it. The first failure stops the chain, so a bad index or text
    // takes nothing.
    if (offerIndex < 0 || static_cast<size_t>(offerIndex) >= offers.size() ||
        !offer.read(offers[static_cast<size_t>(offerIndex)]) || !offer.exchange()) {
        Log::sharedLog()->logInfo(3, "ActivityLayer3: exchange %d refused", offerIndex);
        drawView("", -2);
        return;
    }
    RedPointManager::shareManager()->checkRedPointStatus(9);
    updateRedPointStatus();
    // Redrawing with -2 rebuilds the rows with fresh owned and remaining counts and asks for the
    // window again; the exchange buttons stay off until that answer.
    drawView("", -2);
}

void ActivityLayer3::onShowItem(engine::Ref* sender, engine::ControlEvent)
{
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // On the exchange tab the tag already is the item id. The reward and gift tabs store an index,
    // which is looked up in their list; one out of range gives id 0.
    int itemId = tag;
    if (m_currentTab == kRewardTab) {
        itemId = tag >= 0 && static_cast<size_t>(tag) < m_festivalRewards.size() ? m_festivalRewards[static_cast<size_t>(tag)].first : 0;
    } else if (m_currentTab == kGiftTab) {
        itemId = tag >= 0 && static_cast<size_t>(tag) < m_festivalItems.size() ? m_festivalItems[static_cast<size_t>(tag)] : 0;
    }
    HeroesHooks::shared().showItemPreview(itemId, 1);
}

void ActivityLayer3::onCharge(engine::Ref*, engine::ControlEvent)
{
    UIManager* ui = UIManager::shareManager();
    // This screen goes first and may take the layer with it, so the lines after it use only the
    // local ui pointer and constants.
    ui->removeUIByID(kUiId);
    if (engine::Layer* shop = screenOf<engine::Layer>(ui->showUIById(kUiShop, nullptr))) {
        shop->setSourceId(kUiId);
    }
}

void ActivityLayer3::updateStatus()
{
    // badgeOf would answer 1 for an unknown tab; here badge 6, the gift tab's, is used instead,
    // for example when m_previousTab holds none of the four tabs.
    const int badge = m_previousTab == kRebateTab || m_previousTab == kGiftTab || m_previousTab == kRewardTab ||
                              m_previousTab == kExchangeTab
                          ? badgeOf(m_previousTab)
                          : 6;
    RedPointManager::shareManager()->setRedPointStatus(badge, kSeenBadge);
    m_previousTab = m_currentTab;
}

void ActivityLayer3::onClose(engine::Ref*, engine::ControlEvent)
{
    // Must run before the removal, as it still reads and writes members of the layer.
    updateStatus();
    UIManager::shareManager()->removeUIByID(kUiId);
}
