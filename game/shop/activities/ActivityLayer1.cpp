/*
 * Shows the daily tasks and up to two login calendars as tabs of one screen and pays out their
 * rewards. Drawing and calendar claims both ask for the server time; the answer returns through
 * queryTimeCallBack, whose action code decides between a redraw and a claim. Claims are written
 * together with their grant in one SaveTransaction, and the view is then rebuilt from the saved
 * data. m_currentTab selects the calendar that the day list, claimed count and claim date come
 * from, so it must match the answer being handled.
 */
#include "game/shop/activities/ActivityLayer1.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/RedPointManager.h"
#include "game/data/hub/SaveTransaction.h"
#include "game/data/tables/TaskData.h"
#include "game/data/tables/TaskItemData.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/activities/ActivityTabLayer.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/activities/AwardItem.h"
#include "game/shop/ShopControls.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZTableView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const int kTouchPriority = 1;
const int kTaskTableTag = 1;
const int kClaimedTaskState = 1;
const int kSeenBadge = 3;
// Both tables below have this many entries, and drawCalendar stops at it, so further days in a
// calendar text are not drawn.
const size_t kDaySlots = 7;
const float kDayX[kDaySlots] = {92, 172, 250, 329, 408, 488, 568};
const char* const kDayNames[kDaySlots] = {"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};
const engine::Size kPanelSize(800, 500);
const engine::Size kContentSize(635, 400);
const engine::Color3B kBlue(108, 184, 219);
const engine::Color3B kGreen(108, 239, 87);
const engine::Color3B kGrey(202, 202, 202);

std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

// A calendar's claimed count and the server date of the claim, in memory only once written
// (without a working save, in memory only).
bool storeClaim(bool festival, int index, const std::string& date)
{
    UserData* data = save();
    // The festival calendar has its own pair of columns: sevenGiftIndex1 and sevenGiftTime1 beside
    // sevenGiftIndex and sevenGiftTime.
    const std::string suffix = festival ? "1" : "";
    // A failed write leaves before the setters below, so the count and date in memory still match
    // the last stored claim. The && also skips the date when the index could not be written.
    if (data->getUserInfoDB() && !(data->updateData("sevenGiftIndex" + suffix, std::to_string(index), "TEXT") &&
                                   data->updateData("sevenGiftTime" + suffix, date, "TEXT"))) {
        return false;
    }
    if (festival) {
        data->setSevenGiftIndex1(index);
        data->setSevenGiftTime1(date);
    } else {
        data->setSevenGiftIndex(index);
        data->setSevenGiftTime(date);
    }
    return true;
}

// A claim and its grant are one transaction; when it was not kept the player is told.
void claimFailed()
{
    Log::sharedLog()->logInfo(3, "ActivityLayer1: the claim was not saved, nothing claimed or granted");
    Toast::sharedToast()->showSystemRemind(tr("数据保存失败"));
}

// The elements of a calendar text from the first day on; none when the calendar is absent.
std::vector<std::string> daysFrom(Activity activity, size_t firstDay)
{
    const std::vector<std::string> elements = ActivityText::elements(activity);
    // With firstDay 1, a text of 8 elements gives 7 days. A text of firstDay elements or fewer
    // gives an empty list, which also keeps begin() + firstDay from passing the end.
    return elements.size() > firstDay ? std::vector<std::string>(elements.begin() + firstDay, elements.end())
                                      : std::vector<std::string>();
}

engine::LabelTTF* label(const std::string& text, float size, const engine::Color3B& colour)
{
    return createShopLabel(text, size, colour);
}

// Joins the tasks into the saved text form, "id,progress,state" per task with semicolons between:
// two tasks might give "12,3,0;15,1,1". The order is kept, because rows and claim buttons address
// tasks by index.
std::string taskText(const std::vector<TaskInfo>& tasks)
{
    std::vector<std::string> entries;
    for (const TaskInfo& task : tasks) {
        entries.push_back(task.id + "," + std::to_string(task.progress) + "," + std::to_string(task.state));
    }
    return merge(entries, ";");
}

// Gives null without a task catalogue, so callers must check the result before they read it.
TaskItemData* definitionOf(const TaskInfo& task)
{
    TaskData* catalogue = DataCacheManager::shareManager()->getTaskData();
    return catalogue ? catalogue->getTaskDataWithID(task.id) : nullptr;
}

engine::Sprite* itemIcon(int itemId)
{
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId);
    return createSpriteByFileName(item ? item->getIcon() : "");
}

} // namespace

