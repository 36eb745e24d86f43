/*
 * Turns the remote setting into one settled status. connectOskraGift stores a fetched text and
 * hands it to checkOskraGift, which reads the header into m_status and asks the host about window
 * 1 while rewards are left. The answer arrives in onOskriGiftBetweenTimesCallBack, which settles
 * or schedules the window 2 question. m_status holds both the header texts and the status number,
 * and listeners read it through the object posted with the notification. The static functions
 * interpret the setting and the claimed index for the screens as well.
 */
#include "game/shop/offers/OskraGiftConnect.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"

#include <algorithm>

namespace {

const char* const kSetting = "oskraGift2";
// Fields are separated by ";": field 0 is not read here, fields 1 to 5 are the header texts in the
// order of kHeaderKeys, and rewards start at field 6. Seven fields therefore means a full header
// plus one reward field.
const size_t kHeaderFields = 7;
const size_t kFirstRewardField = 6;
const float kDate2Delay = 0.1f;
const char* const kHeaderKeys[] = {"date1", "date1_start", "date1_end", "date2_start", "date2_end"};

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

std::string setting()
{
    return DataManager::shareDataManager()->getOskraGiftData();
}

engine::Scheduler* scheduler()
{
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

// The two action codes must differ, because the answer handler tells the windows apart by them
// alone.
OskraGiftConnect::OskraGiftConnect(bool showWaiting, int action1, int action2)
    : m_status(engine::Dictionary::create())
    , m_showWaiting(showWaiting)
    , m_action1(action1)
    , m_action2(action2)
{
    VZLeakUtils::share()->addClass("OskraGiftConnect");
    // create() returns an autoreleased dictionary, so it is retained here and released in the
    // destructor.
    m_status->retain();
}

OskraGiftConnect::~OskraGiftConnect()
{
    cancel();
    m_status->release();
    VZLeakUtils::share()->removeClass("OskraGiftConnect");
}

// Starting from 3 tries, two empty answers return -1 and the third ends with an error notification
// and 0. A return of 1 says only that a text was found; its header may still have been rejected by
// checkOskraGift, which reports that through the status.
int OskraGiftConnect::connectOskraGift(float)
{
    --m_triesLeft;
    const std::string text = InterfaceManager::getOnlineConfig(kSetting, "", true);
    if (!text.empty()) {
        DataManager::shareDataManager()->setOskraGiftData(text);
        save()->resetOskraGiftData();
        Log::sharedLog()->logInfo(3, "Oskra gift online data [%s]", text.c_str());
        checkOskraGift();
        return 1;
    }
    if (m_triesLeft < 1) {
        finish(kStatusError, "Oskra gift online data [finish] --- error");
        return 0;
    }
    Log::sharedLog()->logInfo(3, "Oskra gift online data [failed] --- retry");
    return -1;
}

int OskraGiftConnect::checkOskraGift()
{
    save()->resetOskraGiftData();
    // Clearing also drops the old status, so the error value is put back at once and stands until
    // the header has been read.
    m_status->removeAllObjects();
    setStatus(kStatusError);
    const int read = readOskraGiftHeader(setting(), m_status);
    if (read < 0) {
        finish(kStatusError, "Oskra gift online data [header error] .");
        return read;
    }
    const int count = static_cast<int>(readOskraGiftData(setting()).size());
    const int claimed = save()->getOskraGiftIndex();
    // The last reward has index count - 1. With 28 rewards, a claimed index of 26 still asks for
    // window 1, while 27 settles as over without asking the host.
    if (claimed < count - 1) {
        setStatus(kStatusQuerying);
        Log::sharedLog()->logInfo(3, "Oskra gift online data query date1 [%s,%s,%d,%s].", header("date1_start").c_str(),
            header("date1_end").c_str(), m_action1, m_showWaiting ? "show waiting" : "hide waiting");
        InterfaceManager::isBetweenTimes(header("date1_start"), header("date1_end"), m_action1, m_showWaiting, this);
        return 0;
    }
    setStatus(kStatusOver);
    engine::NotificationCenter::getInstance()->postNotification("OSKRA_GIFT_CONECT_FINISH", this);
    Log::sharedLog()->logInfo(3, "Oskra gift online data [date1 full](index:%d,max:%d) .", claimed, count);
    return 4;
}

// Window 1 settles on an error or a hit; any other result leaves the status at querying and leads
// to window 2. Answers with an action code that is neither of the two are ignored.
void OskraGiftConnect::onOskriGiftBetweenTimesCallBack(int result, int action)
{
    if (action == m_action1) {
        if (result == -1) {
            finish(kStatusError, "Oskra gift online data query date1 [error].");
        } else if (result == 1) {
            finish(kStatusDate1, "Oskra gift online data query date1 [ok].");
        } else {
            Log::sharedLog()->logInfo(3, "Oskra gift online data query date1 [pass].");
            // Interval 0 and repeat 0 make this a single call after the delay.
            scheduler()->scheduleSelector(schedule_selector(OskraGiftConnect::queryOskraGiftDate2), this, 0, 0,
                                          kDate2Delay, false);
        }
    } else if (action == m_action2) {
        if (result == -1) {
            finish(kStatusError, "Oskra gift online data query date2 [error].");
        } else if (result != 1) {
            finish(kStatusOver, "Oskra gift online data query date2 [pass-2].");
        } else if (getMakeUpList(readOskraGiftData(setting()), save()->getOskraGiftIndex()).empty()) {
            finish(kStatusOver, "Oskra gift online data query date2 [pass-1].");
        } else {
            finish(kStatusDate2, "Oskra gift online data query date2 [ok].");
        }
    }
}

void OskraGiftConnect::queryOskraGiftDate2(float)
{
    // Removes the timer entry first, so a question is not asked twice.
    cancel();
    if (!m_status->objectForKey("date2_start") || !m_status->objectForKey("date2_end")) {
        return;
    }
    Log::sharedLog()->logInfo(3, "Oskra gift online data query date2 [%s,%s,%d,%s].", header("date2_start").c_str(),
        header("date2_end").c_str(), m_action2, m_showWaiting ? "show waiting" : "hide waiting");
    InterfaceManager::isBetweenTimes(header("date2_start"), header("date2_end"), m_action2, m_showWaiting, this);
}

void OskraGiftConnect::cancel()
{
    scheduler()->unscheduleSelector(schedule_selector(OskraGiftConnect::queryOskraGiftDate2), this);
}

int OskraGiftConnect::getStatus() const
{
    auto* status = dynamic_cast<engine::Integer*>(m_status->objectForKey("status"));
    return status ? status->getValue() : kStatusError;
}

void OskraGiftConnect::setStatus(int status)
{
    m_status->setObject(engine::Integer::create(status), "status");
}

// The status is stored before the post because observers run during it and read getStatus. The
// post stays last, as a listener may close the screen that owns this connector.
void OskraGiftConnect::finish(int status, const char* line)
{
    setStatus(status);
    Log::sharedLog()->logInfo(3, "%s", line);
    engine::NotificationCenter::getInstance()->postNotification("OSKRA_GIFT_CONECT_FINISH", this);
}

std::string OskraGiftConnect::header(const char* key) const
{
    return m_status->valueForKey(key)->getString();
}

int OskraGiftConnect::readOskraGiftHeader(const std::string& text, engine::Dictionary* header)
{
    if (text.empty()) {
        return -1;
    }
    const std::vector<std::string> fields = split(text, ";");
    if (fields.size() < kHeaderFields) {
        return -2;
    }
    for (size_t i = 0; i < sizeof kHeaderKeys / sizeof kHeaderKeys[0]; ++i) {
        header->setObject(engine::String::create(fields[i + 1]), kHeaderKeys[i]);
    }
    return 0;
}

// The position in the returned list is the index that the save and getAwardState use. A field left
// out moves the later rewards one place forward.
std::vector<AwardData> OskraGiftConnect::readOskraGiftData(const std::string& text)
{
    std::vector<AwardData> rewards;
    const std::vector<std::string> fields = split(text, ";");
    for (size_t i = kFirstRewardField; i < fields.size(); ++i) {
        AwardData award;
        if (!fields[i].empty() && initAwardData(fields[i], award)) {
            rewards.push_back(award);
        }
    }
    return rewards;
}

// Filtering shifts the positions, so indexes into this list must not be compared with the claimed
// index.
std::vector<AwardData> OskraGiftConnect::readOskraGiftData2(const std::string& text, int excludedType)
{
    std::vector<AwardData> rewards = readOskraGiftData(text);
    rewards.erase(std::remove_if(rewards.begin(), rewards.end(),
                                 [excludedType](const AwardData& award) { return award.type == excludedType; }),
                  rewards.end());
    return rewards;
}

// With claimed 3 in mode 1, indexes 0 to 3 give 0, index 4 gives 1 or 3 depending on
// claimableToday, and index 5 gives 2. In mode 2 everything after index 3 gives 2. While nothing
// is claimed (-1), index 0 gives 1 in mode 1 whatever claimableToday says.
int OskraGiftConnect::getAwardState(int index, int claimed, int mode, bool claimableToday)
{
    if (claimed == -1 && index == 0) {
        return mode == 1 ? 1 : 2;
    }
    if (index <= claimed) {
        return 0;
    }
    if (mode == 1 && index == claimed + 1) {
        return claimableToday ? 1 : 3;
    }
    return 2;
}

std::vector<AwardData> OskraGiftConnect::getMakeUpList(const std::vector<AwardData>& rewards, int claimed)
{
    std::vector<AwardData> makeUp;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Mode 2 makes the state 0 exactly for claimed rewards. With claimed 1 and types 0, 0, 1,
        // 2, 0, the rewards at indexes 2 and 4 are kept.
        if (rewards[i].type != 2 && getAwardState(static_cast<int>(i), claimed, 2, false) != 0) {
            makeUp.push_back(rewards[i]);
        }
    }
    return makeUp;
}

int OskraGiftConnect::getMakeUpPrice(const std::vector<AwardData>& makeUp)
{
    int price = 0;
    for (const AwardData& award : makeUp) {
        price += award.coinCost;
    }
    return price;
}
