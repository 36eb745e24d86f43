/*
 * Exercises the reference-holding containers and the boxed value types through their public calls:
 * order, lookup, retain counts and refused input, then a long pseudo-random comparison of the
 * pointer map with std::map. Objects come from create() with one reference that the autorelease
 * pool owns, so a count of 2 means the pool plus one container. No frame runs here, so raw
 * pointers stay usable for a whole test body and the pool is drained when the fixture goes.
 */
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/PointerMap.h"
#include "engine/base/Set.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using engine::Dictionary;
using engine::String;

class ContainersTest : public ::testing::Test {
protected:
    // Nothing else drains the pool in these tests; without this the objects of one test would pile
    // up into the next.
    ~ContainersTest() override { engine::AutoreleasePool::getInstance()->clear(); }
};

// Turns the keys into strings in iteration order. Integer keys get a # in front, so 7 becomes "#7"
// and can't be mistaken for the text key "7".
std::vector<std::string> keysOf(const Dictionary* dictionary)
{
    std::vector<std::string> keys;
    for (const Dictionary::Element& element : *dictionary) {
        keys.push_back(element.hasIntKey() ? "#" + std::to_string(element.getIntKey()) : element.getStrKey());
    }
    return keys;
}

TEST_F(ContainersTest, DictionaryIteratesInInsertionOrderWithBothKeyKinds)
{
    Dictionary* dictionary = Dictionary::create();
    const char* names[] = {"zeta", "alpha", "mid", "beta"};
    for (const char* name : names) {
        dictionary->setObject(String::create(name), name);
    }
    // The intptr_t type selects the integer-key form of setObject.
    dictionary->setObject(String::create("n7"), intptr_t(7));
    dictionary->setObject(String::create("n1"), intptr_t(1));
    // Storing under a key that is already present swaps the value but keeps the key's place, so
    // alpha stays second.
    dictionary->setObject(String::create("again"), "alpha");
    // Removing a key gives up its place: when mid is stored again it comes last, not third.
    dictionary->removeObjectForKey("mid");
    dictionary->setObject(String::create("back"), "mid");

    EXPECT_EQ(keysOf(dictionary), (std::vector<std::string>{"zeta", "alpha", "beta", "#7", "#1", "mid"}));
    EXPECT_EQ(static_cast<String*>(dictionary->objectForKey("alpha"))->getString(), "again");
    EXPECT_EQ(dictionary->objectForKey(intptr_t(2)), nullptr);
    // Integer and text keys are separate: 7 was stored as a number, so the text "7" finds nothing.
    EXPECT_EQ(dictionary->objectForKey("7"), nullptr);
    engine::Array* keys = dictionary->allKeys();
    ASSERT_EQ(keys->count(), 6u);
    // allKeys follows the iteration order and gives an object of the key's kind: index 3 is an
    // Integer and index 5 a String, which is why the casts differ.
    EXPECT_EQ(static_cast<engine::Integer*>(keys->objectAtIndex(3))->getValue(), 7);
    EXPECT_EQ(static_cast<String*>(keys->objectAtIndex(5))->getString(), "mid");
}

TEST_F(ContainersTest, DictionaryRetainsValuesAndReleasesReplacedAndRemovedOnes)
{
    Dictionary* dictionary = Dictionary::create();
    String* first = String::create("first");
    String* second = String::create("second");
    dictionary->setObject(first, "key");
    EXPECT_EQ(first->getReferenceCount(), 2u);
    dictionary->setObject(second, "key");
    EXPECT_EQ(first->getReferenceCount(), 1u);
    // Storing the same object again must leave its count at 2. A dictionary that released the old
    // value before retaining the new one could destroy the object here if it held the last
    // reference.
    dictionary->setObject(second, "key");
    EXPECT_EQ(second->getReferenceCount(), 2u);
    dictionary->removeObjectForKey("key");
    EXPECT_EQ(second->getReferenceCount(), 1u);
    // A null value is refused and leaves no entry behind.
    dictionary->setObject(nullptr, "null");
    EXPECT_EQ(dictionary->count(), 0u);
}