ActivityLayer1* ActivityLayer1::create()
{
    return engine::createWithInit<ActivityLayer1>();
}

ActivityLayer1::ActivityLayer1()
{
    // The destructor removes this same name, so the two strings must change together.
    VZLeakUtils::share()->addClass("ActivityLayer1");
}

ActivityLayer1::~ActivityLayer1()
{
    VZLeakUtils::share()->removeClass("ActivityLayer1");
}

bool ActivityLayer1::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    takeTouches(kTouchPriority);
    // Answers to the queryTime calls below arrive here, both those that lead to a redraw and those
    // that complete a calendar claim.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { queryTimeCallBack(object); }, "INT_QUERY_TIME_BACK", nullptr);
    closeOnWaitTimeOut(kUiId);
    loadLightFrames();
    // The task tab is added unconditionally and first, so m_tabs is not empty when front() is read
    // below, and the screen starts on the tasks.
    m_tabs.push_back(kTaskTab);
    m_sevenDays = daysFrom(Activity::SevenGift, 1);
    // A calendar gets a tab while it still has a day to claim: with 7 days, index 6 shows it and
    // index 7 hides it. A negative index becomes a huge size_t and hides it too.
    if (!m_sevenDays.empty() && static_cast<size_t>(save()->getSevenGiftIndex()) < m_sevenDays.size()) {
        m_tabs.push_back(kSevenDayTab);
    }
    // This text has two elements before its first day, not one; drawCalendar shows the second of
    // them as the activity period.
    m_festivalDays = daysFrom(Activity::SevenGift1, 2);
    if (!m_festivalDays.empty() && static_cast<size_t>(save()->getSevenGiftIndex1()) < m_festivalDays.size()) {
        m_tabs.push_back(kFestivalTab);
    }
    m_currentTab = m_tabs.front();
    buildFrame(kPanelSize, cccontrol_selector(ActivityLayer1::onClose), 0);
    addTabTable(engine::Size(150, 455), engine::Point(-28, 0), 0);
    AdUIManager::sharedManager()->createControlButton("Reward", this, engine::Point(650, 430), 100);
    return true;
}

// Any tab but the festival one gets the seven-day list, the task tab included. claimedOf and
// claimDateOf choose in the same way, so the three agree for a given tab. The reference points
// into this layer and lasts no longer than it does.
const std::vector<std::string>& ActivityLayer1::daysOf(int tab) const
{
    return tab == kFestivalTab ? m_festivalDays : m_sevenDays;
}

int ActivityLayer1::claimedOf(int tab) const
{
    return tab == kFestivalTab ? save()->getSevenGiftIndex1() : save()->getSevenGiftIndex();
}

std::string ActivityLayer1::claimDateOf(int tab) const
{
    return tab == kFestivalTab ? save()->getSevenGiftTime1() : save()->getSevenGiftTime();
}

const char* ActivityLayer1::tabTitle(int tab) const
{
    return tab == kSevenDayTab ? "七日登录" : (tab == kFestivalTab ? "节日登陆" : "每日任务");
}

// receiveSeventGift and onTaskReceive use these badge numbers as literals, so a change here must
// be made there too. An unknown tab falls back to the task badge, 17.
int ActivityLayer1::badgeOf(int tab) const
{
    return tab == kSevenDayTab ? 18 : (tab == kFestivalTab ? 19 : 17);
}

void ActivityLayer1::addText(engine::Node* parent, const std::string& key, float size, const engine::Color3B& colour,
                             const engine::Point& position, const engine::Point& anchor)
{
    engine::LabelTTF* text = label(localisedLines(key), size, colour);
    text->setAnchorPoint(anchor);
    text->setPosition(position);
    parent->addChild(text, 10);
}

