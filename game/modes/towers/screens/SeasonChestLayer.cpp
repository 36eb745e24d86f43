/*
 * Runs the season chest bag: it flattens the stored chest counts into one grid entry per chest and
 * shows keys, countdown and fill beside them. The chest store and SeasonKeyData hold the real
 * state; m_chestList and m_keyCount are copies that notifications refresh. init() builds the
 * widgets, onEnter() fills the grid, and tick() moves the countdown once the server time is known.
 * A touch leads either to the opening screen or to the key offer, and a sale goes through a
 * message box that answers in onClickBtn().
 */
#include "game/modes/towers/screens/SeasonChestLayer.h"

#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/widgets/Label.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/screens/SeasonChestItem.h"
#include "game/modes/towers/records/SeasonKeyData.h"
#include "game/modes/towers/screens/SeasonOpenChest.h"
#include "game/ui/screens/CommonMessageBoxLayer.h"
#include "game/ui/screens/MessageBox2.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using arenaui::lang;
using arenaui::pressed;

namespace {

const int kColumns = 6;
const int kMinRows = 5;
const float kCell = 80;
// Sent with the time query in onForeground() and compared in onTimeAnswer(), so both must use the
// same id.
const int kTimeAction = 20002;
const engine::Size kViewSize(480, 365);

EndlessChestUserData* seasonChests()
{
    return getEndlessChestUserData(kSeasonMode);
}

void setText(engine::ui::Label* label, const std::string& text)
{
    if (label) {
        label->setText(text);
    }
}

} // namespace

SeasonChestLayer* SeasonChestLayer::create()
{
    return engine::createWithInit<SeasonChestLayer>();
}

SeasonChestLayer::SeasonChestLayer()
    : WidgetLayer("SeasonChestLayer")
{
    m_layoutFile = "season_chest_view.json";
    m_modal = true;
    m_keyData = SeasonKeyData::sharedManager();
    // Observers are added before init() has loaded the layout, so the handlers must cope with a
    // null m_rootWidget.
    observe();
}

SeasonChestLayer::~SeasonChestLayer()
{
    // The observers capture a raw this, so none may outlive the layer. onExit() removes them too,
    // but a layer that never entered the scene still has the constructor's registrations to drop
    // here.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void SeasonChestLayer::observe()
{
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(
        this,
        [this](engine::Ref* object) {
            // The event is heard for other requests as well; only one that carries this layer, the
            // object onForeground() hands to queryTime(), shows the network hint.
            if (object == this) {
                if (engine::ui::Widget* tip = m_rootWidget ? m_rootWidget->seekWidgetByName("txt_net_tip") : nullptr) {
                    tip->setVisible(true);
                }
            }
        },
        "EVENT_NETWORK_CONNNECT_TINE_OUT", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onTimeAnswer(object); }, "INT_QUERY_TIME_BACK", nullptr);
    center->addObserver(this, [this](engine::Ref*) { onChestChanged(); }, "EVENT_SEASON_CHEST_CHANGE", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onKeyChanged(object); }, "EVENT_SEASON_KEY_CHANGE", nullptr);
    center->addObserver(this, [this](engine::Ref*) { onForeground(); }, "EVENT_COME_TO_FOREGROUND_GAME", nullptr);
}

bool SeasonChestLayer::init()
{
    if (!WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    m_said = arenaui::label(m_rootWidget, "txt_said");
    m_time = arenaui::label(m_rootWidget, "txt_time");
    m_keyNum = arenaui::label(m_rootWidget, "txt_key_num");
    m_chestNum = arenaui::label(m_rootWidget, "txt_chest_num");
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", true, this,
                                          toucheventselector(SeasonChestLayer::onClose));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_buy", true, this,
                                          toucheventselector(SeasonChestLayer::onBuyKey));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_sell", true, this,
                                          toucheventselector(SeasonChestLayer::onSell));
    // Both limits have to be read before showKeyCount(), which prints m_keyMax, and before the
    // first sortLibaoData(), which compares the chests with m_bagSize.
    m_keyMax = m_keyData->getKeyMax();
    m_bagSize = m_keyData->getChestMax();
    showKeyCount();
    if (m_said) {
        // Fades the dialogue line down to opacity 80 and back to 255, one second each way, for as
        // long as the label runs actions.
        m_said->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::EaseOut::create(engine::FadeTo::create(1, 80), 1),
                                      engine::EaseIn::create(engine::FadeTo::create(1, 255), 1)})));
    }
    m_scrollView = engine::ScrollView::create(kViewSize);
    m_scrollView->setDirection(engine::kScrollViewDirectionVertical);
    m_scrollView->setPosition(engine::Point(399, 155));
    m_rootWidget->addChild(m_scrollView, 5);
    m_gridView = VZGridView::create();
    m_gridView->setDataSource(this);
    m_gridView->setDelegate(this);
    m_gridView->setItemPartner(engine::Node::create());
    m_scrollView->getContainer()->addChild(m_gridView);
    m_keyTimer = engine::ProgressTimer::create(createSpriteByFileName("season/UI_endless_PIC022.png"));
    m_keyTimer->setType(engine::ProgressTimer::Type::RADIAL);
    m_keyTimer->setPosition(engine::Point(158, 123));
    m_keyTimer->setPercentage(0);
    m_rootWidget->addChild(m_keyTimer, 1);
    // Comes last because updateKeyStatus(), reached from here, uses m_keyTimer without a check.
    onForeground();
    return true;
}

