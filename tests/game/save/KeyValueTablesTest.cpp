/*
 * Checks the two key-value stores of a save: a table reached through UserDataBase, here
 * season_key, and the other table behind the UserData setters. The fixture starts the game in a
 * fresh directory and then inits the table, because season_key lives in the database which that
 * start opens. The cases then provoke duplicate rows, a refused insert and an empty value, and
 * read back what is left.
 */
#include "tests/game/save/SaveTestSupport.h"

#include "game/data/hub/UserData.h"
#include "game/data/hub/UserDataBase.h"

#include <gtest/gtest.h>

using savetest::StoredSave;

namespace {

class SeasonKeys : public UserDataBase {
public:
    SeasonKeys() : UserDataBase("season_key") {}
};

class KeyValueTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        save = savetest::startGame(dir.path());
        ASSERT_NE(nullptr, save);
        ASSERT_TRUE(table.init());
    }

    qvtest::TempDir dir;
    UserData* save = nullptr;
    SeasonKeys table;
};

} // namespace

TEST_F(KeyValueTables, ReadsNeedExactlyOneRow)
{
    EXPECT_TRUE(table.init());
    int value = 7;
    EXPECT_FALSE(table.getValue("k", value));
    // A failed read leaves the caller's variable alone, so a default put there beforehand stays.
    EXPECT_EQ(7, value);
    ASSERT_TRUE(table.updateValue("k", "5", true));
    EXPECT_TRUE(table.getValue("k", value));
    EXPECT_EQ(5, value);
    // With false the old row stays and a second one is added; with true, as below, the new value
    // replaces both.
    ASSERT_TRUE(table.updateValue("k", "6", false));
    EXPECT_FALSE(table.getValue("k", value)) << "two rows read as missing";
    ASSERT_TRUE(table.updateValue("k", "it's; DROP TABLE user", true));
    std::string text;
    EXPECT_TRUE(table.getValue("k", text));
    EXPECT_EQ("it's; DROP TABLE user", text);
    EXPECT_TRUE(table.deleteValue("never"));
}

TEST_F(KeyValueTables, AFailedReplaceKeepsTheOldValue)
{
    ASSERT_TRUE(table.updateValue("k", "old", true));
    // The trigger aborts only the insert of 'new', so a replace that has already removed the old
    // row has to bring it back.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(),
                                      "CREATE TRIGGER refuse BEFORE INSERT ON season_key "
                                      "WHEN NEW.column2 = 'new' BEGIN SELECT RAISE(ABORT, 'no'); END",
                                      nullptr, nullptr, nullptr));
    EXPECT_FALSE(table.updateValue("k", "new", true));
    std::string value;
    EXPECT_TRUE(table.getValue("k", value));
    EXPECT_EQ("old", value);
}

TEST_F(KeyValueTables, OtherTableKeepsOneRowPerKeyEvenAfterAnEmptyValue)
{
    save->setStringForKey("turns", "");
    save->setStringForKey("turns", "2");
    save->setIntForKey("turns", 3);
    EXPECT_EQ("1", StoredSave(dir.path()).value("select count(*) from other where key='turns'"));
    EXPECT_EQ(3, save->getIntForKey("turns", 0));
    save->setBoolForKey("flag", false);
    // The default is the opposite of the stored value, so a read that fell back to it would show.
    EXPECT_FALSE(save->getBoolForKey("flag", true));
    EXPECT_TRUE(save->getBoolForKey("unset", true));
}