void ActivityLayer1::drawView(const std::string& timeStr, int)
{
    // Both pointers refer to nodes that removeAllChildren is about to drop, so they are cleared
    // first. drawTasks sets them again; on a calendar tab they stay null, and code that uses them
    // must allow for that.
    m_countdown = nullptr;
    m_taskTable = nullptr;
    m_panel->removeAllChildren();
    const engine::Size panel = m_panel->getContentSize();
    engine::Sprite* back = createSpriteByFileName("newRes/ui/common/ui_common_BG01.png");
    back->setPosition(engine::Point(30 + panel.width / 2, panel.height / 2 - 30));
    m_panel->addChild(back);
    engine::Sprite* title = createSpriteByFileName("newRes/ui/daily/ui_daily_BG03.png");
    title->setPosition(engine::Point(20 + panel.width / 2, panel.height - 70));
    m_panel->addChild(title);
    m_content = engine::Node::create();
    m_content->setContentSize(kContentSize);
    m_content->setAnchorPoint(engine::Point(0.5f, 1));
    // The anchor is the middle of the top edge. In a panel of 800 by 500 the point is (430, 400),
    // so the content covers x from 112.5 to 747.5 and y from 0 to 400. Children placed above y
    // 400, such as the calendar's heading at 440, stand over its top edge.
    m_content->setPosition(engine::Point(30 + panel.width / 2, panel.height - 100));
    m_panel->addChild(m_content, 1);
    Log::sharedLog()->logInfo(3, "selectType:%d", m_currentTab);
    if (m_currentTab == kTaskTab) {
        drawTasks(timeStr);
    } else {
        drawCalendar(timeStr);
    }
}

void ActivityLayer1::drawCalendar(const std::string& timeStr)
{
    // An empty time means the server date is not known yet. The calendar is still drawn at once,
    // without a claimable day, and the query carries the tab number as its code, so the answer
    // comes back to drawView with the time filled in.
    if (timeStr.empty()) {
        InterfaceManager::queryTime(m_currentTab, "", true, this);
    }
    engine::Scale9Sprite* background = createScale9spriteByFileName("newRes/ui/common/ui_common_BG13.png");
    background->setPreferredSize(kContentSize);
    background->setPosition(engine::Point(317.5f, 200));
    m_content->addChild(background, 1);
    engine::Sprite* strip = createSpriteByFileName("newRes/ui/daily/ui_daily_PIC01.png");
    strip->setPosition(engine::Point(307.5f, 255));
    m_content->addChild(strip, 2);
    const std::vector<std::string>& days = daysOf(m_currentTab);
    const int claimed = claimedOf(m_currentTab);
    const std::string claimDate = claimDateOf(m_currentTab);
    if (m_currentTab == kSevenDayTab) {
        Log::sharedLog()->logInfo(3, "====    sevenGiftIndex....%d", claimed - 1);
    }
    // The part before the first space is the date, so two times on one day compare equal. With an
    // empty time this value is not used, because addDay tests timeKnown before it compares dates.
    const std::string today = split(timeStr, " ")[0];
    for (size_t day = 0; day < days.size() && day < kDaySlots; ++day) {
        addDay(static_cast<int>(day), days[day], claimed, today, claimDate, !timeStr.empty());
    }
    const bool festival = m_currentTab == kFestivalTab;
    addText(m_content, festival ? "活动期间内，每天登陆游戏即可领取免费豪礼！" : "每日登陆即可领取免费豪礼!", 18, kBlue,
            engine::Point(32, 440), engine::Point(0, 1));
    if (festival) {
        engine::Sprite* clock = createSpriteByFileName("newRes/ui/campaign/ui_ campaign_PIC21.png");
        clock->setPosition(engine::Point(160, 18));
        m_content->addChild(clock, 10);
        // The stored day list starts after the period, so the text is read again here to get
        // element 1.
        const std::vector<std::string> elements = ActivityText::elements(Activity::SevenGift1);
        engine::LabelTTF* period = label(tr("活动时间") + (elements.size() > 1 ? elements[1] : ""), 22, kGrey);
        period->setAnchorPoint(engine::Point(0, 0.5f));
        period->setPosition(engine::Point(170, 20));
        m_content->addChild(period, 10);
    }
}

