/*
 * Runs the lucky wheel from its layouts and wheel text to the prize box. init() fits and binds the
 * layout, then turns the text into cells and three lists of cell indices, one for each tier. A
 * spin picks m_target from those lists, pays and grants at once, and leaves update() to walk the
 * pointer there, so the animation never decides the prize. The cell index ties it together: it
 * numbers m_cells, m_positions, the tier lists, m_step and m_target alike. stopRun() ends every
 * run, whether it finished, failed to save or was closed.
 */
#include "game/shop/chests/LotteryLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TouchGroup.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/SaveTransaction.h"
#include "game/data/hub/UserData.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/chests/LotteryCell.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/screens/CommonMessageBoxLayer.h"
#include "game/ui/views/LotteryInfoView.h"
#include "game/ui/views/LotteryRuleView.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetChildSetters.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdlib>

namespace {

const char* const kMainLayout = "newRes/ui/Ui_choujiang_veiw.json";
const char* const kRulesLayout = "newRes/ui/Rule.json";
const char* const kCellLayout = "newRes/ui/Ui_choujiang_cell.json";
const char* const kInfoLayout = "newRes/ui/Ui_choujiang_Info.json";
const char* const kMarker = "newRes/ui/luck/ui_luck_BG05.png";
const char* const kHighlight = "newRes/ui/luck/ui_luck_BG03.png";
const char* const kVirtualUpdate = "EVENT_VIRTUAL_UPDATE";
const char* const kRulesText = "活动期间内可花费一定的钻石抽取到超值幸运奖励！更有四个特殊物品奖励等您来赢！↓想要获得特殊奖励,"
                               "赶紧参与进来哦,可能大奖就是你的啦";
// The number under which the save keeps diamonds, used for the balance, the price check and the
// payment.
const int kDiamonds = 2;
const int kTouchPriority = 1;
const int kCommon = 1;
const int kRare = 2;
const int kSpecial = 3;
// Twelve steps of 30 degrees make a full turn. The pointer adds this at each step and the marker
// is turned by the target index times it, so both must use the same value.
const float kDegreesPerCell = 30;
const float kFastTime = 1.5f;
const float kSlowInterval = 0.1f;
const float kBlink = 0.4f;
const float kLowCell = 180;
const float kRaiseLowInfo = 60;

void play(const char* effect)
{
    engine::SimpleAudioEngine::getInstance()->playEffect(effect, false);
}

std::string localised(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// Logs the file that failed and passes the null on, so that init() can give up with the cause on
// record.
engine::ui::Widget* readLayout(const char* file)
{
    engine::ui::Widget* layout = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    if (!layout) {
        Log::sharedLog()->logInfo(3, "LotteryLayer: the layout %s cannot be read", file);
    }
    return layout;
}

// Keeps a layout that is not yet part of the scene, or leaves it at times, alive until the
// destructor. A null layout is stored as it is, which lets readLayouts() test all of them
// together.
void retainWidget(engine::ui::Widget*& slot, engine::ui::Widget* layout)
{
    slot = layout;
    if (slot) {
        slot->retain();
    }
}

void releaseWidget(engine::ui::Widget* layout)
{
    if (layout) {
        layout->release();
    }
}

} // namespace

LotteryLayer* LotteryLayer::create()
{
    return engine::createWithInit<LotteryLayer>();
}

LotteryLayer::LotteryLayer()
    : m_cells(engine::Array::create())
{
    m_cells->retain();
    VZLeakUtils::share()->addClass("LotteryLayer");
}

// Gives back just what this class retained. m_main is not among it, as it was handed to m_root
// without a retain of its own. After a failed init() some layouts may be null, which
// releaseWidget() passes over.
LotteryLayer::~LotteryLayer()
{
    m_cells->release();
    releaseWidget(m_rules);
    releaseWidget(m_info);
    releaseWidget(m_cellTemplate);
    VZLeakUtils::share()->removeClass("LotteryLayer");
}

bool LotteryLayer::init()
{
    // Everything below uses the layouts without testing them again, so a missing one has to end
    // init() here.
    if (!engine::Layer::init() || !readLayouts()) {
        return false;
    }
    m_root = engine::ui::TouchGroup::create();
    m_root->addWidget(m_main);
    addChild(m_root);
    fitWindow();
    LotteryInfoView* info = LotteryInfoView::create();
    info->PushUi(m_info);
    addChild(info, 2, kInfoTag);
    if (engine::ui::Widget* background = widget("BG")) {
        setContentSize(background->getContentSize());
    }
    // Binding comes before the two calls after it: readWheel() writes into the layout and adds to
    // m_root, and updateDiamonds() does nothing until m_diamonds is set.
    bindWidgets();
    readWheel();
    updateDiamonds();
    // Read after fitWindow() has moved the title, so the video button follows it: a title at y 600
    // puts the button at y 490. Without the title the height counts from 0.
    const engine::ui::Widget* name = widget("txt_name");
    m_videoButton = AdUIManager::sharedManager()->createUIButton(
        "Lucky", m_main, engine::Point(20, (name ? name->getPositionY() : 0) - 110), 100);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Reads all four layouts even if an early one fails, so the log names each file that is missing.
bool LotteryLayer::readLayouts()
{
    m_main = readLayout(kMainLayout);
    retainWidget(m_rules, readLayout(kRulesLayout));
    retainWidget(m_cellTemplate, readLayout(kCellLayout));
    retainWidget(m_info, readLayout(kInfoLayout));
    return m_main && m_rules && m_cellTemplate && m_info;
}

engine::ui::Widget* LotteryLayer::widget(const char* name) const
{
    return m_main->getChildByName(name);
}

// The backgrounds stretch to the window; the close button and the diamonds keep to the upper
// right corner, the period, the rules button and the picture to the lower right, the title to
// the upper left.
void LotteryLayer::fitWindow()
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size layout = m_main->getContentSize();
    // Half of what the window has over the layout on each axis. A window of 1136 x 640 and a
    // layout of 960 x 640 give dx 88 and dy 0: the close button moves by 88, the title by -88, and
    // the backgrounds are scaled to about 1.18 in width.
    const float dx = (window.width - layout.width) / 2;
    const float dy = (window.height - layout.height) / 2;
    for (const char* name : {"BG", "BG2"}) {
        if (engine::ui::Widget* background = widget(name)) {
            background->setScaleX(window.width / layout.width);
        }
    }
    // "BG" alone is stretched in height too; "BG2" keeps its own.
    if (engine::ui::Widget* background = widget("BG")) {
        background->setScaleY(window.height / layout.height);
    }
    const struct {
        std::vector<const char*> names;
        float dx;
        float dy;
    } moves[] = {
        {{"Button_close", "img_money_di", "img_dia", "LAB_money"}, dx, dy},
        {{"img_time", "text_time_1", "text_time_2", "img_woman", "button_rule", "text_guize"}, dx, -dy},
        {{"txt_name"}, -dx, dy},
    };
    for (const auto& move : moves) {
        for (const char* name : move.names) {
            if (engine::ui::Widget* moved = widget(name)) {
                widgetMoveX(moved, move.dx);
                widgetMoveY(moved, move.dy);
            }
        }
    }
}

void LotteryLayer::bindWidgets()
{
    for (const char* name : {"Button_close", "start", "button_rule"}) {
        WidgetUtils::btnAddTouchEventListener(m_main, name, false, this, toucheventselector(LotteryLayer::onButton));
    }
    m_start = widget("start");
    m_diamonds = dynamic_cast<engine::ui::Label*>(widget("LAB_money"));
    engine::ui::Widget* pointer = widget("baise");
    if (pointer) {
        pointer->setVisible(true);
    }
    // The marker is a second picture that shows where the pointer came to rest. It stays hidden
    // until showResult(), and it takes the pointer's anchor so that the same rotation makes both
    // point the same way.
    m_marker = createSpriteByFileName(kMarker);
    m_marker->setVisible(false);
    if (pointer) {
        m_marker->setAnchorPoint(pointer->getAnchorPoint());
    }
    m_root->addChild(m_marker, 1);
    setWidgetChildText(m_main, "txt_name", localised("幸运转盘"), false);
    setWidgetChildText(m_main, "text_guize", localised("帮助"), false);
}

void LotteryLayer::readWheel()
{
    const std::string text = DataManager::shareDataManager()->getLotterytData();
    Log::sharedLog()->logInfo(3, "打印幸运转盘的数据           %s", text.c_str());
    std::vector<std::string> fields = split(text, ";");
    const std::vector<std::string> period = split(fields.front(), "-");
    setWidgetChildText(m_main, "text_time_1", period.front(), false);
    setWidgetChildText(m_main, "text_time_2", period.size() > 1 ? period[1] : "", false);
    // Drops the period, so that fields[0] is the first cell and belongs to widget "k01".
    fields.erase(fields.begin());
    if (!buildCells(fields)) {
        Log::sharedLog()->logInfo(3, "LotteryLayer: the wheel text \"%s\" gives no wheel, it cannot spin",
                                  text.c_str());
    }
}

// Every cell of the text, or none: a wheel whose cells do not all read (or outnumber the cell
// widgets of the layout) shows none.
bool LotteryLayer::buildCells(const std::vector<std::string>& fields)
{
    std::vector<engine::ui::Widget*> widgets;
    // Cells are gathered here first and joined to the wheel only once all have been read. A return
    // from the loop below therefore leaves no listener, position or child behind, and m_cells
    // stays empty.
    engine::Array* cells = engine::Array::create();
    for (size_t i = 0; i < fields.size(); ++i) {
        // The zero is a fixed part of the name, not padding: the first cell is "k01" and the tenth
        // "k010". showInfo() relies on this when it reads the number back.
        const std::string name = "k0" + std::to_string(i + 1);
        engine::ui::Widget* cellWidget = widget(name.c_str());
        if (!cellWidget) {
            Log::sharedLog()->logInfo(3, "LotteryLayer: no cell widget %s for cell %zu", name.c_str(), i + 1);
            return false;
        }
        LotteryCell* cell = LotteryCell::create();
        if (!cell->initWith(fields[i], m_cellTemplate)) {
            return false;
        }
        widgets.push_back(cellWidget);
        cells->addObject(cell);
    }
    for (engine::ui::Widget* cellWidget : widgets) {
        cellWidget->setTouchEnabled(true);
        cellWidget->addTouchEventListener(this, toucheventselector(LotteryLayer::onCell));
        // The positions must all be stored before the next loop, because addCell() looks its own
        // up by index.
        m_positions.push_back(cellWidget->getPosition());
    }
    for (unsigned int i = 0; i < cells->count(); ++i) {
        addCell(static_cast<LotteryCell*>(cells->objectAtIndex(i)), static_cast<int>(i));
    }
    return !fields.empty();
}

void LotteryLayer::addCell(LotteryCell* cell, int index)
{
    const engine::Point& position = m_positions[index];
    if (cell->isHighlighted()) {
        engine::Sprite* highlight = createSpriteByFileName(kHighlight);
        highlight->setPosition(position + engine::Point(1, 5));
        // Depth 2 puts the highlight above the marker at 1 and below the prize cell at 3.
        m_root->addChild(highlight, 2);
    }
    cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
    cell->setContentSize(engine::Size(152, 122));
    cell->setPosition(position + engine::Point(30, 20));
    m_root->addChild(cell, 3);
    m_cells->addObject(cell);
    // The tiers hold indices, not cells, so a drawn entry can be compared with m_step and used on
    // m_cells directly. A cell of any other type is shown on the wheel but can never be drawn.
    if (cell->getType() == kCommon) {
        m_common.push_back(index);
    } else if (cell->getType() == kRare) {
        m_rare.push_back(index);
    } else if (cell->getType() == kSpecial) {
        m_special.push_back(index);
    }
}

// The observer lives only while the layer is on stage, and onExit() must remove it under the same
// name. The balance before that comes from the call in init().
void LotteryLayer::onEnter()
{
    engine::Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(LotteryLayer::updateDiamonds),
                                                           kVirtualUpdate, nullptr);
}

