/*
 * Checks the SQLite helpers on real database files in a temporary directory, both keyed and plain.
 * makeDatabase creates a file through SQLite directly, and the tests then open it with DBUtil,
 * either through openDB or through Opened, before reading and writing. The helpers return 1 for
 * success and 0 for failure, and a select without a result gives empty text. Handles must be
 * closed by whoever opened them.
 */
#include "game/data/DBUtil.h"

#include "engine/assets/FileUtils.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Makes a database file holding table t(a, b) with one row, keyed with `key` when not empty.
void makeDatabase(const std::string& path, const std::string& key)
{
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
    if (!key.empty()) {
        // The key has to be set before the first statement, because the pages are encrypted as
        // they are written. A failed ASSERT here leaves only this helper, not the test that called
        // it.
        ASSERT_EQ(sqlite3_key(handle, key.data(), static_cast<int>(key.size())), SQLITE_OK);
    }
    const char* sql = "CREATE TABLE t (a TEXT, b TEXT); INSERT INTO t VALUES ('1', 'one')";
    ASSERT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A handle on `path` with the database key applied the way the game does it.
class Opened {
public:
    explicit Opened(const std::string& path)
    {
        sqlite3_open(path.c_str(), &handle);
        // Holds 1 when the file can be read after this step, which includes a plain file that
        // needs no key.
        keyed = DBUtil::decryptDB(handle, path, true);
    }
    // Closes the handle at the end of the scope; some tests use an inner block so that the file is
    // closed before they continue.
    ~Opened() { sqlite3_close(handle); }
    sqlite3* handle = nullptr;
    int keyed = 0;
};

class DBUtilTest : public ::testing::Test {
protected:
    qvtest::TempDir dir;
    // Must stay below dir: members are initialised in the order of declaration, and this one uses
    // dir.
    std::string path = dir.file("db.sqlite");
};

TEST_F(DBUtilTest, TellsKeyedFromPlainFiles)
{
    makeDatabase(path, "");
    EXPECT_FALSE(isDBEncry(path));

    const std::string keyed = dir.file("keyed.sqlite");
    makeDatabase(keyed, DBUtil::getDBKey());
    EXPECT_TRUE(isDBEncry(keyed));

    EXPECT_FALSE(isDBEncry(dir.file("missing")));
    // Shorter than the 16-byte header of an SQLite file. Neither such a file nor a missing one
    // counts as keyed.
    std::ofstream(dir.file("short")) << "SQLite";
    EXPECT_FALSE(isDBEncry(dir.file("short")));
}

TEST_F(DBUtilTest, KeyedFileOpensWithTheKeyAndAWrongKeyIsReported)
{
    makeDatabase(path, DBUtil::getDBKey());
    {
        Opened db(path);
        EXPECT_EQ(db.keyed, 1);
        EXPECT_EQ(DBUtil::select(db.handle, "t", "b", "a = '1'"), "one");
    }
    const std::string other = dir.file("other.sqlite");
    makeDatabase(other, "some other key");
    // Opening succeeds even with the wrong key; the mismatch only shows when the key is checked,
    // and reads then give empty text.
    Opened wrong(other);
    EXPECT_EQ(wrong.keyed, 0);
    EXPECT_EQ(DBUtil::select(wrong.handle, "t", "b", ""), "");
}

TEST_F(DBUtilTest, OpenDBOpensInTheWritableDirectoryAndReportsFailures)
{
    // openDB takes names relative to this directory, so it must be set first.
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    makeDatabase(dir.file("keyed.db"), DBUtil::getDBKey());
    makeDatabase(dir.file("wrong.db"), "some other key");

    sqlite3* handle = nullptr;
    ASSERT_EQ(DBUtil::openDB(handle, "keyed.db", true), 1);
    EXPECT_EQ(DBUtil::select(handle, "t", "b", ""), "one");
    sqlite3_close(handle);

    testing::internal::CaptureStderr();
    EXPECT_EQ(DBUtil::openDB(handle, "wrong.db", true), 0);
    // The handle still held the closed connection from above, so this shows that a failed open
    // resets it.
    EXPECT_EQ(handle, nullptr);
    // The directory does not exist, so SQLite cannot create the file there.
    EXPECT_EQ(DBUtil::openDB(handle, "missing/none.db", true), 0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Database file(" + dir.file("wrong.db") + ") password is not correct."),
              std::string::npos);
    EXPECT_NE(log.find("Database file(" + dir.file("missing/none.db") + ") is not exit."),
              std::string::npos);
    // The log may name the file but must not contain the beginning of the key.
    EXPECT_EQ(log.find(DBUtil::getDBKey().substr(0, 20)), std::string::npos);
}

TEST_F(DBUtilTest, PlainFileOpensWithoutTheKey)
{
    makeDatabase(path, "");
    Opened db(path);
    EXPECT_EQ(db.keyed, 1);
    EXPECT_EQ(DBUtil::select(db.handle, "t", "b", ""), "one");
    // With the flag off no key is applied, and that also counts as success.
    EXPECT_EQ(DBUtil::decryptDB(db.handle, path, false), 1);
}

TEST_F(DBUtilTest, PlainFileIsKeyedInPlaceOnce)
{
    makeDatabase(path, "");
    ASSERT_EQ(DBUtil::encryptDB(path, true), 1);
    EXPECT_TRUE(isDBEncry(path));
    // The working copy made during keying must be gone afterwards.
    EXPECT_FALSE(std::ifstream(path + ".keying").good());
    {
        Opened db(path);
        EXPECT_EQ(db.keyed, 1);
        EXPECT_EQ(DBUtil::select(db.handle, "t", "b", "a = '1'"), "one");
    }
    const std::string keyedBytes = fileBytes(path);
    // An already keyed file is recognised and left alone: the result is 1 and the bytes stay the
    // same, so the call can be repeated.
    EXPECT_EQ(DBUtil::encryptDB(path, true), 1);
    EXPECT_EQ(fileBytes(path), keyedBytes);

    const std::string untouched = dir.file("untouched.sqlite");
    makeDatabase(untouched, "");
    EXPECT_EQ(DBUtil::encryptDB(untouched, false), 1);
    EXPECT_FALSE(isDBEncry(untouched));
}

TEST_F(DBUtilTest, UpdateAddsAMissingColumnOnceAndWrites)
{
    makeDatabase(path, "");
    Opened db(path);
    // The table has no column c yet, so it is added with the given type before the value is
    // written. The empty condition means that every row is updated.
    DBUtil::update(db.handle, "t", "c", "first", "", "TEXT");
    EXPECT_EQ(DBUtil::getTableInfo(db.handle, "t"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(DBUtil::select(db.handle, "t", "c", "a = '1'"), "first");

    DBUtil::update(db.handle, "t", "c", "second", "a = '1'", "TEXT");
    // The column exists now, so the second update only writes.
    EXPECT_EQ(DBUtil::getTableInfo(db.handle, "t").size(), 3u);
    EXPECT_EQ(DBUtil::select(db.handle, "t", "c", ""), "second");
}

TEST_F(DBUtilTest, ValuesWithQuotesSemicolonsAndSqlWordsRoundTrip)
{
    makeDatabase(path, "");
    Opened db(path);
    const std::vector<std::string> values = {
        "it's", "a\"b", "x'); DROP TABLE t; --", "SELECT * FROM t WHERE 1=1", "'", "",
    };
    for (size_t i = 0; i < values.size(); ++i) {
        // The index keeps the keys distinct, so each condition matches one row, and appending the
        // value puts the same awkward characters into the condition as well.
        const std::string key = "k" + std::to_string(i) + values[i];
        ASSERT_EQ(DBUtil::insertData(db.handle, "t", {"a", "b"}, {key, values[i]}), 1);
        // Conditions are inserted into the statement as SQL text, so a value in one must go
        // through quoteText, which doubles inner quotes. Inserted and updated values are passed as
        // they are.
        EXPECT_EQ(DBUtil::select(db.handle, "t", "b", "a = " + DBUtil::quoteText(key)), values[i]);
        DBUtil::update(db.handle, "t", "b", values[i] + values[i], "a = " + DBUtil::quoteText(key),
                       "TEXT");
        EXPECT_EQ(DBUtil::select(db.handle, "t", "b", "a = " + DBUtil::quoteText(key)),
                  values[i] + values[i]);
    }
    // The value containing DROP TABLE was stored as text and not run.
    EXPECT_TRUE(DBUtil::isTableExist(db.handle, "t"));
    EXPECT_EQ(DBUtil::quoteText("it's"), "'it''s'");
}

TEST_F(DBUtilTest, TableHelpers)
{
    makeDatabase(path, "");
    Opened db(path);
    ASSERT_EQ(DBUtil::createTable(db.handle, "u", {"a", "b"}), 1);
    EXPECT_EQ(DBUtil::select(db.handle, "sqlite_master", "sql", "name = 'u'"),
              "CREATE TABLE u (a TEXT,b TEXT )");
    // Creating a table that already exists fails, even with different columns.
    EXPECT_EQ(DBUtil::createTable(db.handle, "u", {"a"}), 0);

    // AUTOINCREMENT makes SQLite create its own table sqlite_sequence, which the helpers must
    // leave out of the list and report as not existing.
    ASSERT_EQ(sqlite3_exec(db.handle,
                           "CREATE TABLE seq (id INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT);"
                           "INSERT INTO seq (v) VALUES (NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(DBUtil::getALLTableName(db.handle), (std::vector<std::string>{"t", "u", "seq"}));
    EXPECT_FALSE(DBUtil::isTableExist(db.handle, "sqlite_sequence"));
    // Table names are compared with case here, unlike in SQL statements.
    EXPECT_FALSE(DBUtil::isTableExist(db.handle, "T"));

    EXPECT_EQ(DBUtil::insertTableInfo(db.handle, "u", "n", true), 1);
    EXPECT_EQ(DBUtil::getTableInfo(db.handle, "u"), (std::vector<std::string>{"a", "b", "n"}));
    EXPECT_TRUE(DBUtil::getTableInfo(db.handle, "nothing").empty());

    // A NULL value, no matching row and a missing table all give empty text, so the caller cannot
    // tell them apart.
    EXPECT_EQ(DBUtil::select(db.handle, "seq", "v", ""), "");
    EXPECT_EQ(DBUtil::select(db.handle, "t", "b", "a = 'none'"), "");
    EXPECT_EQ(DBUtil::select(db.handle, "nothing", "b", ""), "");

    EXPECT_EQ(DBUtil::deleteData(db.handle, "t", "a = '1'"), 1);
    EXPECT_EQ(DBUtil::select(db.handle, "t", "b", ""), "");
    EXPECT_EQ(DBUtil::deleteData(db.handle, "nothing", ""), 0);
}

} // namespace