void ActivityLayer1::addDay(int day, const std::string& entry, int claimed, const std::string& today,
                            const std::string& claimDate, bool timeKnown)
{
    const float x = kDayX[day];
    // With two days claimed and the time known, days 0 and 1 are drawn as done, day 2 as the big
    // button and day 3 onwards as numbered boxes. Without the time, day 2 is a numbered box too
    // and cannot be pressed, since the date decides whether it may be claimed.
    if (day == claimed && timeKnown) {
        addBigDay(day, entry, today != claimDate);
        return;
    }
    engine::ControlButton* button = createPictureButton("newRes/ui/daily/ui_daily_BG06.png", "", "", engine::Size(62, 81));
    button->setAnchorPoint(engine::Point(0.5f, 0));
    button->setPosition(engine::Point(x, 285));
    button->setTag(day);
    m_content->addChild(button, 10);
    const std::vector<std::string> reward = split(entry, ",");
    // An entry is "id,count", and a missing count reads as 0. The small box prints amounts above
    // 1, while the big button prints the amount whatever it is.
    const int amount = reward.size() > 1 ? std::atoi(reward[1].c_str()) : 0;
    engine::Sprite* icon = itemIcon(std::atoi(reward[0].c_str()));
    icon->setScale(0.8f);
    icon->setPosition(engine::Point(31, 40.5f + 6));
    button->addChild(icon, 2);
    if (amount > 1) {
        engine::LabelTTF* count = label(std::to_string(amount), 20, engine::Color3B(255, 255, 255));
        count->enableStroke(engine::Color3B(0, 0, 0), 1);
        count->setPosition(engine::Point(31, 30));
        button->addChild(count, 100);
    }
    if (day < claimed) {
        engine::Sprite* done = createSpriteByFileName(day == 0 ? "newRes/ui/daily/ui_daily_PIC02.png"
                                                               : "newRes/ui/daily/ui_daily_PIC03.png");
        done->setAnchorPoint(engine::Point(1, 0.5f));
        done->setPosition(engine::Point(x + 14, 255));
        m_content->addChild(done, 5);
        engine::Sprite* check = createSpriteByFileName("newRes/ui/daily/ui_daily_PIC04.png");
        check->setAnchorPoint(engine::Point(0.5f, 0));
        check->setPosition(engine::Point(x, 265));
        m_content->addChild(check, 5);
        // A claimed day leaves before an action is attached, so pressing it does nothing here.
        return;
    }
    if (timeKnown) {
        // The tag now names the day that tomorrow brings, not the day of this box. With two days
        // claimed, a claim made today leaves index 2 for tomorrow; if the last claim was on an
        // earlier date, index 2 is still due today and tomorrow's is 3. onShowNextReceive
        // announces the reward at this index.
        button->setTag(claimDate.empty() || claimDate == today ? claimed : claimed + 1);
        button->addTargetWithActionForControlEvents(this, cccontrol_selector(ActivityLayer1::onShowNextReceive),
                                                    engine::ControlEventTouchUpInside);
    }
    engine::LabelTTF* number = label(std::to_string(day + 1), 20, engine::Color3B(155, 155, 155));
    number->setAnchorPoint(engine::Point(0.5f, 0));
    number->setPosition(engine::Point(x, 265));
    m_content->addChild(number, 10);
}

// The day to claim: today's (claimable) or, when today's claim is made, tomorrow's.
engine::Node* ActivityLayer1::addBigDay(int day, const std::string& entry, bool claimable)
{
    engine::ControlButton* button = createPictureButton(
        claimable ? "newRes/ui/daily/ui_daily_BG05.png" : "newRes/ui/daily/ui_daily_BG04.png", "", "",
        engine::Size(118, 197));
    button->setAnchorPoint(engine::Point(0.5f, 1));
    button->setPosition(engine::Point(kDayX[day], 245));
    // Both handlers read this index: onReceive sends it along with the time query, and
    // onShowNextReceive looks up the reward to announce.
    button->setTag(day);
    button->addTargetWithActionForControlEvents(
        this, claimable ? cccontrol_selector(ActivityLayer1::onReceive) : cccontrol_selector(ActivityLayer1::onShowNextReceive),
        engine::ControlEventTouchUpInside);
    m_content->addChild(button, 10);
    // Half of the 118 by 197 button, in the button's own coordinates. The amount lands at y 66.5
    // and the hint at 150.5 when the day is claimable, or at 144.5 when it is not.
    const engine::Point centre(59, 98.5f);
    const std::vector<std::string> reward = split(entry, ",");
    engine::Sprite* icon = itemIcon(std::atoi(reward[0].c_str()));
    icon->setPosition(centre);
    button->addChild(icon, 2);
    const int amount = reward.size() > 1 ? std::atoi(reward[1].c_str()) : 0;
    engine::LabelTTF* count = label(std::to_string(amount), 20, engine::Color3B(255, 255, 255));
    count->enableStroke(engine::Color3B(0, 0, 0), 1);
    count->setPosition(centre - engine::Point(0, 32));
    button->addChild(count, 100);
    engine::LabelTTF* hint = label(tr(claimable ? "点击领取" : "明天领取"), 20,
                                   claimable ? kGreen : engine::Color3B(255, 36, 36));
    hint->setPosition(centre + engine::Point(0, claimable ? 52 : 46));
    button->addChild(hint, 100);
    engine::LabelTTF* name = label(tr(kDayNames[day]), 26, kGreen);
    name->setPosition(engine::Point(59, 30));
    button->addChild(name, 100);
    return button;
}

