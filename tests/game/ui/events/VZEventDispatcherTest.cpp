/*
 * Checks that an event dispatcher and its listeners keep matching books on each other. A
 * registration is stored in the dispatcher, and the listener holds a record that countDispatcher
 * counts by event name and dispatcher. Whichever side removes or dies first, the other must be
 * left with no entry for it, or a later dispatch or destructor would follow a dead pointer. The
 * tests go through registering, removing, both orders of destruction, and removal from inside a
 * handler.
 */
#include "game/common/VZLeakUtils.h"
#include "game/ui/events/VZEvent.h"
#include "game/ui/events/VZEventDispatcher.h"
#include "game/ui/events/VZEventListener.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes down which handler ran and for which event, so that a comparison of calls checks both the
// number and the order of the calls.
class Recorder : public VZEventListener {
public:
    void onHit(VZEvent* event)
    {
        calls.push_back("hit:" + event->getName());
        // Kept as the bare pointer, so a test can check that the very address it passed in
        // arrives.
        lastData = event->getData();
        lastDispatcher = event->getDispatcher();
    }
    void onOther(VZEvent* event) { calls.push_back("other:" + event->getName()); }

    std::vector<std::string> calls;
    void* lastData = nullptr;
    VZEventDispatcher* lastDispatcher = nullptr;
};

int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    // Searches on from one past the last hit, so overlapping hits would count too.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class VZEventDispatcherTest : public ::testing::Test {
protected:
    // No engine is stepped in these tests to empty the autorelease pool, so it is done here;
    // otherwise pooled objects would carry over into the next test and its live counts.
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

} // namespace

TEST_F(VZEventDispatcherTest, DispatchesInRegistrationOrderWithNameDataAndDispatcher)
{
    VZEventDispatcher dispatcher;
    Recorder first;
    Recorder second;
    dispatcher.addEventListener("go", &first, vzevent_selector(Recorder::onHit));
    dispatcher.addEventListener("go", &second, vzevent_selector(Recorder::onOther));
    // Registered under a name that is not dispatched, so a call through it would show up as an
    // extra entry in second.calls.
    dispatcher.addEventListener("stop", &second, vzevent_selector(Recorder::onHit));
    int payload = 7;

    dispatcher.dispatchEvent("go", &payload);
    // A name without listeners is passed over quietly.
    dispatcher.dispatchEvent("nobody");

    EXPECT_EQ(std::vector<std::string>{"hit:go"}, first.calls);
    EXPECT_EQ(std::vector<std::string>{"other:go"}, second.calls);
    EXPECT_EQ(&payload, first.lastData);
    EXPECT_EQ(&dispatcher, first.lastDispatcher);
}

// A second, equal registration is reported but not refused: it stands as an entry of its own, so
// one dispatch calls the handler twice and the listener holds two records.
TEST_F(VZEventDispatcherTest, RepeatedRegistrationWarnsOnceAndIsCalledTwice)
{
    VZEventDispatcher dispatcher;
    Recorder listener;
    testing::internal::CaptureStderr();
    dispatcher.addEventListener("go", &listener, vzevent_selector(Recorder::onHit));
    dispatcher.addEventListener("go", &listener, vzevent_selector(Recorder::onHit));
    const std::string output = testing::internal::GetCapturedStderr();

    EXPECT_EQ(1, countOf(output, "重复监听!!!!!"));
    EXPECT_EQ(1, countOf(output, "错误"));
    dispatcher.dispatchEvent("go");
    EXPECT_EQ(2u, listener.calls.size());
    EXPECT_EQ(2, listener.countDispatcher("go", &dispatcher));
}

TEST_F(VZEventDispatcherTest, RemovalsKeepOneRecordPerRegistrationOnBothSides)
{
    VZEventDispatcher dispatcher;
    Recorder listener;
    dispatcher.addEventListener("go", &listener, vzevent_selector(Recorder::onHit));
    dispatcher.addEventListener("go", &listener, vzevent_selector(Recorder::onHit));
    dispatcher.addEventListener("go", &listener, vzevent_selector(Recorder::onOther));

    // The handler form drops one registration, and the listener one record.
    dispatcher.removeEventListener("go", &listener, vzevent_selector(Recorder::onHit));
    // Three registrations less one leave an onHit and an onOther. The records are counted by name
    // and dispatcher, whatever the handler.
    EXPECT_EQ(2, listener.countDispatcher("go", &dispatcher));
    dispatcher.dispatchEvent("go");
    EXPECT_EQ((std::vector<std::string>{"hit:go", "other:go"}), listener.calls);

    // The listener form drops the rest, on both sides; the name stays known.
    dispatcher.removeEventListener("go", &listener);
    EXPECT_EQ(0, listener.countDispatcher("go", &dispatcher));
    // A name that lost its last listener still answers true, so hasEventListener doesn't tell
    // whether somebody would be called.
    EXPECT_TRUE(dispatcher.hasEventListener("go"));
    EXPECT_FALSE(dispatcher.hasEventListener("never"));
    listener.calls.clear();
    dispatcher.dispatchEvent("go");
    EXPECT_TRUE(listener.calls.empty());
}

