/*
 * Checks the ownership rules of reference counting: new gives one reference, autorelease leaves it
 * to the pool until the next drain, and retain adds one that its holder must release. Probe counts
 * destructor calls in an int owned by the test, so a death can be seen without touching the freed
 * object.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

class Probe : public engine::Ref {
public:
    explicit Probe(int* deaths = nullptr) : m_deaths(deaths) {}
    ~Probe() override
    {
        if (m_deaths) {
            ++*m_deaths;
        }
    }
    // Passes its argument through, so the caller of createWithInit decides whether creation
    // succeeds.
    bool init(bool ok) { return ok; }

private:
    int* m_deaths;
};

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained)
{
    int deaths = 0;
    Probe* kept = new Probe(&deaths);
    Probe* dropped = new Probe(&deaths);
    kept->autorelease();
    dropped->autorelease();
    // kept now has two references and the drain takes only the pool's, leaving 1.
    kept->retain();

    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, CreateWithInitGivesNothingWhenInitFails)
{
    EXPECT_EQ(engine::createWithInit<Probe>(false), nullptr);
    Probe* made = engine::createWithInit<Probe>(true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(made));
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(Ref, AssignRetainedReleasesTheOldValue)
{
    int deaths = 0;
    Probe* slot = nullptr;
    Probe* first = new Probe(&deaths);
    engine::assignRetained(slot, first);
    // Gives up the reference from new, so the slot alone keeps the object and clearing it must
    // destroy it.
    first->release();
    EXPECT_EQ(deaths, 0);
    engine::assignRetained(slot, static_cast<Probe*>(nullptr));
    EXPECT_EQ(deaths, 1);
}

} // namespace
