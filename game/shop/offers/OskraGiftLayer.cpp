/*
 * Runs the gift calendar screen from the first request to claiming or buying. Entering starts the
 * connector, whose notification leads to connectOskraGiftBack: window 1 first fetches the server's
 * date and then draws, window 2 draws at once, and any other outcome closes the screen.
 * drawGiftView rebuilds everything from the stored setting, the saved claimed index, m_mode and
 * m_claimableToday. m_rewards, m_positions and m_cells share one index, which is also the one kept
 * in the save. After a claim only the affected cells, the marker and the big reward marks are
 * refreshed.
 */
#include "game/shop/offers/OskraGiftLayer.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Color3B.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/offers/OskraGiftAwardLayer.h"
#include "game/shop/offers/OskraGiftConnect.h"
#include "game/shop/offers/OskraGiftDate2Layer.h"
#include "game/shop/offers/OskraGiftHelpLayer.h"
#include "game/shop/offers/OskraGiftWidgets.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/animation/ArmatureDataExt.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetChildSetters.h"
#include "game/ui/widgets/WidgetCreate.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <algorithm>
#include <cstdio>

namespace {

// The first two codes go to the connector and come back with the window answers; the third marks
// the server time request. They must stay distinct, since answers are told apart by code.
const int kActionDate1 = -3002;
const int kActionDate2 = -3003;
const int kActionServerTime = 10000;
const int kLastItemId = 100000;
const int kTagClaimButton = 9;
const int kTagBadge = 10;
// Cells use their index as z order, so 100 keeps the marker in front of a calendar with fewer than
// 100 rewards.
const int kMarkerZ = 100;
const float kStripMargin = 28;
const float kRetrySeconds = 1.0f;
const char* const kCell = "testRes/oskraGift/01.png";
const char* const kClaimedCell = "testRes/oskraGift/02.png";
const char* const kBadge = "testRes/oskraGift/13.png";
const char* const kDigits = "testRes/oskraGift/nomber15x15.png";
const char* const kMarkerFile = "testRes/oskraGift/oskra_mascot.ExportJson";
const char* const kMarkerArmature = "oskra_mascot";
const char* const kMarkerTexture = "testRes/oskraGift/oskra_mascot0.png";
const char* const kBigPanels[] = {"lay_1", "lay_2", "lay_3"};

std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

// Types 1 and 2 are the ones that also get one of the three large panels.
bool isBigReward(const AwardData& reward)
{
    return reward.type == 1 || reward.type == 2;
}

// Creates a sprite just to measure the file. If that fails, 100 by 100 stands in, so the strip can
// still be laid out.
engine::Size pictureSize(const char* file)
{
    engine::Sprite* picture = engine::Sprite::create(file);
    return picture ? picture->getContentSize() : engine::Size(100, 100);
}

// The frame of a reward in its cell: brighter when it can be claimed.
const char* rewardFrame(const AwardData& reward, bool claimable)
{
    if (reward.type == 0) {
        return claimable ? "testRes/oskraGift/04.png" : "testRes/oskraGift/03.png";
    }
    return claimable ? "testRes/oskraGift/07.png" : "testRes/oskraGift/06.png";
}

// The badge over a cell: "点击领取" for a claimable reward, "明日领取" for tomorrow's.
engine::Sprite* createBadge(const std::string& key, const engine::Color3B& colour)
{
    engine::Sprite* badge = engine::Sprite::create(kBadge);
    if (!badge) {
        // An empty sprite replaces a missing picture, so the label still has a parent to sit on.
        badge = engine::Sprite::create();
    }
    engine::LabelTTF* label = engine::LabelTTF::create(tr(key), "Helvetica", 16);
    label->setColor(colour);
    const engine::Size size = badge->getContentSize();
    label->setPosition(engine::Point(size.width / 2, size.height / 2));
    badge->addChild(label);
    badge->setTag(kTagBadge);
    return badge;
}

void playSound(engine::ui::TouchEventType type, const char* sound)
{
    // Reacting to the start of the touch alone gives one sound per tap, although the listener is
    // also called for later touch phases.
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect(sound, false);
    }
}

} // namespace