void ActivityLayer1::drawTasks(const std::string& timeStr)
{
    // The flag limits the question to one per layer. onTaskReceive redraws with an empty time, and
    // without the flag each such redraw would send another query whose answer redraws the list
    // again. The rows themselves do not depend on the time.
    if (timeStr.empty() && !m_taskTimeAsked) {
        m_taskTimeAsked = true;
        InterfaceManager::queryTime(kTaskTab, "", true, this);
    }
    m_taskTable = VZTableView::create();
    m_taskTable->setViewSize(engine::Size(600, 400));
    m_taskTable->setPosition(engine::Point(20, 5));
    m_taskTable->setType(kTableViewVertical);
    m_taskTable->setTag(kTaskTableTag);
    // Source and delegate are set before reloadData, which needs this layer's row count, sizes and
    // nodes to fill the table.
    m_taskTable->setDataSource(this);
    m_taskTable->setDelegate(this);
    m_content->addChild(m_taskTable, 2);
    m_taskTable->reloadData(true, false);
    engine::Sprite* clock = createSpriteByFileName("newRes/ui/campaign/ui_ campaign_PIC22.png");
    clock->setAnchorPoint(engine::Point(0, 0.5f));
    clock->setPosition(engine::Point(35, 430));
    m_content->addChild(clock, 100);
    m_countdown = engine::LabelTTF::create("00:00", "Arial", 24);
    m_countdown->setColor(kGrey);
    m_countdown->setAnchorPoint(engine::Point(0, 0.5f));
    m_countdown->setPosition(engine::Point(35 + clock->getContentSize().width + 45, 430));
    m_content->addChild(m_countdown, 100);
}

// One layer feeds both the tab list and the task list, so each table callback first asks which
// table is calling. Task rows follow the saved list one to one: row 2 is the task at index 2,
// which the claim button's tag relies on.
int ActivityLayer1::numOfCellItem(VZTableView* table)
{
    if (isTabTable(table)) {
        return static_cast<int>(m_tabs.size());
    }
    return static_cast<int>(save()->parserTaskInfo().size());
}

engine::Size ActivityLayer1::sizeOfCellItem(VZTableView* table)
{
    // createTaskRow builds its cell with the same 600 by 90, so the two sizes must change
    // together.
    return isTabTable(table) ? kTabCellSize : engine::Size(600, 90);
}

engine::Node* ActivityLayer1::nodeOfCellItemAtIndex(VZTableView* table, engine::Node*, int index)
{
    return isTabTable(table) ? tabCellAt(index) : createTaskRow(index);
}

// Touching a task row has no effect of its own; the claim button inside the row carries the
// action.
void ActivityLayer1::touchItemAtIndex(VZTableView*, engine::Node*, int)
{
}