void LotteryLayer::onExit()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, kVirtualUpdate);
    engine::Layer::onExit();
}

// Claims every touch. As the layer also swallows touches, those that reach it go no further to
// what lies beneath.
bool LotteryLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void LotteryLayer::updateDiamonds(engine::Ref*)
{
    if (m_diamonds) {
        m_diamonds->setText(DataManager::shareDataManager()->getUserData()->getVirNumberString(kDiamonds));
    }
}

// One handler serves the main layout and the rules popup and tells the buttons apart by widget
// name. "start" and "Button_close" act on release, the two rules buttons on press. The closing
// sound of "Button_close" is left to close(), which may refuse.
void LotteryLayer::onButton(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button) {
        return;
    }
    const std::string& name = button->getName();
    const bool began = type == engine::ui::TOUCH_EVENT_BEGAN;
    const bool ended = type == engine::ui::TOUCH_EVENT_ENDED;
    if (name == "start") {
        if (began) {
            play("click.mp3");
        } else if (ended) {
            spin();
        }
    } else if (name == "button_rule" && began) {
        play("click.mp3");
        showRules();
    } else if (name == "btn_close" && began) {
        play("close.mp3");
        closeRules();
    } else if (name == "Button_close" && ended) {
        close();
    }
}

// RestRandomLottery() takes a remainder by the size of each tier it draws from, so an empty tier
// would mean a division by zero. Call this first.
bool LotteryLayer::canSpin() const
{
    return !m_cells->empty() && !m_common.empty() && !m_rare.empty() && !m_special.empty();
}