void SeasonChestLayer::onEnter()
{
    WidgetLayer::onEnter();
    sortLibaoData();
}

void SeasonChestLayer::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    WidgetLayer::onExit();
}

void SeasonChestLayer::showKeyCount()
{
    m_keyCount = m_keyData->getTotalKeyCount();
    setText(m_keyNum, std::to_string(m_keyCount) + "/" + std::to_string(m_keyMax));
}

// Expands each stored type into as many entries as its count, so counts of 2 and 3 give five
// cells; a negative count adds none. The grid and scroll view must exist, hence the call from
// onEnter() and not from the constructor.
void SeasonChestLayer::sortLibaoData()
{
    m_chestList.clear();
    for (const EndlessChestLocalData& chest : seasonChests()->getAllChest(true)) {
        m_chestList.insert(m_chestList.end(), std::max(0, chest.count), std::to_string(chest.type));
    }
    const int n = static_cast<int>(m_chestList.size());
    setText(m_said, n < m_bagSize ? m_keyData->getGirlRandomDialog() : m_keyData->getFullRandomDialog());
    setText(m_chestNum, std::to_string(n) + " / " + std::to_string(m_bagSize));
    m_gridView->reloadData(false, false);
    const float viewHeight = m_scrollView->getViewSize().height;
    // The content is at least as high as the view, so viewHeight - h is zero or negative and a
    // short grid still fills the view.
    const float h = std::max(m_gridView->getContentSize().height, viewHeight);
    m_scrollView->setContentSize(engine::Size(m_scrollView->getViewSize().width, h));
    // Puts the list at its top on the first fill, marked by the 9999 start value, and whenever the
    // old offset lies below the new minimum. With a view of 365 and content shrinking from 800 to
    // 400, an offset of -435 is under the new minimum of -35 and is reset to it. Otherwise the
    // player's scroll position is kept.
    if (m_offset == 9999 || m_scrollView->getContentOffset().y < viewHeight - h) {
        m_offset = viewHeight - h;
        m_scrollView->setContentOffset(engine::Point(0, m_offset));
    }
}

int SeasonChestLayer::numOfColumn(VZGridView*)
{
    return kColumns;
}

int SeasonChestLayer::numOfRow(VZGridView*)
{
    const int n = static_cast<int>(m_chestList.size());
    // Rounds up to whole rows but keeps at least five, so that an almost empty bag still shows its
    // slots: 0 or 30 chests give 5 rows, 31 give (31 + 5) / 6 = 6.
    return std::max(kMinRows, (n + kColumns - 1) / kColumns);
}

engine::Size SeasonChestLayer::sizeOfGridItem(VZGridView*)
{
    return engine::Size(kCell, kCell);
}

// Reuses the node handed in when it is a SeasonChestItem and otherwise makes a new one. The stored
// chest type doubles as the item id used to look up the icon.
engine::Node* SeasonChestLayer::nodeOfGridViewAtIndex(VZGridView*, engine::Node* node, int index)
{
    auto* cell = dynamic_cast<SeasonChestItem*>(node);
    if (!cell) {
        cell = SeasonChestItem::create();
    }
    if (index >= 0 && index < static_cast<int>(m_chestList.size())) {
        const int itemId = std::atoi(m_chestList[index].c_str());
        cell->initWithItemdData(DataCacheManager::shareManager()->getItemDataByID(itemId));
    } else {
        // Cells beyond the last chest are padding; a reused one may still hold an icon, so it is
        // hidden.
        cell->getSpriteItem()->setVisible(false);
    }
    return cell;
}

