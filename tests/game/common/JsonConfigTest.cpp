/*
 * Stores small JSON documents as scrambled package files and reads single values back through the
 * config readers, which take the path without the ".sc" ending. Game and hero values are looked up
 * under a platform and then an edition, here "android" and "free", while the section readers take
 * the section's name from the caller. A failed lookup gives a default, an empty text or false and,
 * in the cases checked here, a line on stderr. Tests that expect such lines must start capturing
 * before the call and fetch the log after it.
 */
#include "game/common/JsonConfig.h"

#include "engine/base/String.h"
#include "game/common/RapidData.h"
#include "tests/support/DataPackage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class JsonConfigTest : public testing::Test {
protected:
    // Stores `json` scrambled as the package file "<name>.sc".
    void addDataFile(const std::string& name, const std::string& json)
    {
        const std::string path = package.packageFile(name + ".sc");
        // Opening an output stream does not create folders, so "data" has to exist before the file
        // is written.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << scrambleRapidData(json);
    }

    // Ends the capture and returns its text, so it needs a CaptureStderr call before it and works
    // once for each such call.
    std::string captured()
    {
        return testing::internal::GetCapturedStderr();
    }

    qvtest::DataPackage package{{qvtest::tableSql("t", {"a"}, {})}};
};

TEST_F(JsonConfigTest, GameAndHeroValuesOfThePlatformAndEdition)
{
    addDataFile("data/game_info.txt",
                R"({"android":{"free":{"max_level":"75","mail_to":"a@b.c","empty":""}},)"
                R"("ios":{"free":{"max_level":"99"}}})");
    addDataFile("data/hero_info.txt", R"({"android":{"free":{"hero_pub":"1004;1005"}}})");
    EXPECT_EQ(readGameJson("mail_to"), "a@b.c");
    // The text "75" is converted to a number. The "ios" branch holds 99, so this also shows that
    // the platform is respected.
    EXPECT_EQ(readGameJsonInt("max_level", 60), 75);
    // The key exists, but its empty text gives the default instead of 0.
    EXPECT_EQ(readGameJsonInt("empty", 60), 60);
    EXPECT_EQ(readHeroJson("hero_pub"), "1004;1005");

    testing::internal::CaptureStderr();
    EXPECT_EQ(readGameJsonInt("missing", 60), 60);
    EXPECT_NE(captured().find("data/game_info.txt checkObjectExist(missing) is not exist."),
              std::string::npos);
}

TEST_F(JsonConfigTest, SectionAndKeyReaders)
{
    addDataFile("data/season.txt", R"({"season":{"name":"S1","count":"3","number":4}})");
    std::string out = "unchanged";
    EXPECT_TRUE(readJson("data/season.txt", "season", "name", out));
    EXPECT_EQ(out, "S1");
    out = "unchanged";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(readJson("data/season.txt", "season", "none", out));
    EXPECT_FALSE(readJson("data/season.txt", "other", "name", out));
    // The key is present, but its value is the JSON number 4. These readers accept only text, so
    // this counts as a failure and leaves the output alone.
    EXPECT_FALSE(readJson("data/season.txt", "season", "number", out));
    const std::string log = captured();
    EXPECT_EQ(out, "unchanged");
    EXPECT_NE(log.find("season checkObjectExist(none) is not exist."), std::string::npos);
    EXPECT_NE(log.find("data/season.txt checkObjectExist(other) is not exist."), std::string::npos);

    engine::Dictionary* values = engine::Dictionary::create();
    EXPECT_TRUE(readJsonDict("data/season.txt", "season", values));
    // Of the three members only "name" and "count" are texts; "number" is left out and the call
    // still succeeds.
    EXPECT_EQ(values->count(), 2u);
    EXPECT_EQ(values->valueForKey("count")->getString(), "3");
    EXPECT_FALSE(readJsonDict("data/season.txt", "other", values));
}

TEST_F(JsonConfigTest, BrokenAndMissingFilesGiveTheFailureResult)
{
    // The document breaks off after "free", so the file is found and unscrambled but fails to
    // parse.
    addDataFile("data/game_info.txt", R"({"android":{"free":)");
    testing::internal::CaptureStderr();
    EXPECT_EQ(readGameJson("max_level"), "");
    EXPECT_EQ(readGameJsonInt("max_level", 60), 60);
    const std::string log = captured();
    EXPECT_NE(log.find("GetParseError(data/game_info.txt)"), std::string::npos);
    std::string out;
    EXPECT_FALSE(readJson("data/none.txt", "a", "b", out));
    EXPECT_EQ(readHeroJson("hero_pub"), "");
}

TEST_F(JsonConfigTest, ParsedValueReaders)
{
    rapidjson::Document document;
    document.Parse(R"({"android":{"free":{"key":"value"}}})");
    EXPECT_EQ(readJsonPlatformAppTypeByKey(document, "key", "default", "doc"), "value");
    EXPECT_EQ(readJsonPlatformAppTypeByKey(document, "none", "default", "doc"), "default");
    // Here "free" is an object, not a text, so the default is returned. Once the document is
    // parsed again below with a text in that place, the text itself comes back.
    EXPECT_EQ(readJsonPlatformAppType(document, "default", "doc"), "default");
    document.Parse(R"({"android":{"free":"edition text"}})");
    EXPECT_EQ(readJsonPlatformAppType(document, "default", "doc"), "edition text");
    EXPECT_EQ(OSType2(), "android");
    EXPECT_EQ(AppType2(), "free");
}

} // namespace
