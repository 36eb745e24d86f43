/*
 * Feeds made-up touches to the shared dispatcher and checks which handlers hear them and in what
 * order. Handlers write one line per call, such as "first began 0", into the fixture's log, and
 * that log is compared as a whole, so a missing, extra or misplaced call fails the test. A touch
 * is known by its id from its began to its ended or cancelled. The fixture keeps a reference to
 * each handler it makes, so a handler stays valid after the dispatcher has dropped it.
 */
#include "engine/base/Ref.h"
#include "engine/base/Set.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Point;

// Inherits Ref as well as the delegate interface, so a test can tell from the reference count
// whether the dispatcher has let go of it.
class Handler : public engine::Ref, public engine::TouchDelegate {
public:
    Handler(const std::string& name, std::vector<std::string>* log, bool claims) : m_name(name), m_log(log), m_claims(claims)
    {
    }
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent*) override
    {
        // Logged before the hook runs, so this line comes ahead of whatever the hook sets off.
        note("began", touch);
        if (onBegan) {
            onBegan();
        }
        // A claimOnly of 0 or more overrides m_claims: with claimOnly 1, touch 1 is claimed and
        // touch 2 refused.
        return claimOnly < 0 ? m_claims : touch->getID() == claimOnly;
    }
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent*) override { note("moved", touch); }
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent*) override { note("ended", touch); }
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent*) override { note("cancelled", touch); }
    void ccTouchesBegan(engine::Set* touches, engine::TouchEvent*) override
    {
        // One touch stands for the whole set, which is enough because the tests with standard
        // handlers have a single finger down.
        note("all-began", static_cast<engine::Touch*>(touches->anyObject()));
    }
    void ccTouchesEnded(engine::Set* touches, engine::TouchEvent*) override
    {
        note("all-ended", static_cast<engine::Touch*>(touches->anyObject()));
    }

    // Runs in the middle of a dispatch, which lets a test change the handler list while the
    // dispatcher walks it.
    std::function<void()> onBegan;
    // Negative means no filter by id.
    int claimOnly = -1;

private:
    void note(const char* what, engine::Touch* touch)
    {
        m_log->push_back(m_name + " " + what + " " + std::to_string(touch->getID()));
    }

    std::string m_name;
    // Borrowed from the fixture, so it must outlive the calls made to the handler.
    std::vector<std::string>* m_log;
    bool m_claims;
};

class TouchTest : public ::testing::Test {
protected:
    // Handlers leave the dispatcher before the fixture gives up its references. The body runs
    // before the members are destroyed, so the engine is still there.
    ~TouchTest() override
    {
        dispatcher->removeAllDelegates();
        for (Handler* handler : handlers) {
            handler->release();
        }
    }
    Handler* make(const std::string& name, bool claims = true)
    {
        // The reference from new belongs to the fixture until its destructor. The handler is not
        // registered yet.
        handlers.push_back(new Handler(name, &log, claims));
        return handlers.back();
    }
    Handler* targeted(const std::string& name, int priority, bool swallows, bool claims = true)
    {
        Handler* handler = make(name, claims);
        dispatcher->addTargetedDelegate(handler, priority, swallows);
        return handler;
    }
    void tap(int id = 0)
    {
        dispatcher->touchBegan(id, Point(10, 10));
        dispatcher->touchEnded(id, Point(10, 10));
    }

    // Declared first because members are initialised in this order, and the next one asks the
    // Director for its dispatcher.
    qvtest::HeadlessEngine engine;
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    std::vector<Handler*> handlers;
    std::vector<std::string> log;
};

TEST_F(TouchTest, LowerPriorityFirstAndNewestFirstAmongEquals)
{
    // Nobody claims, so the touch reaches all four. Added as 5, 0, -1, 0, they are asked as -1, 0
    // (newer), 0 (older), 5.
    targeted("p5", 5, false, false);
    targeted("old0", 0, false, false);
    targeted("m1", -1, false, false);
    targeted("new0", 0, false, false);
    dispatcher->touchBegan(0, Point());
    EXPECT_EQ(log, (std::vector<std::string>{"m1 began 0", "new0 began 0", "old0 began 0", "p5 began 0"}));
}

