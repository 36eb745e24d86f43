/*
 * Checks how the backpack stacks, splits, equips, removes and lists items, mostly by comparing its
 * stored rows after a call. An added item joins a loose row of the same item and level if there is
 * room, otherwise it gets a row of its own. Equipping takes one unit out of a stack into a
 * separate row marked with the hero and slot, and unequipping puts it back. Post counts show how
 * often listeners are told about a change.
 */
#include "tests/game/save/SaveTestSupport.h"

#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/UserData.h"

#include <gtest/gtest.h>

using savetest::StoredSave;
using savetest::makeItem;

namespace {

class Inventory : public ::testing::Test {
protected:
    void SetUp() override
    {
        save = savetest::startGame(dir.path());
        ASSERT_NE(nullptr, save);
        pack = save->getBackPackData();
    }

    // "itemid:num:lv:roleid:equipindex" of every stored row, in row order.
    std::vector<std::string> storedRows()
    {
        std::vector<std::string> rows;
        for (const auto& row : StoredSave(dir.path()).rows(
                 "select itemid, num, lv, roleid, equipindex from backpack order by serial")) {
            rows.push_back(row[0] + ":" + row[1] + ":" + row[2] + ":" + row[3] + ":" + row[4]);
        }
        return rows;
    }

    // Takes a position among the dictionary's keys, counted from zero, not a serial number. The
    // key found there then leads to the row.
    BackPackItemData* row(int serialIndex)
    {
        auto keys = pack->getDicPackItems()->allKeys();
        return static_cast<BackPackItemData*>(pack->getDicPackItems()->objectForKey(
            static_cast<engine::Integer*>(keys->objectAtIndex(serialIndex))->getValue()));
    }

    // Counts the posts of one name during body. Calls can be nested to watch two names over the
    // same action.
    int posts(const char* name, const std::function<void()>& body)
    {
        struct Counter : engine::Ref {
        } counter;
        int count = 0;
        engine::NotificationCenter::getInstance()->addObserver(
            &counter, [&count](engine::Ref*) { ++count; }, name, nullptr);
        body();
        engine::NotificationCenter::getInstance()->removeAllObservers(&counter);
        return count;
    }

    qvtest::TempDir dir;
    UserData* save = nullptr;
    BackPackData* pack = nullptr;
};

} // namespace

TEST_F(Inventory, AddsStackOntoAFittingLooseRowOnly)
{
    pack->addItemData(makeItem(101, 3));
    pack->addItemData(makeItem(101, 3));
    pack->addItemData(makeItem(101, 2, 1));  // another level
    pack->addItemData(makeItem(1101, 1));
    pack->addItemData(makeItem(1101, 1));    // stack size 1
    pack->addItemData(makeItem(1, 50));      // currencies are not stored here
    EXPECT_EQ((std::vector<std::string>{"101:6:0:0:0", "101:2:1:0:0", "1101:1:0:0:0", "1101:1:0:0:0"}),
              storedRows());
    // Memory must hold as many rows as the table.
    EXPECT_EQ(4u, pack->getDicPackItems()->count());
}

TEST_F(Inventory, StacksByNumberNotByText)
{
    pack->addItemData(makeItem(101, 10));
    pack->addItemData(makeItem(101, 5));
    EXPECT_EQ((std::vector<std::string>{"101:15:0:0:0"}), storedRows())
        << "15 < 999 - 5 + 1 even though \"10\" sorts after \"995\" as text";
}

