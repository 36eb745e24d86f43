/*
 * Posts named notifications to small listener nodes and checks who hears them and in what order,
 * also when observers come and go during a delivery. Calls are recorded in the fixture's log by
 * label, followed by a colon and the number when an Integer was posted. The notification center is
 * a shared instance, so the fixture takes its listeners off again when a test ends.
 */
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::NotificationCenter;

class Listener : public engine::Node {
public:
    Listener(const char* label, std::vector<std::string>* log) : m_label(label), m_log(log) {}
    void heard(engine::Ref* object)
    {
        // The cast gives null for an absent object as well as for one of another type; both log
        // the bare label.
        engine::Integer* number = dynamic_cast<engine::Integer*>(object);
        m_log->push_back(m_label + (number ? ":" + std::to_string(number->getValue()) : ""));
    }

private:
    std::string m_label;
    std::vector<std::string>* m_log;
};

class NotificationTest : public ::testing::Test {
protected:
    // Observers are removed before the listener's reference is dropped, so the center can't be
    // left with a pointer to a freed listener. The body runs before the members are destroyed, so
    // engine still exists here.
    ~NotificationTest() override
    {
        for (Listener* listener : listeners) {
            center->removeAllObservers(listener);
            listener->release();
        }
    }
    // The reference from new stays with listeners until the destructor, so callers must not
    // release the result.
    Listener* listen(const char* label, const std::string& name, engine::Ref* filter = nullptr)
    {
        Listener* listener = new Listener(label, &log);
        listeners.push_back(listener);
        center->addObserver(listener, callfuncO_selector(Listener::heard), name, filter);
        return listener;
    }

    // Declared first, so the engine is built before the other members and destroyed after them.
    qvtest::HeadlessEngine engine;
    NotificationCenter* center = NotificationCenter::getInstance();
    std::vector<Listener*> listeners;
    std::vector<std::string> log;
};

TEST_F(NotificationTest, DeliversInRegistrationOrderToMatchingNamesOnly)
{
    // The labels are out of alphabetical order, so sorting can't pass for registration order.
    listen("c", "EVENT_A");
    listen("a", "EVENT_A");
    listen("other", "EVENT_B");
    listen("b", "EVENT_A");
    center->postNotification("EVENT_A", engine::Integer::create(3));
    EXPECT_EQ(log, (std::vector<std::string>{"c:3", "a:3", "b:3"}));
}

TEST_F(NotificationTest, ObjectFilterPassesItsObjectAndPostsWithoutOne)
{
    engine::Integer* mine = engine::Integer::create(1);
    engine::Integer* other = engine::Integer::create(2);
    listen("filtered", "EVENT", mine);
    listen("open", "EVENT");
    center->postNotification("EVENT", mine);
    center->postNotification("EVENT", other);
    // A post without an object passes the filter; only a post with a different object is held
    // back.
    center->postNotification("EVENT");
    EXPECT_EQ(log, (std::vector<std::string>{"filtered:1", "open:1", "open:2", "filtered", "open"}));
}

TEST_F(NotificationTest, RemovalDuringAPostIsSafeAndTakesEffectAtOnce)
{
    Listener* remover = new Listener("remover", &log);
    Listener* newcomer = new Listener("new", &log);
    listeners.push_back(remover);
    listeners.push_back(newcomer);
    // Filled in after the remover is registered, because the remover has to come first. The
    // callback captures it by reference and sees the later value.
    Listener* second = nullptr;
    // The first observer removes the second and itself, and adds a newcomer.
    center->addObserver(remover, [&](engine::Ref*) {
        log.push_back("remover");
        // second has not had its turn in this post, so removing it now must keep it from being
        // called.
        center->removeObserver(second, "EVENT");
        // This removes the observer whose callback is running. The next line still uses captured
        // variables, so the callback must stay alive until it returns.
        center->removeAllObservers(remover);
        // An observer added during a post waits for the next one: new is missing from the first
        // log and last in the second.
        center->addObserver(newcomer, callfuncO_selector(Listener::heard), "EVENT", nullptr);
    }, "EVENT", nullptr);
    second = listen("second", "EVENT");
    listen("third", "EVENT");

    center->postNotification("EVENT");
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "third"}));
    log.clear();
    center->postNotification("EVENT");
    EXPECT_EQ(log, (std::vector<std::string>{"third", "new"}));
}

TEST_F(NotificationTest, RemoveByNameAllOfATargetAndDuplicates)
{
    Listener* both = listen("both", "EVENT_A");
    center->addObserver(both, callfuncO_selector(Listener::heard), "EVENT_B", nullptr);
    // Repeats an existing registration and is ignored, so four adds leave 3 observers.
    center->addObserver(both, callfuncO_selector(Listener::heard), "EVENT_A", nullptr);
    listen("other", "EVENT_B");
    EXPECT_EQ(center->observerCount(), 3u);
    center->removeObserver(both, "EVENT_A");
    center->postNotification("EVENT_A");
    center->postNotification("EVENT_B");
    EXPECT_EQ(log, (std::vector<std::string>{"both", "other"}));
    // Only the EVENT_B registration is left for this target, hence 1.
    EXPECT_EQ(center->removeAllObservers(both), 1);
    center->removeObserversByName("EVENT_B");
    EXPECT_EQ(center->observerCount(), 0u);
}

} // namespace