// A spin acts on the release of "start", as every other button does, and is refused before
// anything is paid when the wheel cannot give a prize.
void LotteryLayer::spin()
{
    if (m_spinning) {
        return;
    }
    if (!canSpin()) {
        Log::sharedLog()->logInfo(3, "LotteryLayer: the wheel cannot spin: %u cells, %zu common, %zu rare, %zu special",
                                  m_cells->count(), m_common.size(), m_rare.size(), m_special.size());
        Toast::showToast(localised("幸运转盘暂未开放").c_str());
        return;
    }
    if (!DataManager::shareDataManager()->isEnoughVirNumber(kUiId, kDiamonds, kSpinPrice, true, 0)) {
        Toast::showToast(localised("钻石不足!").c_str());
        return;
    }
    // The draw has to come first, because the payment grants the cell in m_target. The pointer is
    // already scheduled by then, so a failed save stops it within the same call, before it has
    // taken a step.
    RestRandomLottery();
    if (!ConSumeDiamondGetItem()) {
        stopRun();
        Toast::showToast(localised("数据保存失败").c_str());
    }
}

void LotteryLayer::RestRandomLottery()
{
    m_spinning = true;
    m_running = true;
    // An interval of 0 makes update() step on every frame that has a time above 0; it grows once
    // the fast phase is over.
    m_interval = 0;
    if (m_start) {
        m_start->setTouchEnabled(false);
    }
    m_marker->setVisible(false);
    m_total = 0;
    m_slow = false;
    const long t = lrand48();
    const long c = lrand48() % static_cast<long>(m_common.size());
    // r runs from 0 to 99: 30 to 99 is common (70 values), 5 to 29 rare (25) and 0 to 4 special
    // (5). For r = 12 the cell comes from m_rare. The cell within the tier is drawn separately.
    const long r = t % 100;
    if (r > 29) {
        m_target = m_common[c];
    } else {
        const long d = lrand48() % static_cast<long>(m_rare.size());
        m_target = r > 4 ? m_rare[d] : m_special[lrand48() % static_cast<long>(m_special.size())];
    }
    if (engine::ui::Widget* pointer = widget("baise")) {
        m_marker->setPosition(pointer->getPosition());
        // The last spin may still be blinking, since the start button works again by then.
        // Stopping the actions also drops its pending showResult(), which would otherwise read the
        // new m_target, and the opacity is restored because the blink may have left the pointer
        // faded.
        pointer->stopAllActions();
        pointer->setOpacity(255);
    }
    // Target index 4 turns the marker to 120 degrees. It is set now but stays hidden until the
    // result.
    m_marker->setRotation(m_target * kDegreesPerCell);
    scheduleUpdate();
}

