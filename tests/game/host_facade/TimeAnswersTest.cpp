// Time answers of the host that no phone can give: a server time outside the years 2000 to 9999
// is refused with a log line and handled as an answer without a time, so the clock, the daily
// tasks and the screens that count with the server time keep what they had.
#include "engine/assets/FileUtils.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/app/HookConnections.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const long long kKept = 1772704800; // 2026-03-05 10:00:00 UTC

class TimeAnswers : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(QV_PACKAGE_DIR);
        files->setWritablePath(m_writable.path());
        m_hub = DataManager::shareDataManager();
        ASSERT_NE(nullptr, m_hub);
        engine::NotificationCenter::getInstance()->addObserver(
            &m_listener,
            [this](engine::Ref* object) {
                auto* payload = dynamic_cast<engine::Dictionary*>(object);
                m_posted.push_back(payload ? payload->valueForKey("timeStr")->getString() + "|" +
                                                 payload->valueForKey("longTime")->getString()
                                           : "");
            },
            "INT_QUERY_TIME_BACK", nullptr);
    }
    void TearDown() override { engine::NotificationCenter::getInstance()->removeAllObservers(&m_listener); }

    struct Listener : engine::Ref {
    } m_listener;
    qvtest::TempDir m_writable;
    qvtest::HeadlessEngine m_engine;
    DataManager* m_hub = nullptr;
    std::vector<std::string> m_posted;
};

} // namespace

TEST_F(TimeAnswers, AServerTimeOutsideTheYears2000To9999IsRefused)
{
    const struct {
        const char* longTime;
        bool taken;
    } cases[] = {
        {"99999999999999999999", false}, // read as 2^63 before
        {"9223372036854775807", false},  {"253402300800", false}, // 10000-01-01
        {"946684799", false},            // 1999-12-31 23:59:59
        {"-5", false},                   {"1e10", false},
        {"946684800", true},             {"253402300799", true},
        {"1772704800", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longTime);
        m_hub->setServerTime(static_cast<double>(kKept));
        m_hub->setHasServerTime(true);
        m_posted.clear();
        testing::internal::CaptureStderr();
        InterfaceManager::queryTimeCallBack("2027-01-01 00:00:00", 1, "{}", c.longTime);
        const std::string log = testing::internal::GetCapturedStderr();
        if (c.taken) {
            EXPECT_EQ(std::atoll(c.longTime), m_hub->getServerSeconds());
            EXPECT_EQ(std::vector<std::string>{std::string("2027-01-01 00:00:00|") + c.longTime}, m_posted);
        } else {
            EXPECT_EQ(kKept, m_hub->getServerSeconds());
            EXPECT_EQ(static_cast<double>(kKept), m_hub->getServerTime());
            EXPECT_NE(std::string::npos, log.find("is no time of the years 2000 to 9999")) << log;
            EXPECT_EQ(std::vector<std::string>{"|"}, m_posted) << "passed on as an answer without a time";
        }
    }
}

// A refused time draws no daily tasks and sets no first day of them.
TEST_F(TimeAnswers, ARefusedTimeDrawsNoDailyTasks)
{
    UserData* save = m_hub->getUserData();
    InterfaceManager::queryTimeCallBack("2027-01-01 00:00:00", -1000, "", "99999999999999999999");
    EXPECT_EQ("", save->getTaskCount());
    EXPECT_EQ("", save->getTaskData());
    EXPECT_EQ("", save->getTaskTime());
}

// A clock that holds no host time reads as 0 seconds for the screens, never a number cast out of
// range.
TEST_F(TimeAnswers, TheScreensReadTheClockWithinRange)
{
    for (double held : {9.3e18, -1.0, 1e300}) {
        m_hub->setServerTime(held);
        EXPECT_EQ(0, m_hub->getServerSeconds()) << held;
    }
    m_hub->setServerTime(static_cast<double>(kKept) + 0.75);
    EXPECT_EQ(kKept, m_hub->getServerSeconds());
}

// A counter record of the host whose times are past the year 9999 is ignored: their day numbers
// would not fit.
TEST_F(TimeAnswers, ACounterRecordWithTimesPastTheYear9999IsIgnored)
{
    HookConnections::connectModes();
    int posted = 0;
    struct Counter : engine::Ref {
    } counter;
    engine::NotificationCenter::getInstance()->addObserver(
        &counter, [&posted](engine::Ref*) { ++posted; }, "INT_QUERY_EVENT_BACK", nullptr);
    const struct {
        const char* record;
        bool taken;
    } cases[] = {
        {"999999999999;1772704800;;;gamePlayNum;1", false},
        {"1772704800;999999999999;;;gamePlayNum;1", false},
        {"1772704800;1000000000000;;;gamePlayNum;1", false},
        {"1772704800;1772704800;;;gamePlayNum;1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        posted = 0;
        testing::internal::CaptureStderr();
        InterfaceManager::qureyEventToCpp(c.record);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.taken ? 1 : 0, posted);
        EXPECT_EQ(!c.taken, log.find("not a counter record, ignored") != std::string::npos) << log;
    }
    engine::NotificationCenter::getInstance()->removeAllObservers(&counter);
}