TEST_F(TouchTest, ASwallowingClaimerHidesTheTouchFromLaterHandlers)
{
    struct Case {
        const char* name;
        bool swallows;
        bool claims;
        std::vector<std::string> expected;
    };
    // Swallowing takes effect only together with a claim: in the third case "first" would swallow
    // but refuses, so "second" and the standard handler still get the touch, and "first" hears no
    // end.
    const Case cases[] = {
        {"swallows and claims", true, true, {"first began 0", "first ended 0"}},
        {"claims without swallowing", false, true,
            {"first began 0", "second began 0", "first ended 0", "second ended 0", "standard all-ended 0"}},
        {"swallows but refuses", true, false, {"first began 0", "second began 0", "second ended 0", "standard all-ended 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's registrations. The old handlers stay allocated until the
        // fixture goes.
        dispatcher->removeAllDelegates();
        log.clear();
        targeted("first", 0, c.swallows, c.claims);
        targeted("second", 1, false);
        Handler* standard = make("standard");
        dispatcher->addStandardDelegate(standard, 0);
        tap();
        // The standard handler hears the began too unless a claimer swallowed it.
        log.erase(std::remove(log.begin(), log.end(), "standard all-began 0"), log.end());
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TouchTest, OnlyTheClaimerGetsMovesAndTheEndOfEachTouch)
{
    Handler* one = targeted("one", 0, false);
    Handler* two = targeted("two", 1, false);
    // Each handler is asked about both touches but takes just the one with its own id.
    one->claimOnly = 1;
    two->claimOnly = 2;
    dispatcher->touchBegan(1, Point(1, 1));
    dispatcher->touchBegan(2, Point(2, 2));
    // Drops the four began lines, two per touch, since neither handler swallows.
    log.clear();
    dispatcher->touchMoved(2, Point(3, 3));
    dispatcher->touchMoved(1, Point(4, 4));
    dispatcher->touchEnded(1, Point(4, 4));
    dispatcher->touchCancelled(2, Point(3, 3));
    // Touch 1 has already ended, so this move must leave no line.
    dispatcher->touchMoved(1, Point(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"two moved 2", "one moved 1", "one ended 1", "two cancelled 2"}));
}

TEST_F(TouchTest, TheGlobalSwitchStopsAllDispatch)
{
    targeted("h", 0, true);
    dispatcher->setDispatchEvents(false);
    tap();
    EXPECT_TRUE(log.empty());
    // The second tap shows that the handler stayed registered while dispatch was off.
    dispatcher->setDispatchEvents(true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"h began 0", "h ended 0"}));
}

TEST_F(TouchTest, ChangesDuringDispatchAreSafe)
{
    Handler* first = targeted("first", 0, false, false);
    Handler* removed = targeted("removed", 1, false);
    targeted("kept", 2, false, false);
    Handler* added = make("added");
    bool once = true;
    // While "first" is being asked, one handler further down the list goes and one that sorts
    // ahead of it arrives.
    first->onBegan = [&] {
        // Touch 1 calls this hook again, and a second run would add "added" twice.
        if (!once) {
            return;
        }
        once = false;
        dispatcher->removeDelegate(removed);
        dispatcher->addTargetedDelegate(added, -5, false);
    };
    dispatcher->touchBegan(0, Point());
    // The removal counts at once, so "removed" is not asked. The addition waits for the next
    // touch.
    EXPECT_EQ(log, (std::vector<std::string>{"first began 0", "kept began 0"}));
    log.clear();
    // Leaves no line, because the handlers that were asked about touch 0 refused it.
    dispatcher->touchEnded(0, Point());
    tap(1);
    EXPECT_EQ(log, (std::vector<std::string>{"added began 1", "first began 1", "kept began 1", "added ended 1"}));
    // Only the fixture's reference is left, so the dispatcher has released its own.
    EXPECT_EQ(removed->getReferenceCount(), 1u);
}