OskraGiftLayer* OskraGiftLayer::create()
{
    return engine::createWithInit<OskraGiftLayer>();
}

// Lays the cells out from left to right, switching between a lower and an upper row. With cells of
// 100 by 100, cells 0 to 4 lie at x 28, 120, 212, 304 and 396 with y 20, and cell 5 goes up to
// (421, 132). At cell 10 the path comes back down, 25 to the left of cell 9.
std::vector<engine::Point> OskraGiftLayer::stripPositions(int count, const engine::Size& cell)
{
    std::vector<engine::Point> positions;
    bool up = true;
    for (int i = 0; i < count; ++i) {
        if (i == 0) {
            positions.emplace_back(kStripMargin, 20);
            continue;
        }
        const engine::Point before = positions.back();
        // A row change needs at least four cells from here on; a shorter rest stays in the current
        // row. With 9 rewards cell 5 changes row because four are left, while with 7 rewards cells
        // 5 and 6 continue along the first row.
        const bool changesRow = i % 5 == 0 && (i + 5 <= count || count - i == 4);
        if (!changesRow) {
            positions.emplace_back(before.x + cell.width - 8, before.y);
            continue;
        }
        const float rise = cell.height + 12;
        positions.push_back(up ? engine::Point(before.x + 25, before.y + rise)
                               : engine::Point(before.x - 25, before.y - rise));
        up = !up;
    }
    return positions;
}

// The new connector starts with one reference owned by this screen, which the destructor releases.
OskraGiftLayer::OskraGiftLayer()
    : WidgetLayer("OskraGiftLayer")
    , m_connect(new OskraGiftConnect(true, kActionDate1, kActionDate2))
{
    m_layoutFile = "testRes/oskra_gift.json";
    m_modal = true;
}

OskraGiftLayer::~OskraGiftLayer()
{
    // Cancelling before the release drops a window 2 question that is still scheduled, even if the
    // connector is held elsewhere for longer.
    m_connect->cancel();
    m_connect->release();
    // The marker data exists only after placeMarker has needed it.
    if (m_markerData) {
        m_markerData->unload();
        delete m_markerData;
    }
}

bool OskraGiftLayer::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    if (engine::ui::Widget* test = m_rootWidget->getChildByName("lay_test")) {
        test->removeFromParent();
    }
    setTextString2(m_rootWidget, "txt_remain_day_title", "剩余结束时间", ":");
    setTextString(m_rootWidget, "txt_help_name", "帮助");
    for (const char* panel : kBigPanels) {
        if (engine::ui::Widget* big = m_rootWidget->getChildByName(panel)) {
            setTextString(big, "txt_select", "已获取");
        }
    }
    setTextString(m_rootWidget, "txt_remain_day_end", "天");
    setTextString(m_rootWidget, "txt_date2", "补签");
    setTextString(m_rootWidget, "txt_title", "万圣节大派送");
    setTextString(m_rootWidget, "txt_date1_over", "万圣节活动已结束");
    setTextString(m_rootWidget, "txt_date2_msg", "使用金币补签！以一折超低价获得全部您错过的万圣节礼品！");
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", false, this,
                                          toucheventselector(OskraGiftLayer::onClose));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_help", false, this,
                                          toucheventselector(OskraGiftLayer::onHelp));
    m_cellSize = pictureSize(kCell);
    engine::ui::Widget* area = m_rootWidget->getChildByName("lay_gift_list");
    // Without the layout's list area the strip takes a default view size of 880 by 260.
    m_strip = engine::ScrollView::create(area ? area->getContentSize() : engine::Size(880, 260));
    m_strip->setDirection(engine::kScrollViewDirectionHorizontal);
    if (area) {
        area->addChild(m_strip);
    }
    const engine::Size layout = m_rootWidget->getContentSize();
    m_connecting = WidgetCreate::createLabel(engine::Size(layout.width, 40), "txt_conencting", 1,
                                             m_rootWidget->getPosition() + engine::Point(layout.width / 2, layout.height / 2),
                                             ",24,255,223,44,1,1", "");
    // The label is added to the layer and not to the root widget, so it stays visible while the
    // root is hidden until drawGiftView.
    addChild(m_connecting, 1);
    m_rootWidget->setVisible(false);
    return true;
}

