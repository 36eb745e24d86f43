/*
 * Checks the overlay shown while a screen waits for a network answer: it counts down and either
 * times out by itself or is closed by a hide call that carries the outcome. Showing and hiding are
 * static calls, so the tests reach the open overlay through its id in the registry. They judge the
 * result by whether the registry still holds it, by the objects posted under the time-out name and
 * by the toasts.
 */
#include "tests/game/popups/PopupFixture.h"

#include "engine/widgets/Label.h"
#include "game/common/VZLanguage.h"
#include "game/ui/screens/NetworkConnectLayer.h"
#include "game/ui/screens/NetworkConnectUI.h"

namespace {

const char* const kTimeOut = "EVENT_NETWORK_CONNNECT_TINE_OUT";

class NetworkConnectTest : public popuptest::PopupTest {
protected:
    NetworkConnectTest()
    {
        listen(kTimeOut);
        // The node is retained because it must live through all the frames of a test; the
        // destructor gives the reference back.
        m_waiter = engine::Node::create();
        m_waiter->retain();
    }
    ~NetworkConnectTest() override { m_waiter->release(); }

    static NetworkConnectLayer* overlay()
    {
        auto* wrapper = dynamic_cast<NetworkConnectUI*>(ui()->getUIObject(NetworkConnectLayer::kUiId));
        return wrapper ? wrapper->getScreen() : nullptr;
    }
    static std::string errorText() { return VZLanguage::share()->getStringFrom("410", "网络连接失败"); }

    engine::Node* m_waiter = nullptr;
};

// The label counts 3, 2, 1, 0 a second apart; at 0 the overlay closes, tells the waiting screen
// with its own object and shows the error toast.
TEST_F(NetworkConnectTest, TimesOutAfterThreeSeconds)
{
    EXPECT_FALSE(NetworkConnectLayer::showNetworkConnectLayer(m_waiter, true));
    NetworkConnectLayer* screen = overlay();
    ASSERT_NE(screen, nullptr);
    // The overlay closes itself inside the loop below, so without this reference the last label
    // could be read from a freed object.
    screen->retain();
    std::vector<std::string> shown = {screen->getTimeLabel()->getStringValue()};
    for (int second = 1; second <= 3; ++second) {
        m_engine.step(30);
        shown.push_back(screen->getTimeLabel()->getStringValue());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_FALSE(ui()->hasUIObject(NetworkConnectLayer::kUiId));
    ASSERT_EQ(m_posted.size(), 1u);
    EXPECT_EQ(m_posted[0], m_waiter);
    EXPECT_EQ(toasts(), std::vector<std::string>{errorText()});
    screen->release();

    NetworkConnectLayer::hideNetworkConnectLayer(false, true, true);
    m_engine.step(60);
    EXPECT_EQ(m_posted.size(), 1u) << "a late answer finds nothing to close";
}

TEST_F(NetworkConnectTest, AnAnswerBeforeTheTimeOutClosesWithoutOne)
{
    NetworkConnectLayer::showNetworkConnectLayer(m_waiter, true);
    // At 30 frames a second this is 1.5 seconds, inside the three allowed. The 120 frames after
    // the answer run to 5.5 seconds, well past the point where a time-out would have come.
    m_engine.step(45);
    // Both flags ask for a notification and a toast, yet a successful answer must cause neither.
    NetworkConnectLayer::hideNetworkConnectLayer(true, true, true);
    EXPECT_FALSE(ui()->hasUIObject(NetworkConnectLayer::kUiId));
    m_engine.step(120);
    EXPECT_TRUE(m_posted.empty());
    EXPECT_TRUE(toasts().empty());
}

TEST_F(NetworkConnectTest, AFailedAnswerNotifiesAndShowsTheToastAsAsked)
{
    struct Case {
        bool notify;
        bool showError;
    };
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.notify) + std::to_string(c.showError));
        m_posted.clear();
        // Banners of earlier cases may still be on screen, so the toasts are compared by how many
        // were added.
        const size_t toastsBefore = toasts().size();
        NetworkConnectLayer::showNetworkConnectLayer(m_waiter, true);
        m_engine.step();
        NetworkConnectLayer::hideNetworkConnectLayer(false, c.notify, c.showError);
        EXPECT_FALSE(ui()->hasUIObject(NetworkConnectLayer::kUiId));
        EXPECT_EQ(m_posted.size(), c.notify ? 1u : 0u);
        EXPECT_EQ(toasts().size(), toastsBefore + (c.showError ? 1 : 0));
        m_engine.step();
    }
}

TEST_F(NetworkConnectTest, ReopeningKeepsTheRunningCountdownAndNullOpensNothing)
{
    // The result does not mean that the overlay opened: a normal opening gives false, while a null
    // waiter and a second request give true.
    EXPECT_TRUE(NetworkConnectLayer::showNetworkConnectLayer(nullptr, true));
    EXPECT_FALSE(NetworkConnectLayer::showNetworkConnectLayer(m_waiter, false));
    EXPECT_FALSE(ui()->hasUIObject(NetworkConnectLayer::kUiId));

    NetworkConnectLayer::showNetworkConnectLayer(m_waiter, true);
    m_engine.step(30);
    engine::Node* other = engine::Node::create();
    EXPECT_TRUE(NetworkConnectLayer::showNetworkConnectLayer(other, true));
    // Thirty frames took the count from 3 to 2; a restart would show 3 again. The first waiter
    // also stays the one to be told.
    EXPECT_EQ(overlay()->getSeconds(), 2);
    EXPECT_EQ(overlay()->getUserObject(), m_waiter);
}

} // namespace