void SeasonChestLayer::touchItemAtIndex(VZGridView* grid, engine::Node*, int index)
{
    engine::SimpleAudioEngine::getInstance()->playEffect("selectitem.mp3", false);
    // The padding cells can be touched as well, so an index past the list ends here, after the
    // sound.
    if (grid != m_gridView || index < 0 || index >= static_cast<int>(m_chestList.size())) {
        return;
    }
    m_touchedIndex = index;
    const int type = std::atoi(m_chestList[index].c_str());
    // Uses the cached count that showKeyCount() last read. The opening screen checks the stored
    // count again before it spends a key.
    if (m_keyCount <= 0) {
        offerKey();
        return;
    }
    UIObject* screen = UIManager::shareManager()->showUIById(SeasonOpenChest::kUiId, nullptr);
    if (SeasonOpenChest* opening = screenOf<SeasonOpenChest>(screen)) {
        // The opening screen starts with a default type, so the touched chest's type has to be set
        // once it is shown.
        opening->setType(type, kSeasonMode);
    }
}

void SeasonChestLayer::onBuyKey(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        offerKey();
    }
}

// Puts the key price into the question and shows it in a message box set to the key purchase mode.
// Nothing is charged in this method.
void SeasonChestLayer::offerKey()
{
    const std::string message = replaceString(lang("是否花费%d钻石购买"), "%d", std::to_string(m_keyData->getKeyCost()), 1);
    UIObject* screen = UIManager::shareManager()->showUIById(CommonMessageBoxLayer::kUiId, nullptr);
    if (CommonMessageBoxLayer* box = screenOf<CommonMessageBoxLayer>(screen)) {
        box->setLayerInfo(message, "", "否", "是", CommonMessageBoxLayer::kModeBuyKey, 1, 1);
    }
}

// Collects the chests a sale would take, leaving out those without item data, with a price of 0 or
// with no count. 3 chests at 200 and 2 at 500 give 1600 coins and 5 chests. Both the question in
// sell() and the sale itself use it, so they follow the same rules.
SeasonChestLayer::SellValue SeasonChestLayer::sellValue() const
{
    SellValue value;
    for (const EndlessChestLocalData& chest : seasonChests()->getAllChest(true)) {
        ItemData* item = DataCacheManager::shareManager()->getItemDataByID(chest.type);
        if (!item || item->getPrice() == 0 || chest.count <= 0) {
            continue;
        }
        // The cast comes before the product, which is therefore computed in 64 bits and cannot
        // overflow an int.
        value.money += static_cast<int64_t>(chest.count) * item->getPrice();
        value.chests += chest.count;
        value.list.push_back(chest);
    }
    return value;
}

void SeasonChestLayer::onSell(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        sell();
    }
}

void SeasonChestLayer::sell()
{
    // This value serves only the text of the question; nothing is removed or paid until
    // onClickBtn() gets the answer.
    const SellValue value = sellValue();
    if (value.money <= 0) {
        Toast::showToast(lang("没有可出售的宝箱").c_str());
        return;
    }
    engine::Dictionary* data = engine::Dictionary::create();
    setMsgTitle(data, "出售所有低品质宝箱", true);
    setMsgDetail(data,
                 lang("出售宝箱") + " x " + std::to_string(value.chests) + "," + lang("共可获得金币") + "\n" +
                     std::to_string(value.money),
                 false);
    setBtnIndex(data, true, true, true, false);
    setBtnDelegate(data, this, kSellAction);
    UIManager::shareManager()->showUIById(MessageBox2::kUiId, data);
}

bool SeasonChestLayer::onClickBtn(MSG_BTN_INDEX button, int)
{
    if (button != MSG_BTN_4) {
        return true;
    }
    // Computed again from the store, since the chests may have changed while the box was open.
    // What is paid thus matches what is sold now.
    const SellValue value = sellValue();
    // The chests must leave the store before the coins are added; when that fails, the method ends
    // without paying.
    if (!seasonChests()->sellChests(value.list)) {
        Log::sharedLog()->logInfo(3, "SeasonChestLayer::onClickBtn() - the chests could not be sold");
        return true;
    }
    DataManager::shareDataManager()->getUserData()->addVirNumber(1, value.money, true);
    sortLibaoData();
    Toast::showToast((lang("获得") + lang("金币") + std::to_string(value.money)).c_str());
    return true;
}