void OskraGiftLayer::onEnter()
{
    WidgetLayer::onEnter();
    // The observers must be in place before connectOskraGift, because a stored setting that is
    // over or invalid is announced during that very call. The first observer names m_connect as
    // its object, since other connectors post the same notification.
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, callfuncO_selector(OskraGiftLayer::connectOskraGiftBack), "OSKRA_GIFT_CONECT_FINISH",
                        m_connect);
    center->addObserver(this, callfuncO_selector(OskraGiftLayer::date2OskraGiftBack), "OSKRA_GIFT_DATE2_OK", nullptr);
    connectOskraGift(0);
}

void OskraGiftLayer::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Stops the delayed window 2 question, whose answer this screen would no longer show.
    m_connect->cancel();
    WidgetLayer::onExit();
}

engine::Array* OskraGiftLayer::listScaleX()
{
    return widgetNames({"img_bg"});
}

engine::Array* OskraGiftLayer::listAlignLeft()
{
    return widgetNames({"txt_title", "txt_remain_day_title", "btn_help", "txt_help_name", "lay_date1", "lay_date3"});
}

engine::Array* OskraGiftLayer::listAlignRight()
{
    return widgetNames({"btn_close", "lay_date2"});
}

void OskraGiftLayer::connectOskraGift(float)
{
    // The connector's answer may close this screen before the call returns.
    retain();
    // Balances the retain, but puts the release off until the autorelease pool is drained, so the
    // members below can still be used.
    autorelease();
    // Only -1 asks for another try. The connector allows three, so at most two retries follow, one
    // second apart; the last failure arrives as an error status and closes the screen.
    if (m_connect->connectOskraGift() < 0) {
        scheduleOnce(schedule_selector(OskraGiftLayer::connectOskraGift), kRetrySeconds);
    }
}

// Passes the host's answer on to the connector. Its notification can close this screen from inside
// the call, hence the same retain and autorelease pair as in connectOskraGift.
void OskraGiftLayer::onOskriGiftBetweenTimesCallBack(int result, int action)
{
    retain();
    autorelease();
    m_connect->onOskriGiftBetweenTimesCallBack(result, action);
}

// Chooses the next step from the settled status. Window 1 cannot be drawn yet, because whether a
// reward is claimable today depends on the server's date, so drawing waits for queryGiftTimeBack.
void OskraGiftLayer::connectOskraGiftBack(engine::Ref* sender)
{
    if (sender != m_connect) {
        return;
    }
    const int status = m_connect->getStatus();
    if (status == OskraGiftConnect::kStatusDate1) {
        Log::sharedLog()->logInfo(3, "Oskra gift online data query date1 [now time].");
        InterfaceManager::queryTime(kActionServerTime, "", true, this);
    } else if (status == OskraGiftConnect::kStatusDate2) {
        const int count = static_cast<int>(OskraGiftConnect::readOskraGiftData(setting()).size());
        if (save()->getOskraGiftIndex() < count - 1) {
            Log::sharedLog()->logInfo(3, "Oskra gift online data date2 [show].");
            drawGiftView(2);
        } else {
            onGiftTimeOver(1);
        }
    } else if (status == OskraGiftConnect::kStatusOver) {
        onGiftTimeOver(2);
    } else {
        onConnectError(2);
    }
}

void OskraGiftLayer::queryGiftTimeBack(const std::string& dateTime, int action, const std::string&,
                                       const std::string&)
{
    // Answers to other time requests are ignored.
    if (action != kActionServerTime) {
        return;
    }
    Log::sharedLog()->logInfo(3, "OskraGiftLayer::queryGiftTimeBack(%s)", dateTime.c_str());
    if (dateTime.empty()) {
        onConnectError(1);
        return;
    }
    // Keeps the part before the first space, which is the day without the time. If there is no
    // space, find returns npos and the whole text is kept.
    m_today = dateTime.substr(0, dateTime.find(' '));
    const std::string claimed = save()->getOskraGiftTime();
    // The days are compared as text, and onAward saves m_today in this same form. A different
    // notation for the same day would therefore count as a new day.
    m_claimableToday = claimed.empty() || claimed != m_today;
    Log::sharedLog()->logInfo(3, "Now :%s,gift time:%s,Award today:%s", m_today.c_str(), claimed.c_str(),
                              m_claimableToday ? "true" : "false");
    drawGiftView(1);
}