void LotteryLayer::update(float dt)
{
    if (!m_running) {
        return;
    }
    m_total += dt;
    m_gathered += dt;
    if (m_gathered > m_interval) {
        // Set to zero instead of reduced by the interval, so a long frame moves the pointer by one
        // cell at most and m_step never jumps past the target.
        m_gathered = 0;
        // m_step is kept from spin to spin, as is the pointer's rotation, so the two stay in step.
        // Starting it again at 0 would need the pointer turned back as well.
        m_step = (m_step + 1) % static_cast<int>(m_cells->count());
        if (engine::ui::Widget* pointer = widget("baise")) {
            pointer->setRotation(pointer->getRotation() + kDegreesPerCell);
        }
        // Tested only right after a step. With m_step at 3 and the target at 7 when the slow phase
        // begins, four slow steps follow; if the pointer is already on the target, it goes round
        // once more.
        if (m_slow && m_step == m_target) {
            m_spinning = false;
            ShowLotteryItemRemind();
        }
        play("tikkat.mp3");
    }
    if (m_total > kFastTime && !m_slow) {
        m_slow = true;
        m_interval = kSlowInterval;
    }
}

// Needs m_target from RestRandomLottery(). The prize is granted only if the price could be taken,
// and the transaction covers both, so one is not kept without the other.
bool LotteryLayer::ConSumeDiamondGetItem()
{
    const auto* cell = static_cast<LotteryCell*>(m_cells->objectAtIndex(static_cast<unsigned int>(m_target)));
    if (!SaveTransaction::run([cell] {
            return DataManager::shareDataManager()->getUserData()->subVirNumber(kUiId, kDiamonds, kSpinPrice, true) &&
                   ShopGrant::grantItem(cell->getID(), cell->getNum());
        })) {
        Log::sharedLog()->logInfo(3, "LotteryLayer: the spin was not saved, nothing paid or granted");
        return false;
    }
    return true;
}