engine::Node* ActivityLayer1::createTaskRow(int index)
{
    engine::Node* row = listCell(engine::Size(600, 90));
    engine::Sprite* background = createSpriteByFileName("newRes/ui/daily/ui_daily_BG01.png");
    background->setPosition(engine::Point(300, 45));
    row->addChild(background);
    const std::vector<TaskInfo> tasks = save()->parserTaskInfo();
    TaskItemData* definition = definitionOf(tasks[static_cast<size_t>(index)]);
    // A task without a definition still gets a row, with just the background. Leaving it out would
    // shift the later rows away from their indices in the saved list.
    if (!definition) {
        Log::sharedLog()->logInfo(3, "ActivityLayer1: task %s is not in the catalogue", tasks[static_cast<size_t>(index)].id.c_str());
        return row;
    }
    engine::Sprite* frame = createSpriteByFileName("UI_kuang_01.png");
    setScaleWithSize(frame, engine::Size(74, 74), false);
    frame->setAnchorPoint(engine::Point(0, 0.5f));
    frame->setPosition(engine::Point(15, 45));
    row->addChild(frame, 1);
    engine::Sprite* icon = createSpriteByFileName(definition->getIcon() + ".png");
    icon->setScale(0.85f);
    icon->setPosition(engine::Point(52, 45));
    row->addChild(icon, 2);
    engine::LabelTTF* name = label(tr(definition->getName()), 20, kBlue);
    name->setAnchorPoint(engine::Point(0, 0.5f));
    name->setPosition(engine::Point(90, 60));
    row->addChild(name, 2);
    engine::LabelTTF* description =
        engine::LabelTTF::create(fillText(tr(definition->getTaskMsg()), {std::to_string(definition->getAmount())}),
                                 "Arial", 13, engine::Size(390, 0), engine::TextHAlign::Left);
    description->setColor(kGrey);
    description->setAnchorPoint(engine::Point(0, 0));
    description->setPosition(engine::Point(90, 13));
    row->addChild(description, 2);
    addTaskReward(row, definition->getType(), definition->getQuantity());
    const TaskInfo& task = tasks[static_cast<size_t>(index)];
    addTaskProgress(row, index, task.progress, definition->getAmount(), task.state);
    return row;
}

void ActivityLayer1::addTaskReward(engine::Node* row, int itemId, int amount)
{
    engine::Node* holder = engine::Node::create();
    holder->setContentSize(engine::Size(100, 30));
    holder->setAnchorPoint(engine::Point(0, 0.5f));
    holder->setPosition(engine::Point(340, 60));
    row->addChild(holder, 2);
    engine::LabelTTF* title = label(tr("奖励"), 20, kBlue);
    title->setAnchorPoint(engine::Point(0, 0.5f));
    title->setPosition(engine::Point(0, 15));
    holder->addChild(title);
    engine::Sprite* icon = itemIcon(itemId);
    const float width = icon->getContentSize().width;
    // Brings the icon to a width of 40 whatever its picture: one 80 wide gets a scale of 0.5. A
    // picture without width keeps scale 1 instead of dividing by zero. The amount below is placed
    // 40 past the icon's left edge to match.
    icon->setScale(width > 0 ? 40 / width : 1);
    icon->setAnchorPoint(engine::Point(0, 0.5f));
    icon->setPosition(engine::Point(title->getContentSize().width, 15));
    holder->addChild(icon);
    engine::LabelTTF* count = label(std::to_string(amount), 30, engine::Color3B(233, 150, 20));
    count->setAnchorPoint(engine::Point(0, 0.5f));
    count->setPosition(engine::Point(title->getContentSize().width + 40, 15));
    holder->addChild(count);
}

void ActivityLayer1::addTaskProgress(engine::Node* row, int index, int progress, int target, int state)
{
    const engine::Point place(600 - 63, 45);
    // Progress is tested before the state, so a task below its target shows the bar even if it is
    // marked as claimed. A task that has reached its target shows either the claimed mark or the
    // claim button.
    if (progress < target) {
        engine::Sprite* bar = createSpriteByFileName("newRes/ui/daily/ui_daily_BAR01.png");
        bar->setPosition(place);
        row->addChild(bar, 2);
        engine::ProgressTimer* filled = engine::ProgressTimer::create(createSpriteByFileName("daily/ui_daily_BAR02.png"));
        filled->setType(engine::ProgressTimer::Type::BAR);
        filled->setMidpoint(engine::Point(0, 0.5f));
        // Together with the midpoint on the left edge, a change rate of (1, 0) makes the bar grow
        // from left to right at full height.
        filled->setBarChangeRate(engine::Point(1, 0));
        // With progress 3 of 5 the bar is 60 percent full; the float constant keeps the division
        // from being cut to a whole number.
        filled->setPercentage(target > 0 ? progress * 100.0f / target : 0);
        filled->setPosition(place);
        row->addChild(filled, 3);
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", progress, target);
        engine::LabelTTF* count = label(text, 18, engine::Color3B(61, 203, 29));
        count->setPosition(place);
        row->addChild(count, 4);
        return;
    }
    if (state == kClaimedTaskState) {
        engine::Sprite* done = createSpriteByFileName("newRes/ui/daily/ui_daily_BG02.png");
        done->setScale(1.2f);
        done->setPosition(place);
        row->addChild(done, 2);
        engine::LabelTTF* text = label(tr("已领取"), 20, engine::Color3B(0, 217, 80));
        text->setPosition(place);
        row->addChild(text, 3);
        return;
    }
    engine::ControlButton* claim = createPictureButton("newRes/ui/common/ui_common_BTN07.png",
                                                       "newRes/ui/common/ui_common_BTN08.png",
                                                       "newRes/ui/common/ui_common_BTN07.png", engine::Size(97, 56));
    claim->setPosition(place);
    // onTaskReceive finds the task by this index in a freshly parsed list, so the order of the
    // saved tasks must not change while the row is shown.
    claim->setTag(index);
    claim->setClickSound("click.mp3");
    claim->addTargetWithActionForControlEvents(this, cccontrol_selector(ActivityLayer1::onTaskReceive),
                                               engine::ControlEventTouchUpInside);
    addCaption(claim, tr("领取奖励"), 20, engine::Color3B(188, 255, 151), 1);
    row->addChild(claim, 3);
}