TEST_F(Inventory, EquippingSplitsOneUnitAndUnequippingReturnsIt)
{
    pack->addItemData(makeItem(101, 3, 2));
    BackPackItemData* stack = row(0);
    // One unit leaves the stack of 3, so 2 stay loose and a new row holds 1 for hero 1002 in slot
    // 4.
    EXPECT_EQ(1, posts("EVENT_EQUIP_CHANGE", [&] { pack->equip(stack, "1002", 4, true); }));
    EXPECT_EQ((std::vector<std::string>{"101:2:2:0:0", "101:1:2:1002:4"}), storedRows());

    BackPackItemData* worn = row(1);
    pack->addItemData(makeItem(101, 1, 2));  // never stacked onto the worn unit
    EXPECT_EQ((std::vector<std::string>{"101:3:2:0:0", "101:1:2:1002:4"}), storedRows());

    int backpackPosts = 0;
    // The nested count makes both numbers refer to one and the same unEquip call.
    const int equipPosts = posts("EVENT_EQUIP_CHANGE", [&] {
        backpackPosts = posts("EVENT_BACKPACK_UPDATE", [&] { pack->unEquip(worn, true); });
    });
    EXPECT_EQ(2, backpackPosts);
    EXPECT_EQ(1, equipPosts);
    // The unit returns to the loose row, 3 + 1 = 4, and the worn row is deleted.
    EXPECT_EQ((std::vector<std::string>{"101:4:2:0:0"}), storedRows());
}

TEST_F(Inventory, EquippingASingleUnitOnlyMarksIt)
{
    pack->addItemData(makeItem(1101, 1));
    // With one unit there is nothing to split, so the existing row gets the hero and slot and no
    // second row appears.
    pack->equip(row(0), "1003", 2, false);
    EXPECT_EQ((std::vector<std::string>{"1101:1:0:1003:2"}), storedRows());
}

TEST_F(Inventory, RemovalRequestsLowerOrDeleteTheRow)
{
    pack->addItemData(makeItem(101, 5));
    // The steps share one row: 5 - 2 leaves 3, taking 3 deletes it, and the last request finds no
    // row yet still posts once.
    const struct {
        int take;
        std::vector<std::string> left;
    } steps[] = {{2, {"101:3:0:0:0"}}, {3, {}}, {1, {}}};
    for (const auto& step : steps) {
        // The request is a separate object, not a row of the backpack. Its main key names the row
        // to lower and its number says how many units to take.
        BackPackItemData* request = BackPackItemData::create();
        request->setMainKey(1);
        request->setItemNum(step.take);
        EXPECT_EQ(1, posts("EVENT_BACKPACK_UPDATE", [&] { pack->removeItem(request, true); }));
        EXPECT_EQ(step.left, storedRows());
    }
}

TEST_F(Inventory, DisplayOrderLeavesOutWornRowsAndMaterials)
{
    pack->addItemData(makeItem(1101, 1));
    pack->addItemData(makeItem(1201, 1));
    pack->addItemData(makeItem(1102, 1));
    pack->addItemData(makeItem(101, 4));
    // Position 2 is the third item added, 1102, which is then left out as worn.
    pack->equip(row(2), "1002", 1, false);
    std::vector<int> order;
    for (engine::Ref* object : *pack->sortItems()) {
        order.push_back(static_cast<BackPackItemData*>(object)->getItemID());
    }
    EXPECT_EQ((std::vector<int>{1201, 1101}), order);
}

TEST_F(Inventory, AFailedInsertYieldsNoRowAndLosesNothing)
{
    pack->addItemData(makeItem(101, 3));
    // The trigger stops inserts into this table but not updates, so a split could lower the stack
    // and then fail to create the worn row.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(),
                                      "CREATE TRIGGER refuse BEFORE INSERT ON backpack "
                                      "BEGIN SELECT RAISE(ABORT, 'full'); END",
                                      nullptr, nullptr, nullptr));
    EXPECT_EQ(nullptr, pack->insertItemData(makeItem(1101, 1)));
    pack->addItemData(makeItem(1101, 1));
    // The split needs an insert, so it must fail as a whole: the stack keeps 3 units instead of
    // dropping to 2.
    pack->equip(row(0), "1002", 1, true);
    EXPECT_EQ(1u, pack->getDicPackItems()->count());
    EXPECT_EQ(3, row(0)->getItemNum());
    EXPECT_EQ((std::vector<std::string>{"101:3:0:0:0"}), storedRows());
}