// After the purchase nothing is left to claim, so the calendar closes.
void OskraGiftLayer::date2OskraGiftBack(engine::Ref*)
{
    UIManager::shareManager()->removeUIByID(kUiId);
}

// The reason is only logged. Listeners hear that the event is over before the screen is removed.
void OskraGiftLayer::onGiftTimeOver(int reason)
{
    Log::sharedLog()->logInfo(3, "OskraGiftLayer::onGiftTimeOver(%d)", reason);
    Toast::sharedToast()->showSystemRemind(tr("活动已结束"));
    engine::NotificationCenter::getInstance()->postNotification("OSKRA_GIFT_DATE_FINISH");
    UIManager::shareManager()->removeUIByID(kUiId);
}

// Unlike onGiftTimeOver, this closes the screen without a toast or a notification.
void OskraGiftLayer::onConnectError(int reason)
{
    Log::sharedLog()->logInfo(3, "OskraGiftLayer::onConnectError(%d)", reason);
    UIManager::shareManager()->removeUIByID(kUiId);
}

std::string OskraGiftLayer::setting() const
{
    return DataManager::shareDataManager()->getOskraGiftData();
}

// Reads the claimed index from the save on each call, so a cell rebuilt after a claim gets its new
// state without further bookkeeping.
int OskraGiftLayer::state(int index) const
{
    return OskraGiftConnect::getAwardState(index, save()->getOskraGiftIndex(), m_mode, m_claimableToday);
}

// The order matters: state() needs m_mode, the cells need m_rewards, and the marker and the
// scrolling need the positions that drawCells works out. Mode 1 is the daily claim view, and mode
// 2 offers the make-up purchase with its price.
void OskraGiftLayer::drawGiftView(int mode)
{
    m_mode = mode;
    m_rootWidget->setVisible(true);
    if (m_connecting) {
        m_connecting->removeFromParent();
        // Cleared so that a second draw does not remove the label again.
        m_connecting = nullptr;
    }
    const bool date1 = mode == 1;
    setWidgetLayoutVisible(m_rootWidget, "lay_date1", date1);
    setWidgetLayoutVisible(m_rootWidget, "lay_date2", !date1);
    setWidgetLayoutVisible(m_rootWidget, "lay_date3", !date1);
    if (engine::ui::Widget* button = m_rootWidget->seekWidgetByName("btn_date2")) {
        button->setTouchEnabled(!date1);
        if (!date1) {
            button->addTouchEventListener(this, toucheventselector(OskraGiftLayer::onDate2));
        }
    }
    drawTexts();
    m_rewards = OskraGiftConnect::readOskraGiftData(setting());
    drawCells();
    fillBigRewards();
    if (date1) {
        placeMarker();
        showBigRewardMarks();
    } else {
        if (engine::Node* marker = getMarker()) {
            marker->setVisible(false);
        }
        m_makeUp = OskraGiftConnect::getMakeUpList(m_rewards, save()->getOskraGiftIndex());
        setTextValue(m_rootWidget, "txt_date2_num", std::to_string(OskraGiftConnect::getMakeUpPrice(m_makeUp)));
    }
    scrollToMarker();
}

