/*
 * Checks text lookup by key in the language table, with the column picked from the device language
 * that LC_ALL stands for here. Each test builds a data package holding a generated table, connects
 * it with connectData and then asks the shared VZLanguage object. Cells contain their own column
 * name, so a result shows directly which column was read. A key that finds no row comes back as
 * its own text.
 */
#include "game/app/HookConnections.h"
#include "game/common/VZLanguage.h"

#include "tests/support/DataPackage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The order matters: row() fills the cells by position, and languageTable() overwrites positions 4
// and 5 as EN and French.
const std::vector<std::string> kColumns = {
    "id", "Key", "CN", "ZhHant", "EN", "French", "Italian", "German", "Spanish", "Russian",
    "Korean", "Japanese", "Hungarian", "Portuguese", "Arabic", "Thai", "Viet", "Turkish",
    "Finnish", "Indonesian", "Norsk", "Pilipinas"};

// A row whose text in each language column is the column's name, after the key.
std::vector<std::string> row(const std::string& id, const std::string& key)
{
    std::vector<std::string> cells = {id, key};
    // Starts after "id" and "Key", the two columns that hold no translation. For the key "k0" the
    // EN cell becomes "k0:EN".
    for (size_t i = 2; i < kColumns.size(); ++i) {
        cells.push_back(key + ":" + kColumns[i]);
    }
    return cells;
}

// One note row after the header, then `count` numbered rows "k0", "k1", ... and two named ones.
std::string languageTable(int count)
{
    qvtest::Rows rows = {std::vector<std::string>(kColumns.size(), "note")};
    for (int i = 0; i < count; ++i) {
        rows.push_back(row(std::to_string(i), "k" + std::to_string(i)));
    }
    rows.push_back(row("x", "金币"));
    // This row has a marker character inside its key, and its French cell is emptied below to tell
    // an empty translation from a missing row.
    std::vector<std::string> marked = row("y", "加载中↓请稍候");
    marked[4] = "Loading↓Please wait";
    marked[5] = "";
    rows.push_back(marked);
    return qvtest::tableSql("language", kColumns, rows);
}

void useLocale(const char* locale)
{
    // Replaces the value for the whole process, and it stays in place for later tests, so a test
    // that depends on the language sets its own.
    setenv("LC_ALL", locale, 1);
}

struct LanguageCase {
    const char* locale;
    const char* column;
};

class VZLanguageDeviceTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(VZLanguageDeviceTest, TextInTheDeviceLanguage)
{
    qvtest::DataPackage package({languageTable(2)});
    HookConnections::connectData();
    useLocale(GetParam().locale);
    EXPECT_EQ(VZLanguage::share()->getString("金币"), std::string("金币:") + GetParam().column);
}

// Languages without a column of their own, such as hi_IN, and the plain "C" locale fall back to
// EN. The index is appended to each test name because EN occurs more than once and the names must
// be unique.
INSTANTIATE_TEST_SUITE_P(
    Locales, VZLanguageDeviceTest,
    testing::Values(LanguageCase{"C", "EN"}, LanguageCase{"en_US.UTF-8", "EN"},
                    LanguageCase{"zh_CN.UTF-8", "CN"}, LanguageCase{"zh_TW.UTF-8", "ZhHant"},
                    LanguageCase{"fr_FR.UTF-8", "French"}, LanguageCase{"ru_RU.UTF-8", "Russian"},
                    LanguageCase{"ja_JP.UTF-8", "Japanese"}, LanguageCase{"nb_NO.UTF-8", "Norsk"},
                    LanguageCase{"fi_FI.UTF-8", "Finnish"},
                    LanguageCase{"id_ID.UTF-8", "Indonesian"},
                    LanguageCase{"hi_IN.UTF-8", "EN"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.column) +
                                                                  std::to_string(info.index); });

TEST(VZLanguageTest, UnknownKeysAndMarkers)
{
    qvtest::DataPackage package({languageTable(2)});
    HookConnections::connectData();
    useLocale("en_US.UTF-8");
    VZLanguage* language = VZLanguage::share();
    EXPECT_EQ(language->getString("没有的键"), "没有的键");
    // The table has only two numbered rows here, so this number finds nothing and comes back
    // unchanged.
    EXPECT_EQ(language->getString("400"), "400");
    EXPECT_EQ(language->getString("加载中↓请稍候"), "Loading↓Please wait");
    EXPECT_EQ(language->getStringFrom("410", "金币"), language->getString("金币"));
    EXPECT_EQ(language->getString("k0"), "k0:EN");
    useLocale("fr_FR.UTF-8");
    // An empty cell is returned as empty text; only a missing row falls back to the key.
    EXPECT_EQ(language->getString("加载中↓请稍候"), "");
    EXPECT_EQ(language->getString("note"), "note");
}

TEST(VZLanguageTest, AKeyWithoutARowIsLoggedWithTheKey)
{
    qvtest::DataPackage package({languageTable(2)});
    HookConnections::connectData();
    useLocale("zh_CN.UTF-8");
    VZLanguage* language = VZLanguage::share();
    // The log goes to stderr, so each lookup is captured separately: the first must stay silent
    // about rows, the second must name the key.
    testing::internal::CaptureStderr();
    language->getString("金币");
    const std::string found = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    language->getString("没有的键");
    const std::string missing = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string::npos, found.find("no row")) << found;
    EXPECT_NE(std::string::npos, missing.find("VZLanguage::getString()   no row:没有的键")) << missing;
}

TEST(VZLanguageTest, RowsFrom379To412AreAlsoReachedByTheirNumber)
{
    // With 420 numbered rows, 378 and 413 exist as well. They come back unchanged because of the
    // range limits, not because their rows are absent.
    qvtest::DataPackage package({languageTable(420)});
    HookConnections::connectData();
    useLocale("en_US.UTF-8");
    VZLanguage* language = VZLanguage::share();
    EXPECT_EQ(language->getString("400"), "k400:EN");
    EXPECT_EQ(language->getString("379"), "k379:EN");
    EXPECT_EQ(language->getString("412"), "k412:EN");
    EXPECT_EQ(language->getString("378"), "378");
    EXPECT_EQ(language->getString("413"), "413");
}

TEST(VZLanguageTest, WithoutATableEveryKeyIsItsOwnText)
{
    // The package has a table, but none named "language".
    qvtest::DataPackage package({qvtest::tableSql("t", {"a"}, {})});
    HookConnections::connectData();
    EXPECT_EQ(VZLanguage::share()->getString("金币"), "金币");
    EXPECT_FALSE(VZLanguage::share()->isIndiaLanguage());
}

} // namespace