// When goes is destroyed, two registrations are left for it on one dispatcher, under one name with
// different handlers, and one on another dispatcher. Its destructor has to clear them on both, or
// the dispatches below would call into a dead object.
TEST_F(VZEventDispatcherTest, ListenerGoingFirstLeavesNoRegistration)
{
    VZEventDispatcher dispatcher;
    VZEventDispatcher other;
    Recorder stays;
    {
        Recorder goes;
        dispatcher.addEventListener("go", &goes, vzevent_selector(Recorder::onHit));
        dispatcher.addEventListener("go", &goes, vzevent_selector(Recorder::onOther));
        other.addEventListener("stop", &goes, vzevent_selector(Recorder::onHit));
        // A handler-form removal earlier must not make the listener forget the registration left.
        dispatcher.addEventListener("go", &goes, vzevent_selector(Recorder::onHit));
        dispatcher.removeEventListener("go", &goes, vzevent_selector(Recorder::onHit));
        // Registered behind the ones that vanish, to show that clearing them spares a neighbour
        // under the same name.
        dispatcher.addEventListener("go", &stays, vzevent_selector(Recorder::onHit));
    }
    dispatcher.dispatchEvent("go");
    other.dispatchEvent("stop");
    EXPECT_EQ(std::vector<std::string>{"hit:go"}, stays.calls);
}

TEST_F(VZEventDispatcherTest, DispatcherGoingFirstLeavesNoRecord)
{
    Recorder listener;
    // Held by pointer so that the test can destroy it while the listener is still alive.
    auto kept = std::make_unique<VZEventDispatcher>();
    {
        VZEventDispatcher goes;
        goes.addEventListener("go", &listener, vzevent_selector(Recorder::onHit));
        goes.addEventListener("go", &listener, vzevent_selector(Recorder::onHit));
        kept->addEventListener("go", &listener, vzevent_selector(Recorder::onHit));
        EXPECT_EQ(2, listener.countDispatcher("go", &goes));
    }
    // The two records for the destroyed dispatcher are gone, and the one for the survivor is
    // untouched.
    EXPECT_EQ(1, listener.countDispatcher("go", kept.get()));
    kept->removeAllEventListener();
    EXPECT_EQ(0, listener.countDispatcher("go", kept.get()));
    kept.reset();
    // Pooled objects still count as alive, so the pool is emptied before the count of 0 is
    // checked.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(0, VZLeakUtils::share()->getCount("VZListener"));
}

// The remover is registered first, so the victim's turn would come later in the same dispatch. It
// must be skipped although it was still registered when the dispatch began, and the second
// dispatch must find neither of them.
TEST_F(VZEventDispatcherTest, HandlerMayRemoveItselfAndOthersWhileDispatching)
{
    VZEventDispatcher dispatcher;
    class SelfRemover : public VZEventListener {
    public:
        void onGo(VZEvent* event)
        {
            ++calls;
            // Takes away the registration that is being called at this moment; the running
            // dispatch has to survive that.
            event->getDispatcher()->removeEventListener("go", this);
            event->getDispatcher()->removeEventListener("go", victim);
        }
        VZEventListener* victim = nullptr;
        int calls = 0;
    };
    SelfRemover remover;
    Recorder victim;
    remover.victim = &victim;
    dispatcher.addEventListener("go", &remover, vzevent_selector(SelfRemover::onGo));
    dispatcher.addEventListener("go", &victim, vzevent_selector(Recorder::onHit));

    dispatcher.dispatchEvent("go");
    dispatcher.dispatchEvent("go");

    EXPECT_EQ(1, remover.calls);
    EXPECT_TRUE(victim.calls.empty());
}