void ActivityLayer1::onReceive(engine::Ref* sender, engine::ControlEvent)
{
    char day[16];
    std::snprintf(day, sizeof day, "%d", static_cast<engine::Node*>(sender)->getTag());
    // Nothing is granted on the press itself. The day travels with the query and is read back as
    // dataStr, and the code, -801 for the festival or -501 for the seven days, makes
    // queryTimeCallBack claim instead of redraw. The claim is thus dated by the answer, not by the
    // device's clock.
    InterfaceManager::queryTime(m_currentTab == kFestivalTab ? -801 : -501, day, true, this);
}

// A claim counts only on a known server date that differs from the last claim's, for the day due.
void ActivityLayer1::receiveSeventGift(const std::string& timeStr, const std::string& dataStr)
{
    const bool festival = m_currentTab == kFestivalTab;
    const int claimed = claimedOf(m_currentTab);
    const std::string claimDate = claimDateOf(m_currentTab);
    const std::string today = split(timeStr, " ")[0];
    const std::vector<std::string>& days = daysOf(m_currentTab);
    // After two quick presses, the second answer finds the date that the first claim stored and
    // ends here without a second grant. The redraw passes an empty time, so the calendar asks for
    // the date anew.
    if (today.empty() || today == claimDate) {
        drawView("", -2);
        return;
    }
    // The day sent with the press must still be the one due: "2" is accepted while two days are
    // claimed and dropped once the count is 3. The sign is tested before the cast, which would
    // turn a negative count into a huge index.
    if (std::atoi(dataStr.c_str()) != claimed || claimed < 0 || static_cast<size_t>(claimed) >= days.size()) {
        return;
    }
    // The claim before the grant: the grant announces itself, so it is the last write.
    const bool kept = SaveTransaction::run([&] {
        // claimed was read before the transaction, so it still indexes the day being paid after
        // storeClaim has raised the stored count: with claimed 2, the count becomes 3 and days[2]
        // is granted. If the claim cannot be stored, && skips the grant.
        return storeClaim(festival, claimed + 1, today) &&
               awardItem(days[static_cast<size_t>(claimed)], ",", true);
    });
    if (!kept) {
        claimFailed();
        return;
    }
    RedPointManager::shareManager()->setRedPointStatus(festival ? 19 : 18, kSeenBadge);
    updateRedPointStatus();
    // The empty time sends a new query. Its answer shows the next day as tomorrow's, because the
    // stored claim date now equals today; after the last day no big button is left.
    scheduleOnce([this](float) { drawView("", -2); }, "redraw", 0.1f);
}


void ActivityLayer1::queryTimeCallBack(engine::Ref* dictionary)
{
    auto* payload = dynamic_cast<engine::Dictionary*>(dictionary);
    auto* action = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("action")) : nullptr;
    // A missing payload, or one without an integer action, is ignored; the casts give null for
    // both.
    if (!action) {
        return;
    }
    const int code = action->getValue();
    const std::string timeStr = payload->valueForKey("timeStr")->getString();
    if (code == kTaskTab || code == kSevenDayTab || code == kFestivalTab) {
        Log::sharedLog()->logInfo(3, "=====action: %d     notification->ActivityLayer1     fun->drawView", code);
        // This draws the tab that is current now, which may differ from the one that asked. The
        // time applies to each tab alike, so a late answer is still usable.
        drawView(timeStr, -2);
        if (code == kTaskTab) {
            updateRedPointStatus();
        }
    } else if ((code == -501 && m_currentTab == kSevenDayTab) || (code == -801 && m_currentTab == kFestivalTab)) {
        // A claim answer counts while its own calendar is the current tab. receiveSeventGift picks
        // the calendar from m_currentTab, so without this match a late festival answer could claim
        // a seven-day reward.
        Log::sharedLog()->logInfo(3, "=====action: %d     notification->ActivityLayer1     fun->receiveSeventGift", code);
        receiveSeventGift(timeStr, payload->valueForKey("dataStr")->getString());
    }
}

