// The host requests that wait for an answer open the real network-wait overlay (UI 500); the
// answer closes it, and without one it times out and tells the waiting screen.
#include "tests/game/popups/PopupFixture.h"

#include "game/app/HookConnections.h"
#include "game/common/VZLanguage.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/NetworkConnectLayer.h"

#include <functional>

namespace {

const char* const kTimeOut = "EVENT_NETWORK_CONNNECT_TINE_OUT";

// Connects the interface hooks, records time-out notifications and supplies the node that stands
// for the waiting screen.
class WaitOverlayTest : public popuptest::PopupTest {
protected:
    WaitOverlayTest()
    {
        HookConnections::connectUI();
        listen(kTimeOut);
        m_waiter = engine::Node::create();
        // The extra reference keeps the node alive across stepped frames until the destructor
        // releases it, so its address can be compared with the recorded posts.
        m_waiter->retain();
    }
    ~WaitOverlayTest() override { m_waiter->release(); }

    static bool overlayOpen() { return ui()->hasUIObject(NetworkConnectLayer::kUiId); }

    engine::Node* m_waiter = nullptr;
};

// One kind of request with an answer that succeeds and one that fails, so the same checks run over
// all three kinds.
struct Round {
    const char* name;
    std::function<void(engine::Ref* waiter)> request;
    std::function<void()> answer;
    std::function<void()> failedAnswer;
};

// Failure looks different for each request: empty time texts, a result of -1, or the text "null".
// The numbered answers repeat the 7 of their request. The event answer names "other" although
// "gameTowerNum" was asked for, and still has to close the overlay.
const Round kRounds[] = {
    {"queryTime", [](engine::Ref* waiter) { InterfaceManager::queryTime(7, "k", true, waiter); },
        [] { InterfaceManager::queryTimeCallBack("2026-03-05 10:00:00", 7, "", ""); },
        [] { InterfaceManager::queryTimeCallBack("", 7, "", ""); }},
    {"isBetweenTimes",
        [](engine::Ref* waiter) { InterfaceManager::isBetweenTimes("a", "b", 7, true, waiter); },
        [] { InterfaceManager::isBetweenTimesCallBack(1, 7); },
        [] { InterfaceManager::isBetweenTimesCallBack(-1, 7); }},
    {"qureyEvent", [](engine::Ref* waiter) { InterfaceManager::qureyEvent("gameTowerNum", true, waiter); },
        [] { InterfaceManager::qureyEventToCpp("1;2;3;4;other;0"); },
        [] { InterfaceManager::qureyEventToCpp("null"); }},
};

} // namespace

TEST_F(WaitOverlayTest, TheAnswerClosesTheOverlayThatTheRequestOpened)
{
    for (const Round& round : kRounds) {
        SCOPED_TRACE(round.name);
        round.request(m_waiter);
        EXPECT_TRUE(overlayOpen());
        // The overlay has to survive these 30 steps without an answer; the time-out test below
        // waits 91.
        m_engine.step(30);
        round.answer();
        EXPECT_FALSE(overlayOpen());

        round.request(m_waiter);
        // The second request also shows that the overlay can open again after it was closed.
        round.failedAnswer();
        EXPECT_FALSE(overlayOpen());
    }
    // Three kinds of request with one failed answer each give three posts, and the successful
    // answers add none.
    EXPECT_EQ(m_posted, (std::vector<engine::Ref*>{m_waiter, m_waiter, m_waiter}))
        << "only the failed answers tell the waiting screen";
}

TEST_F(WaitOverlayTest, NoObjectOrNoShowOpensNothing)
{
    for (const Round& round : kRounds) {
        round.request(nullptr);
        EXPECT_FALSE(overlayOpen()) << round.name;
    }
    // Here the waiter is given but the show flag is false; the loop above had the flag set and no
    // waiter. Both are needed for the overlay to open.
    InterfaceManager::queryTime(7, "k", false, m_waiter);
    EXPECT_FALSE(overlayOpen());
}

TEST_F(WaitOverlayTest, WithoutAnAnswerTheOverlayTimesOutAndTheLateAnswerChangesNothing)
{
    kRounds[0].request(m_waiter);
    // Steps 3 * 30 + 1 = 91 frames, one more than the waiting time, so the time-out has fired by
    // the check below.
    m_engine.step(3 * 30 + 1);
    EXPECT_FALSE(overlayOpen());
    EXPECT_EQ(m_posted, std::vector<engine::Ref*>{m_waiter});
    EXPECT_EQ(toasts(), std::vector<std::string>{VZLanguage::share()->getStringFrom("410", "网络连接失败")});
    // The time-out has already told the waiter, so a failed answer that comes afterwards must not
    // tell it a second time.
    kRounds[0].failedAnswer();
    EXPECT_EQ(m_posted.size(), 1u);
}
