/*
 * Computes and stores the state of each badge and tells listeners about it. checkRedPointStatus
 * picks a rule for the badge, the rule reads activity texts and the save, and the result goes
 * through setRedPointStatus. Answers about time arrive separately through queryData and
 * betweenTimeBack. The latter only records whether a window is open, so a festival or exchange
 * badge reflects the answer at its next check.
 */
#include "game/data/hub/RedPointManager.h"

#include "engine/base/Integer.h"
#include "engine/base/Selectors.h"
#include "engine/core/NotificationCenter.h"
#include "engine/storage/UserDefault.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BetweenTimesAnswer.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/TaskData.h"
#include "game/data/tables/TaskItemData.h"
#include "game/data/hub/UserData.h"

#include <cstdlib>

namespace {

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

std::string badgeKey(int id)
{
    return "redPoint_" + std::to_string(id);
}

DataManager* hub()
{
    return DataManager::shareDataManager();
}

UserData* save()
{
    return hub()->getUserData();
}

// The date of a host time answer: its text up to the first blank.
std::string dateOf(const std::string& timeText)
{
    // Without a blank, find returns npos and the whole text is taken as the date.
    return timeText.substr(0, timeText.find(' '));
}

} // namespace

RedPointManager* RedPointManager::shareManager()
{
    // The instance is created at the first call, which is also when it starts listening for window
    // answers. An answer posted before that call does not reach it.
    static RedPointManager* manager = new RedPointManager();
    return manager;
}

RedPointManager::RedPointManager()
{
    VZLeakUtils::share()->addClass("RedPointManager");
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(RedPointManager::betweenTimeBack), "INT_BETWEEN_TIMES_BACK", nullptr);
}

RedPointManager::~RedPointManager()
{
    VZLeakUtils::share()->removeClass("RedPointManager");
}

// The value is stored and flushed before the notification, so a listener that reads the badge back
// gets the new state. The notification goes out even when the state did not change.
void RedPointManager::setRedPointStatus(int id, int state)
{
    settings()->setIntegerForKey(badgeKey(id).c_str(), state);
    settings()->flush();
    engine::NotificationCenter::getInstance()->postNotification("EVENT_RED_POINT",
                                                                engine::Integer::create(id));
}

int RedPointManager::getRedPointStatus(int id)
{
    return settings()->getIntegerForKey(badgeKey(id).c_str(), 1);
}

// Only state 2 counts as on. States 3 and 1 together give 1, so a seen activity does not light a
// button that groups several badges.
int RedPointManager::getRedPointStatus(const std::vector<int>& ids)
{
    for (int id : ids) {
        if (getRedPointStatus(id) == 2) {
            return 2;
        }
    }
    return 1;
}

int RedPointManager::getRedPointStatus(const std::string& idsText)
{
    std::vector<int> ids;
    for (const std::string& piece : split(idsText, ",")) {
        if (!piece.empty()) {
            // Text that is not a number becomes id 0 here, as atoi reports no error.
            ids.push_back(std::atoi(piece.c_str()));
        }
    }
    return getRedPointStatus(ids);
}

void RedPointManager::checkRedPointStatus(int id)
{
    switch (id) {
    case 6:
        setRedPointStatus(6, versionState(split(hub()->getChristmasData(), ";"), "JRLB"));
        break;
    case 7:
        setRedPointStatus(7, discountPackState());
        break;
    case 8:
        setRedPointStatus(8, festivalGiftState());
        break;
    case 9:
        setRedPointStatus(9, convertState());
        break;
    case 17:
        setRedPointStatus(17, taskState());
        break;
    default:
        break;
    }
}

// 1 without the activity, 2 for a version not yet seen, 3 for the seen one.
int RedPointManager::versionState(const std::vector<std::string>& fields, const char* seenKey)
{
    // A missing activity shows up as one empty field, the form in which an empty text is expected
    // from split.
    if (fields.size() == 1 && fields[0].empty()) {
        return 1;
    }
    // The first field is the version. If it is 12 and the stored value is 11, the result is 2;
    // once 12 is stored under the key, it is 3. This method only reads the key.
    return std::atoi(fields[0].c_str()) != settings()->getIntegerForKey(seenKey, 0) ? 2 : 3;
}

int RedPointManager::discountPackState()
{
    const std::vector<std::string> fields = split(hub()->getActivityData2(), ";");
    const int state = versionState(fields, "THLB");
    // Elements 4 onward are the rewards; a reached total not yet claimed lights the badge.
    bool hasReward = false;
    for (size_t i = 4; i < fields.size(); ++i) {
        hasReward = hasReward || !fields[i].empty();
    }
    // The order of the tests matters: hasReward implies at least five fields, so fields[2] exists
    // when it is read. With a threshold of 100, a total of 120 and nothing received, the badge
    // lights even if this version was already seen.
    if (state != 1 && hasReward && save()->getRechareTotal1() >= std::atoi(fields[2].c_str()) &&
        save()->getIsReceiveGift1() <= 0) {
        return 2;
    }
    return state;
}