TEST_F(TouchTest, AHandlerRemovedWhileHoldingATouchHearsNoMore)
{
    Handler* holder = targeted("holder", 0, true);
    dispatcher->touchBegan(0, Point());
    // The touch is still down and claimed at this point. Its later move and end go to nobody.
    dispatcher->removeDelegate(holder);
    dispatcher->touchMoved(0, Point(1, 1));
    dispatcher->touchEnded(0, Point(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"holder began 0"}));
}

TEST_F(TouchTest, ABeganForAnIdStillDownCancelsTheOldTouch)
{
    targeted("h", 0, true);
    dispatcher->touchBegan(3, Point());
    // The id was never lifted, so the first touch is closed with a cancel before the new began
    // goes out.
    dispatcher->touchBegan(3, Point(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"h began 3", "h cancelled 3", "h began 3"}));
}

// Many handlers come and go: the ones left are still asked lower priority first and newest first
// among equals, a moved one as the newest of its new priority.
TEST_F(TouchTest, HandlersThatComeAndGoLeaveTheOthersInOrder)
{
    std::vector<Handler*> all;
    for (int i = 0; i < 10; ++i) {
        all.push_back(targeted("h" + std::to_string(i), i % 2, false, false));
    }
    // Even numbers have priority 0 and odd ones 1, so this leaves h2 and h6 at 0, and h1 and h5 at
    // 1.
    for (int i : {0, 3, 4, 7, 8, 9}) {
        dispatcher->removeDelegate(all[i]);
    }
    targeted("late", 1, false, false);
    // Moving h2 makes it newer than "late", so priority 1 is asked as h2, late, h5, h1, after h6
    // at 0.
    dispatcher->setPriority(1, all[2]);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"h6 began 0", "h2 began 0", "late began 0", "h5 began 0", "h1 began 0"}));
}

// A handler that is no Ref object and goes while registered is forgotten, not called.
TEST_F(TouchTest, AHandlerThatGoesWhileRegisteredIsForgotten)
{
    struct Plain : engine::TouchDelegate {
        bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override { return true; }
    };
    auto* plain = new Plain();
    // Would be asked first and swallow the touch, so any line from "after" proves it was passed
    // over.
    dispatcher->addTargetedDelegate(plain, -1, true);
    targeted("after", 0, false);
    delete plain;
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"after began 0", "after ended 0"}));
}

} // namespace

TEST_F(TouchTest, TheTakersOfTheLastTouchAreKnownInTheirOrderUntilTheyGo)
{
    struct Case {
        const char* name;
        bool frontClaims;
        bool frontSwallows;
        bool removeFront; // the front handler leaves after the touch began
        std::vector<std::string> expected;
    };
    // Targeted takers come before standard ones whatever their priority: "back" at 5 is listed
    // ahead of "standard" at 0.
    const Case cases[] = {
        {"both claim, nobody swallows", true, false, false, {"front", "back", "standard"}},
        {"the front handler swallows", true, true, false, {"front"}},
        {"the front handler passes it on", false, true, false, {"back", "standard"}},
        {"the front taker is removed", true, false, true, {"back", "standard"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dispatcher->removeAllDelegates();
        Handler* front = targeted("front", -5, c.frontSwallows, c.frontClaims);
        Handler* back = targeted("back", 5, false);
        Handler* standard = make("standard");
        dispatcher->addStandardDelegate(standard, 0);
        // The takers are read while this touch is still down.
        dispatcher->touchBegan(3, Point(1, 1));
        if (c.removeFront) {
            dispatcher->removeDelegate(front);
        }
        std::vector<std::string> takers;
        for (const engine::TouchDelegate* taker : dispatcher->getLastTouchTakers()) {
            // A taker that is none of the three shows up as "?" and fails the comparison.
            takers.push_back(taker == front ? "front" : taker == back ? "back" : taker == standard ? "standard" : "?");
        }
        EXPECT_EQ(takers, c.expected);
        // Lifts the finger so that the next case's began with id 3 does not first cancel a
        // leftover touch.
        dispatcher->touchEnded(3, Point(1, 1));
    }
}