void OskraGiftLayer::drawTexts()
{
    engine::Dictionary* header = engine::Dictionary::create();
    OskraGiftConnect::readOskraGiftHeader(setting(), header);
    char text[512];
    std::snprintf(text, sizeof text, tr("活动时间：%s").c_str(), header->valueForKey("date1")->getString().c_str());
    setTextValue(m_rootWidget, "txt_gift_time", text);
    // The date is set only by the server time answer. Window 2 is drawn without asking for it, so
    // the remaining days are then left alone.
    if (!m_today.empty()) {
        const std::string start = header->valueForKey("date1_start")->getString();
        const std::string end = header->valueForKey("date1_end")->getString();
        // Both spans are counted from the start of window 1, so their difference is the number of
        // days from today to its end. With 20 days to the end and 5 to today, 15 is shown.
        const int days = get_days(start.c_str(), end.c_str()) - get_days(start.c_str(), m_today.c_str());
        setTextValue(m_rootWidget, "txt_remain_day", std::to_string(days));
    }
}

void OskraGiftLayer::drawCells()
{
    engine::Node* container = m_strip->getContainer();
    // This also removes the marker, which lives in the same container, so placeMarker has to run
    // after the cells are drawn. The stored cell pointers are dropped with it.
    container->removeAllChildren();
    m_cells.clear();
    m_positions = stripPositions(static_cast<int>(m_rewards.size()), m_cellSize);
    for (size_t i = 0; i < m_rewards.size(); ++i) {
        m_cells.push_back(createCell(static_cast<int>(i)));
    }
    // The last cell never changes row, so it lies to the right of the one before it, and its x
    // plus a cell width and the margin gives the scroll width.
    const float width = m_positions.empty() ? 0 : m_positions.back().x + pictureSize(kClaimedCell).width + kStripMargin;
    m_strip->setContentSize(engine::Size(width, m_strip->getViewSize().height));
}

// Builds the cell for one reward at its stored position; the caller keeps the pointer in m_cells.
// Only state 1 becomes a button, so the other cells do not react to touches. drawCells must have
// filled m_positions first.
engine::Node* OskraGiftLayer::createCell(int index)
{
    const AwardData& reward = m_rewards[index];
    const int cellState = state(index);
    engine::Node* cell = nullptr;
    if (cellState == 0) {
        cell = engine::Sprite::create(kClaimedCell);
    } else if (cellState == 1) {
        engine::ControlButton* button = engine::ControlButton::create(engine::Scale9Sprite::create(kCell));
        button->setBackgroundImageForState(kCell, engine::ControlStateHighlighted);
        button->setPreferredSize(m_cellSize);
        button->setZoomOnTouchDown(false);
        button->setTag(kTagClaimButton);
        button->setClickSound("select.mp3");
        button->addTargetWithActionForControlEvents(this, cccontrol_selector(OskraGiftLayer::onAward),
                                                    engine::ControlEventTouchUpInside);
        cell = button;
    } else {
        cell = engine::Sprite::create(kCell);
    }
    // A missing picture leaves an empty node, so m_cells still has one entry per reward.
    if (!cell) {
        cell = engine::Node::create();
    }
    // onAward reads the reward's index back from this object.
    cell->setUserObject(engine::Integer::create(index));
    // The positions from stripPositions are lower left corners, so the anchor has to be there too.
    cell->setAnchorPoint(engine::Point(0, 0));
    cell->setPosition(m_positions[index]);
    addCellContent(cell, reward, cellState);
    m_strip->getContainer()->addChild(cell, index);
    return cell;
}

// Puts the frame, the amount and, for states 1 and 3, a badge on the cell, from back to front by z
// order. A claimed cell stays bare, as its picture already shows the state.
void OskraGiftLayer::addCellContent(engine::Node* cell, const AwardData& reward, int cellState)
{
    if (cellState == 0) {
        return;
    }
    const float width = m_cellSize.width;
    const float height = m_cellSize.height;
    if (engine::Sprite* frame = engine::Sprite::create(rewardFrame(reward, cellState == 1))) {
        frame->setPosition(engine::Point(width / 2, height / 2 + (reward.type == 0 ? 15 : 25)));
        cell->addChild(frame, 1);
    }
    // The digit picture starts at '0' with glyphs of 15 by 15, so each digit of the amount selects
    // its glyph by its distance from '0'.
    if (engine::LabelAtlas* amount = engine::LabelAtlas::create(reward.amount, kDigits, 15, 15, '0')) {
        amount->setPosition(engine::Point(width / 2 - 14, 6));
        cell->addChild(amount, 2);
    }
    if (cellState == 1 || cellState == 3) {
        engine::Sprite* badge = cellState == 1 ? createBadge("点击领取", engine::Color3B(27, 195, 59))
                                               : createBadge("明日领取", engine::Color3B(255, 0, 0));
        badge->setPosition(engine::Point(14 + width / 2, height + 18));
        cell->addChild(badge, 3);
    }
}