// Leaves m_target and the marker alone, so showResult() can still name the prize after the run has
// ended. Closing in mid-spin uses it too; the prize has been granted by then.
void LotteryLayer::stopRun()
{
    unscheduleUpdate();
    m_running = false;
    m_spinning = false;
    if (m_start) {
        m_start->setTouchEnabled(true);
    }
}

void LotteryLayer::ShowLotteryItemRemind()
{
    stopRun();
    engine::ui::Widget* pointer = widget("baise");
    if (!pointer) {
        showResult();
        return;
    }
    // Four fades of 0.4 s take 1.6 s, end at full opacity and then call showResult(). Without a
    // pointer the result is shown at once.
    pointer->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kBlink, 0), engine::FadeTo::create(kBlink, 255), engine::FadeTo::create(kBlink, 0),
         engine::FadeTo::create(kBlink, 255),
         engine::CallFunc::create(this, callfunc_selector(LotteryLayer::showResult))}));
}

// Only reports: the prize is taken from m_target and was granted when the spin began. The marker
// remains visible until the next spin hides it.
void LotteryLayer::showResult()
{
    m_marker->setVisible(true);
    const auto* cell = static_cast<LotteryCell*>(m_cells->objectAtIndex(static_cast<unsigned int>(m_target)));
    UIObject* box = UIManager::shareManager()->showUIById(CommonMessageBoxLayer::kUiId, nullptr);
    if (CommonMessageBoxLayer* prize = screenOf<CommonMessageBoxLayer>(box)) {
        prize->setLayerInfo("获得", "", "确定", "取消", CommonMessageBoxLayer::kModePrize, cell->getID(), cell->getNum());
    }
}

void LotteryLayer::showRules()
{
    // The tag marks the popup as open, which prevents a second one on top and makes close() wait
    // until it has gone.
    if (getChildByTag(kRulesTag)) {
        return;
    }
    LotteryRuleView* rules = LotteryRuleView::create();
    rules->PushUi(m_rules);
    WidgetUtils::btnAddTouchEventListener(m_rules, "btn_close", false, this,
                                          toucheventselector(LotteryLayer::onButton));
    setWidgetChildText(m_rules, "txt_title_tip", localised("规则"), false);
    std::string content = localised(kRulesText);
    // The arrow stands for a line break and is replaced after the lookup, so it works in
    // translated text as well.
    setWidgetChildText(m_rules, "txt_content", replace_all_distinct(content, "↓", "\n"), false);
    addChild(rules, 1, kRulesTag);
}

void LotteryLayer::closeRules()
{
    // Only the view goes. m_rules is retained by this layer and is pushed into a new view at the
    // next opening.
    removeChildByTag(kRulesTag);
}

void LotteryLayer::close()
{
    if (getChildByTag(kRulesTag)) {
        return;
    }
    if (m_spinning) {
        stopRun();
    }
    play("close.mp3");
    UIManager::shareManager()->removeUIByID(kUiId);
}

void LotteryLayer::onCell(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* cellWidget = dynamic_cast<engine::ui::Widget*>(sender);
    auto* info = static_cast<LotteryInfoView*>(getChildByTag(kInfoTag));
    if (!cellWidget || !info || !info->getBox()) {
        return;
    }
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        play("click.mp3");
        showInfo(cellWidget);
    } else if (type == engine::ui::TOUCH_EVENT_MOVED) {
        showInfo(cellWidget);
    } else {
        // Every other event, a cancelled touch included, hides the box, so it cannot stay behind
        // when the finger leaves the cell.
        info->getBox()->setVisible(false);
    }
}

void LotteryLayer::showInfo(engine::ui::Widget* cellWidget)
{
    // Skips the "k0" and counts from zero: "k010" leaves "10", which is index 9. A name without a
    // number gives -1 and is turned away below.
    const int index = std::atoi(cellWidget->getName().substr(2).c_str()) - 1;
    if (index < 0 || index >= static_cast<int>(m_cells->count())) {
        return;
    }
    const auto* cell = static_cast<LotteryCell*>(m_cells->objectAtIndex(static_cast<unsigned int>(index)));
    auto* info = static_cast<LotteryInfoView*>(getChildByTag(kInfoTag));
    info->setName(localised(cell->getName()));
    info->setInfo(localised(cell->getInfo()));
    info->setIcon(cell->getIcon());
    info->reloadData();
    const engine::Point at = cellWidget->getPosition();
    info->getBox()->setVisible(true);
    // Cells low on the wheel get their box 60 higher: y 150 becomes 210, while y 180 stays as it
    // is.
    info->getBox()->setPosition(at.x, at.y < kLowCell ? at.y + kRaiseLowInfo : at.y);
}