void ActivityLayer1::onShowNextReceive(engine::Ref* sender, engine::ControlEvent)
{
    const std::vector<std::string>& days = daysOf(m_currentTab);
    // The tag is the index of the day to announce, which addDay may have set to a day other than
    // the one pressed.
    const int day = static_cast<engine::Node*>(sender)->getTag();
    if (day < 0 || static_cast<size_t>(day) >= days.size()) {
        return;
    }
    const std::vector<std::string> reward = split(days[static_cast<size_t>(day)], ",");
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(std::atoi(reward[0].c_str()));
    // An entry "12,5" reads as the item's name followed by "*5"; an item missing from the data
    // leaves just "*5".
    const std::string what = (item ? tr(item->getName()) : "") + "*" + std::to_string(reward.size() > 1 ? std::atoi(reward[1].c_str()) : 0);
    Toast::sharedToast()->showSystemRemind(fillText(tr("明日可领取"), {what}));
}

void ActivityLayer1::onTaskReceive(engine::Ref* sender, engine::ControlEvent)
{
    std::vector<TaskInfo> tasks = save()->parserTaskInfo();
    const int row = static_cast<engine::Node*>(sender)->getTag();
    if (row < 0 || static_cast<size_t>(row) >= tasks.size()) {
        return;
    }
    TaskInfo& task = tasks[static_cast<size_t>(row)];
    TaskItemData* definition = definitionOf(task);
    // The conditions that showed the button are tested again on the saved data, so a press on a
    // task that has since been claimed, or is short of its target, grants nothing.
    if (!definition || task.state == kClaimedTaskState || task.progress < definition->getAmount()) {
        return;
    }
    task.state = kClaimedTaskState;
    // The last task counts claims of the others. With 5 tasks, claiming row 1 moves it from 2 to
    // 3, and it stops at 4, the number of other tasks. Claiming the last task itself leaves its
    // progress alone.
    if (static_cast<size_t>(row) + 1 < tasks.size()) {
        TaskInfo& last = tasks.back();
        last.progress = std::min(last.progress + 1, static_cast<int>(tasks.size()) - 1);
    }
    // saveTaskData takes no argument, so the new text must be in the user data before the
    // transaction starts.
    save()->setTaskData(taskText(tasks));
    if (!SaveTransaction::run([definition] { return save()->saveTaskData() && awardItem(definition, true); })) {
        claimFailed();
    }
    // This runs whether or not the claim was kept, so the badge and the list are brought in line
    // with what the user data holds in either case.
    RedPointManager::shareManager()->checkRedPointStatus(17);
    updateRedPointStatus();
    drawView("", -2);
}

void ActivityLayer1::updateStatus()
{
    RedPointManager* badges = RedPointManager::shareManager();
    // A known previous tab has its badge's present value written back. For any other value badgeOf
    // falls back to 17, and that badge is set to 1.
    const bool known = m_previousTab == kTaskTab || m_previousTab == kSevenDayTab || m_previousTab == kFestivalTab;
    const int badge = badgeOf(m_previousTab);
    badges->setRedPointStatus(badge, known ? badges->getRedPointStatus(badge) : 1);
    m_previousTab = m_currentTab;
}

void ActivityLayer1::onClose(engine::Ref*, engine::ControlEvent)
{
    // Each calendar that init gave a tab sends its own code on closing, with no receiver;
    // queryTimeCallBack has no branch for -504 or -800. The screen is removed after the loop,
    // because the loop reads m_tabs, which belongs to it.
    for (int tab : m_tabs) {
        if (tab == kSevenDayTab) {
            InterfaceManager::queryTime(-504, "", false, nullptr);
        } else if (tab == kFestivalTab) {
            InterfaceManager::queryTime(-800, "", false, nullptr);
        }
    }
    UIManager::shareManager()->removeUIByID(kUiId);
}