TEST_F(ContainersTest, DictionaryValueForKeyGivesText)
{
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(String::create("12"), "text");
    dictionary->setObject(engine::Integer::create(-4), "int");
    dictionary->setObject(engine::Float::create(2.5f), "float");
    dictionary->setObject(engine::Double::create(0.125), "double");
    dictionary->setObject(engine::Bool::create(true), "bool");
    dictionary->setObject(Dictionary::create(), "nested");
    // A nested dictionary and a missing key must still give a String object, because the loop
    // calls getString() on the result without a null check.
    const std::pair<const char*, const char*> cases[] = {{"text", "12"}, {"int", "-4"}, {"float", "2.5"},
        {"double", "0.125"}, {"bool", "true"}, {"nested", ""}, {"missing", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(dictionary->valueForKey(c.first)->getString(), c.second) << c.first;
    }
    EXPECT_EQ(dictionary->valueForKey("text")->intValue(), 12);
    // The copy has to keep the insertion order as well as the keys, since the two lists are
    // compared in sequence.
    Dictionary* copy = Dictionary::createWithDictionary(dictionary);
    EXPECT_EQ(keysOf(copy), keysOf(dictionary));
}

TEST_F(ContainersTest, StringReadsNumbersLikeTheCLibrary)
{
    // Reading stops at the first character that can't belong to the number, and text that doesn't
    // start with one gives 0.
    EXPECT_EQ(String::create("42abc")->intValue(), 42);
    EXPECT_EQ(String::create("abc")->intValue(), 0);
    EXPECT_FLOAT_EQ(String::create("1.5")->floatValue(), 1.5f);
    EXPECT_TRUE(String::create("true")->boolValue());
    EXPECT_FALSE(String::create("0")->boolValue());
    EXPECT_EQ(String::createWithFormat("%s-%03d", "id", 7)->getString(), "id-007");
    EXPECT_TRUE(String::create("a")->isEqual(String::create("a")));
}

TEST_F(ContainersTest, ArrayKeepsOrderRetainsAndRefusesBadIndexes)
{
    engine::Array* array = engine::Array::create();
    String* a = String::create("a");
    String* b = String::create("b");
    String* c = String::create("c");
    array->addObject(a);
    array->addObject(c);
    // Inserting at 1 moves c to index 2, giving a, b, c. Index 9 is past the end, so the next
    // insert does nothing and must not retain b either.
    array->insertObject(b, 1);
    array->insertObject(b, 9);
    EXPECT_EQ(array->count(), 3u);
    EXPECT_EQ(array->indexOfObject(b), 1);
    EXPECT_EQ(b->getReferenceCount(), 2u);
    EXPECT_EQ(array->objectAtIndex(3), nullptr);
    // Swapping the ends gives c, b, a. Once b is removed c, a is left, which makes a the last
    // object.
    array->exchangeObjectAtIndex(0, 2);
    EXPECT_EQ(array->objectAtIndex(0), c);
    array->removeObject(b);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    // With two objects left, index 7 is out of range and the call is ignored.
    array->removeObjectAtIndex(7);
    EXPECT_EQ(array->count(), 2u);
    EXPECT_EQ(array->lastObject(), a);
}

TEST_F(ContainersTest, SetIsUniqueAndKeepsArrivalOrder)
{
    engine::Set* set = engine::Set::create();
    String* a = String::create("a");
    String* b = String::create("b");
    set->addObject(b);
    set->addObject(a);
    // The second add of b changes neither the number of members nor b's reference count.
    set->addObject(b);
    EXPECT_EQ(set->count(), 2u);
    // The earliest arrival is returned: b now, and a once b has been removed.
    EXPECT_EQ(set->anyObject(), b);
    EXPECT_EQ(b->getReferenceCount(), 2u);
    set->removeObject(b);
    EXPECT_FALSE(set->containsObject(b));
    EXPECT_EQ(set->anyObject(), a);
}

// Inserts, replacements and erasures in a crowded table agree with std::map all the way; erasing
// from the middle of a run of colliding keys must keep the later keys findable.
TEST(PointerMap, AgreesWithAnOrderedMapThroughInsertsAndErasures)
{
    // The elements only supply 300 distinct addresses close to one another, for use as keys and
    // values; the integers themselves are never read.
    std::vector<int> objects(300);
    // Fixed seeds make a failure repeatable, and the messages print the seed that caused it.
    for (unsigned seed : {1u, 7u, 42u}) {
        engine::PointerMap<int> map;
        std::map<const void*, int*> expected;
        unsigned state = seed;
        for (int step = 0; step < 5000; ++step) {
            // A linear congruential step, where unsigned overflow wraps by definition. The lowest
            // bits of such a generator repeat quickly, so the choices below shift them away.
            state = state * 1103515245u + 12345u;
            const size_t which = (state >> 8) % objects.size();
            const void* key = &objects[which];
            // The value moves on with the step, so storing under a present key usually brings a
            // different pointer and a skipped replacement would show at the end.
            int* value = &objects[(which + step) % objects.size()];
            // About a third of the steps erase, sometimes a key that isn't in the map, which must
            // change nothing.
            if ((state >> 4) % 3 == 0) {
                map.erase(key);
                expected.erase(key);
            } else {
                map.insert(key, value);
                expected[key] = value;
            }
        }
        ASSERT_EQ(map.size(), expected.size()) << seed;
        // All 300 addresses are looked up, so find() must also return null for the keys that are
        // gone.
        for (size_t i = 0; i < objects.size(); ++i) {
            auto found = expected.find(&objects[i]);
            EXPECT_EQ(map.find(&objects[i]), found == expected.end() ? nullptr : found->second) << seed << " " << i;
        }
    }
}

} // namespace