// Indexes outside the calendar are ignored, so onAward can ask for the cell after the claimed one
// even when the last reward was just taken.
void OskraGiftLayer::rebuildCell(int index)
{
    if (index < 0 || index >= static_cast<int>(m_cells.size())) {
        return;
    }
    m_cells[index]->removeFromParent();
    m_cells[index] = createCell(index);
}

engine::Node* OskraGiftLayer::getCell(int index) const
{
    return index >= 0 && index < static_cast<int>(m_cells.size()) ? m_cells[index] : nullptr;
}

engine::Node* OskraGiftLayer::getMarker() const
{
    return m_strip->getContainer()->getChildByTag(kTagMarker);
}

// Gives the first three big rewards of the calendar to the three panels in order and remembers
// their indexes for the marks.
void OskraGiftLayer::fillBigRewards()
{
    m_bigRewards.clear();
    for (size_t i = 0; i < m_rewards.size() && m_bigRewards.size() < 3; ++i) {
        if (!isBigReward(m_rewards[i])) {
            continue;
        }
        // The panel is chosen by the number found so far, before the new index is added. A missing
        // panel still uses up its place, which keeps m_bigRewards in step with kBigPanels.
        engine::ui::Widget* panel = m_rootWidget->getChildByName(kBigPanels[m_bigRewards.size()]);
        m_bigRewards.push_back(static_cast<int>(i));
        if (!panel) {
            continue;
        }
        const AwardData& reward = m_rewards[i];
        char picture[64];
        std::snprintf(picture, sizeof picture, "testRes/oskraGift/%d.png", reward.id);
        setWidgetChildImage(panel, "bg", picture);
        // Ids up to 100000 show an amount. Above that the name is looked up by the difference, so
        // 100003 asks for the name of "3".
        const bool item = reward.id <= kLastItemId;
        setWidgetChildVisible(panel, "txt_name", !item);
        setWidgetChildVisible(panel, "txt_num", item);
        if (item) {
            setWidgetChildText(panel, "txt_num", reward.amount, true);
        } else {
            setWidgetChildText(panel, "txt_name", ShopGrant::heroName(std::to_string(reward.id - kLastItemId)), false);
        }
    }
    showBigRewardMarks();
}

void OskraGiftLayer::showBigRewardMarks()
{
    for (size_t panel = 0; panel < 3; ++panel) {
        engine::ui::Widget* big = m_rootWidget->getChildByName(kBigPanels[panel]);
        // Panels without a reward and all panels in window 2 have their marks hidden.
        const bool claimed = panel < m_bigRewards.size() && m_mode == 1 && state(m_bigRewards[panel]) == 0;
        setWidgetChildVisible(big, "img_select", claimed);
        setWidgetChildVisible(big, "txt_select", claimed);
    }
}

// Puts the marker on the last claimed cell, creating it if the container holds none. The loaded
// data is kept in m_markerData and reused when a redraw has removed the marker.
void OskraGiftLayer::placeMarker()
{
    engine::Node* marker = getMarker();
    if (!marker) {
        if (!m_markerData) {
            m_markerData = new ArmatureDataExt(kMarkerFile, kMarkerArmature, kMarkerTexture);
        }
        engine::Armature* armature = m_markerData->load();
        if (!armature) {
            return;
        }
        armature->getAnimation()->playWithIndex(0);
        m_strip->getContainer()->addChild(armature, kMarkerZ, kTagMarker);
        marker = armature;
    }
    marker->setVisible(true);
    // An index beyond the last cell is pulled back to it. With nothing claimed, or no cells at
    // all, the result is -1 and the marker waits at a fixed starting point.
    const int claimed = std::min(save()->getOskraGiftIndex(), static_cast<int>(m_positions.size()) - 1);
    marker->setPosition(claimed < 0 ? engine::Point(15, 110) : m_positions[claimed] + engine::Point(15, 20));
}