int RedPointManager::festivalGiftState()
{
    const int state = versionState(split(hub()->getFestivalGiftData(), ";"), "MFLQ");
    // A version already seen lights again while the window is open and the gift has not been
    // taken. An unseen version is 2 already and needs no further test.
    if (state == 3 && m_festivalWindow == 1 && save()->getIsFestivalGift() == 0) {
        return 2;
    }
    return state;
}

int RedPointManager::convertState()
{
    const std::vector<std::string> fields = split(hub()->getConvertData(), ";");
    const int state = versionState(fields, "HDDH");
    // Offers are examined only for a version already seen, and they sit in the fifth field, so a
    // shorter text keeps the plain version state.
    if (state != 3 || fields.size() < 5) {
        return state;
    }
    for (const std::string& offer : split(fields[4], "|")) {
        if (m_convertWindow == 1 && isConvertPossible(offer)) {
            return 2;
        }
    }
    return state;
}

// An offer "id,item,count,...=type,id,field,limit" the player can pay for and still exchange.
bool RedPointManager::isConvertPossible(const std::string& offer)
{
    const std::vector<std::string> parts = split(offer, "=");
    const std::vector<std::string> cost = split(parts[0], ",");
    // Costs are pairs of item and count after the offer id. In "7,1,50,203,3=2,15,0,4" the player
    // needs 50 of item 1 and 3 of item 203. A last item without a count is not tested.
    for (size_t i = 1; i + 1 < cost.size(); i += 2) {
        const int itemId = std::atoi(cost[i].c_str());
        // Ids 1 and 2 are read from the save's own numbers, other ids are counted in the backpack.
        const int held = itemId == 1 || itemId == 2 ? save()->getVirNumberInt(itemId)
                                                    : hub()->getBackPackItemNum(itemId);
        if (held < std::atoi(cost[i + 1].c_str())) {
            return false;
        }
    }
    const std::vector<std::string> reward = split(parts.size() > 1 ? parts[1] : "", ",");
    if (reward.size() < 4) {
        Log::sharedLog()->logInfo(3, "RedPointManager: exchange offer \"%s\" has no limit", offer.c_str());
        return false;
    }
    // Reward type 2 is a hero, and one already owned rules the offer out. Passing the id through
    // atoi and back gives a plain number, so "015" is looked up as "15".
    if (std::atoi(reward[0].c_str()) == 2) {
        RoleData* role = save()->getRoleDataByID(std::to_string(std::atoi(reward[1].c_str())));
        if (role && role->getISOwen()) {
            return false;
        }
    }
    // The limit is compared with the exchanges counted under the offer id: with limit 4, three
    // exchanges leave one and return true, while four return false.
    return std::atoi(reward[3].c_str()) - save()->getConvertCount(std::atoi(cost[0].c_str())) > 0;
}

int RedPointManager::taskState()
{
    TaskData* tasks = TaskData::create();
    for (const TaskInfo& task : save()->parserTaskInfo()) {
        TaskItemData* record = tasks->getTaskDataWithID(task.id);
        // Reaching the amount exactly is enough, so progress 5 of 5 lights the badge. Tasks in
        // state 1 and tasks without a catalogue record are passed over.
        if (task.state != 1 && record && task.progress >= record->getAmount()) {
            return 2;
        }
    }
    return 1;
}

// This only turns badges on: a date that matches the saved one leaves the stored state as it was.
// An empty answer changes nothing.
void RedPointManager::queryData(int action, const std::string& timeText)
{
    if (timeText.empty()) {
        return;
    }
    const std::string date = dateOf(timeText);
    if (action == -504 || action == -503) {
        const std::string saved = save()->getSevenGiftTime();
        if (saved.empty() || saved != date) {
            setRedPointStatus(18, 2);
        }
    } else if (action == -500) {
        const int index = save()->getSevenGiftIndex();
        // The index has to be one of the seven positions 0 to 6, so at 7 the badge is not lit
        // whatever the date.
        if (index >= 0 && index <= 6 && date != save()->getSevenGiftTime()) {
            setRedPointStatus(18, 2);
        }
    } else if (action == -800) {
        const int index = save()->getSevenGiftIndex1();
        if (index >= 0 && index <= 6 && date != save()->getSevenGiftTime1()) {
            setRedPointStatus(19, 2);
        }
    }
}

void RedPointManager::clearRedPointForNewVersion()
{
    // Each id is set separately, so this causes seven flushes and seven notifications.
    for (const std::string& id : split("4,11,12,13,14,24,27", ",")) {
        setRedPointStatus(std::atoi(id.c_str()), 2);
    }
}

void RedPointManager::betweenTimeBack(engine::Ref* dictionary)
{
    BetweenTimesAnswer answer;
    if (!BetweenTimesAnswer::read(dictionary, answer)) {
        return;
    }
    const int code = answer.action;
    const char* fun = code == -601 ? "receiveFestivalGift" : "drawView";
    // The notification also carries answers to other requests, so only these three codes are
    // accepted. Code -1100 sets the exchange window, while -600 and -601 both set the festival
    // window.
    if (code != -600 && code != -1100 && code != -601) {
        return;
    }
    Log::sharedLog()->logInfo(3, "=====action: %d     notification->RedPointManager     fun->%s", code, fun);
    (code == -1100 ? m_convertWindow : m_festivalWindow) = answer.between;
}