// Sets the timer picture, the time text and the network hint for three states: keys full,
// countdown running, or server time unknown. Full wins over the other two, so a full set shows MAX
// even without a server time. The blank text of the running state is replaced by the next tick().
void SeasonChestLayer::updateKeyStatus()
{
    const bool full = m_keyData->hasFullKey();
    const bool timeKnown = DataManager::shareDataManager()->getHasServerTime();
    m_keyTimer->setVisible(full || timeKnown);
    if (full) {
        m_keyTimer->setPercentage(100);
    }
    setText(m_time, full ? "MAX" : (timeKnown ? "  " : "--:--"));
    if (engine::ui::Widget* tip = m_rootWidget->seekWidgetByName("txt_net_tip")) {
        tip->setVisible(!full && !timeKnown);
    }
}

void SeasonChestLayer::onForeground()
{
    if (!m_rootWidget) {
        return;
    }
    DataManager* data = DataManager::shareDataManager();
    if (data->getHasServerTime()) {
        Log::sharedLog()->logInfo(3, "SeasonChestLayer::onWillEnterForegroundEvent()  - 1");
        // The key data is brought up to the server time first, because updateKeyStatus() then
        // reads from it whether the keys are full.
        m_keyData->checkSaveTime(data->getServerSeconds());
        updateKeyStatus();
        return;
    }
    Log::sharedLog()->logInfo(3, "SeasonChestLayer::onWillEnterForegroundEvent()  - 2");
    updateKeyStatus();
    // Without a server time the screen shows its unknown state at once, and the answer arrives
    // later in onTimeAnswer().
    InterfaceManager::queryTime(kTimeAction, "", true, this);
}

void SeasonChestLayer::onTimeAnswer(engine::Ref* object)
{
    auto* answer = dynamic_cast<engine::Dictionary*>(object);
    // The casts give null for a missing or differently typed entry, so a foreign answer is ignored
    // and does not crash.
    auto* action = answer ? dynamic_cast<engine::Integer*>(answer->objectForKey("action")) : nullptr;
    if (action && action->getValue() == kTimeAction && m_rootWidget) {
        updateKeyStatus();
    }
}

// Counts down only while a key is still due and the server time is known. The remaining time lives
// in SeasonKeyData, so it is written back there and not kept in the layer.
void SeasonChestLayer::tick(float dt)
{
    if (m_keyData->hasFullKey() || !DataManager::shareDataManager()->getHasServerTime()) {
        return;
    }
    const double remain = m_keyData->getRemainTime() - dt;
    // Below zero the wait is over and resetKeyFinish() takes over. If it fails, or the keys are
    // now full, the status is redrawn and no countdown text is written; otherwise the time is read
    // afresh below.
    if (remain < 0) {
        if (!m_keyData->resetKeyFinish()) {
            Log::sharedLog()->logInfo(3, "updateKeyTimeText - SeasonKeyData::sharedManager()->resetKeyFinish() - failed.");
            updateKeyStatus();
            return;
        }
        if (m_keyData->hasFullKey()) {
            Log::sharedLog()->logInfo(3, "updateKeyTimeText - SeasonKeyData::sharedManager()->hasFullKey().");
            updateKeyStatus();
            return;
        }
    } else {
        m_keyData->setRemainTime(remain);
    }
    const double r = m_keyData->getRemainTime();
    // The fraction is dropped before formatting: 125.7 seconds become 125 and show as 02:05.
    const int whole = static_cast<int>(r);
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", whole / 60, whole % 60);
    setText(m_time, text);
    // A total wait of at least 1 avoids a division by zero. The ring fills as time passes: 450 of
    // 1800 seconds left give 100 - 25 = 75 percent.
    const int rest = std::max(1, m_keyData->getKeyRestTime());
    m_keyTimer->setPercentage(static_cast<float>(100 - static_cast<int>(r * 100 / rest)));
}

void SeasonChestLayer::onKeyChanged(engine::Ref* object)
{
    auto* reason = dynamic_cast<engine::Integer*>(object);
    Log::sharedLog()->logInfo(3, "SeasonChestLayer::onEventKeyChanged(%d)", reason ? reason->getValue() : -1);
    if (!m_rootWidget) {
        return;
    }
    showKeyCount();
    // tick() returns early once the keys are full, so the MAX state has to be set from here.
    if (m_keyData->hasFullKey()) {
        updateKeyStatus();
    }
}

void SeasonChestLayer::onChestChanged()
{
    Log::sharedLog()->logInfo(3, "SeasonChestLayer::openChestFinish()");
    if (!m_rootWidget) {
        return;
    }
    if (m_touchedIndex >= 0 && m_touchedIndex < static_cast<int>(m_chestList.size())) {
        m_chestList.erase(m_chestList.begin() + m_touchedIndex);
    }
    sortLibaoData();
    // An opening spends a key along with the chest, so the key count is read again too.
    showKeyCount();
}

void SeasonChestLayer::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