// Scrolls just far enough to bring the last claimed cell fully into view, or the first cell when
// nothing is claimed. A cell that is already visible leaves the offset as it is.
void OskraGiftLayer::scrollToMarker()
{
    if (m_positions.empty()) {
        return;
    }
    const int claimed = save()->getOskraGiftIndex();
    const int index = std::max(0, std::min(claimed, static_cast<int>(m_positions.size()) - 1));
    const float view = m_strip->getViewSize().width;
    const float left = m_positions[index].x;
    const float right = left + m_cellSize.width;
    float offset = m_strip->getContentOffset().x;
    // The offset is zero or negative, so the visible range runs from -offset to view - offset.
    // With a view of 880, offset 0 and a cell from 1000 to 1100, the new offset is 880 - 1100 =
    // -220.
    if (left < -offset) {
        offset = -left;
    } else if (right > view - offset) {
        offset = view - right;
    }
    // Limits the offset to the strip's ends. A strip narrower than the view gives 0 here and does
    // not scroll.
    const float least = std::min(0.0f, view - m_strip->getContentSize().width);
    m_strip->setContentOffset(engine::Point(std::max(least, std::min(0.0f, offset)), 0));
}

// Claims today's reward. The popup is opened first, and if it is not available nothing is granted
// or saved, so the reward stays claimable.
void OskraGiftLayer::onAward(engine::Ref* sender, engine::ControlEvent)
{
    auto* index = dynamic_cast<engine::Integer*>(static_cast<engine::Node*>(sender)->getUserObject());
    UserData* user = save();
    const int claimed = user->getOskraGiftIndex();
    // Only the reward right after the last claimed one is accepted, and only once a day, which
    // keeps the claimed index free of gaps.
    if (!index || index->getValue() != claimed + 1 || !m_claimableToday) {
        return;
    }
    auto* popup = screenOf<OskraGiftAwardLayer>(UIManager::shareManager()->showUIById(OskraGiftAwardLayer::kUiId, nullptr));
    if (!popup) {
        return;
    }
    popup->updateView(m_rewards[index->getValue()]);
    // The index and the day are saved together: the index moves the calendar on, and the day
    // blocks a second claim until the server reports another date.
    user->setOskraGiftIndex(claimed + 1);
    user->setOskraGiftTime(m_today);
    user->updateOskraGiftData();
    // Must be cleared before the cells are rebuilt, so that the following reward becomes
    // "tomorrow" and not a second button.
    m_claimableToday = false;
    // Two cells change: the one just claimed goes to state 0 and the next goes from 2 to 3. With
    // claimed 3, these are cells 4 and 5.
    rebuildCell(claimed + 1);
    rebuildCell(claimed + 2);
    placeMarker();
    showBigRewardMarks();
}

void OskraGiftLayer::onDate2(engine::Ref*, engine::ui::TouchEventType type)
{
    playSound(type, "select.mp3");
    // Acts when the touch ends, and only in the make-up view, where m_makeUp has been filled.
    if (type != engine::ui::TOUCH_EVENT_ENDED || m_mode != 2) {
        return;
    }
    auto* popup = screenOf<OskraGiftDate2Layer>(UIManager::shareManager()->showUIById(OskraGiftDate2Layer::kUiId, nullptr));
    if (popup) {
        // The popup needs the full number of rewards besides the list, because it saves that
        // number as the claimed index after the purchase.
        popup->updateView(m_makeUp, static_cast<int>(m_rewards.size()));
    }
}

void OskraGiftLayer::onHelp(engine::Ref*, engine::ui::TouchEventType type)
{
    playSound(type, "select.mp3");
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->showUIById(OskraGiftHelpLayer::kUiId, nullptr);
    }
}

void OskraGiftLayer::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    playSound(type, "close.mp3");
    // Closing waits for the end of the touch, while the sound has already played at its start.
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
