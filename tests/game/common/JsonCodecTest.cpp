/*
 * Parses JSON texts into engine dictionaries, arrays and value objects, then casts the results to
 * check which class each kind of JSON value became. Other tests write dictionaries back to text,
 * some of them reading that text again to show what survives the round trip. The tests release
 * nothing they get: the fixture clears the shared autorelease pool after each one, so no pointer
 * may be kept beyond its test body. Failed parsing shows up as an empty container rather than a
 * null pointer, which is why many results are used without a null check.
 */
#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Bool.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/common/JsonCodec.h"
#include "game/common/JsonConverter.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

namespace {

using engine::Array;
using engine::Dictionary;

// Returns the keys in iteration order, so comparing the result with a list checks the order of the
// members as well as their presence.
std::vector<std::string> keysOf(const Dictionary* dictionary)
{
    std::vector<std::string> keys;
    for (const Dictionary::Element& element : *dictionary) {
        keys.push_back(element.getStrKey());
    }
    return keys;
}

class JsonCodecTest : public testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(JsonCodecTest, ObjectMappingWithNullMembersAndNestedArrays)
{
    Dictionary* root = JsonCodec::JSONObjectWithString(
        R"({"z":"text","gone":null,"n":5,"flag":true,"list":[1,null,[2,"x"],{"k":false}],"inner":{"a":1.5}})");
    // The null member "gone" gets no entry at all, and the remaining keys keep the order of the
    // text.
    EXPECT_EQ(keysOf(root), (std::vector<std::string>{"z", "n", "flag", "list", "inner"}));

    EXPECT_EQ(static_cast<engine::String*>(root->objectForKey("z"))->getString(), "text");
    // A whole number still arrives as a Float, not as an Integer. The dynamic_cast gives null for
    // another class, and the assertion then stops before the pointer is used.
    auto* five = dynamic_cast<engine::Float*>(root->objectForKey("n"));
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->getValue(), 5.0f);
    auto* flag = dynamic_cast<engine::Bool*>(root->objectForKey("flag"));
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->getValue());

    auto* list = dynamic_cast<Array*>(root->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    // The text lists four elements, but the null is left out, so later ones move down: the nested
    // array goes from index 2 to 1 and the object from 3 to 2.
    ASSERT_EQ(list->count(), 3u);
    auto* nested = dynamic_cast<Array*>(list->objectAtIndex(1));
    ASSERT_NE(nested, nullptr);
    ASSERT_EQ(nested->count(), 2u);
    EXPECT_EQ(static_cast<engine::String*>(nested->objectAtIndex(1))->getString(), "x");
    auto* member = dynamic_cast<Dictionary*>(list->objectAtIndex(2));
    ASSERT_NE(member, nullptr);
    EXPECT_FALSE(static_cast<engine::Bool*>(member->objectForKey("k"))->getValue());

    auto* inner = dynamic_cast<Dictionary*>(root->objectForKey("inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(static_cast<engine::Float*>(inner->objectForKey("a"))->getValue(), 1.5f);
}

TEST_F(JsonCodecTest, WholeNumbersBeyondFloatPrecisionStayExact)
{
    // A packed tower value: floor 300 * 4194304 + score 12345.
    Dictionary* root = JsonCodec::JSONObjectWithString(R"({"tower":1258303545,"time":16777217,"ratio":0.25})");
    auto* tower = dynamic_cast<engine::Float*>(root->objectForKey("tower"));
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->getExactValue(), 1258303545.0);
    // The float view is rounded: near this size floats are 128 apart, so it holds 1258303488,
    // which is 57 less than the exact value.
    EXPECT_EQ(tower->getValue(), 1258303545.0f);
    // 16777217 is 2 to the power 24 plus 1, the first positive whole number a float cannot hold.
    // Only the double behind getExactValue keeps it.
    EXPECT_EQ(static_cast<engine::Float*>(root->objectForKey("time"))->getExactValue(), 16777217.0);
    EXPECT_EQ(static_cast<engine::Float*>(root->objectForKey("ratio"))->getValue(), 0.25f);
    // The text must be made from the exact value; made from the float it would read 16777216.
    EXPECT_EQ(root->valueForKey("time")->getString(), "16777217");
}

// A number beyond a double's range reads as the largest double, with a log line: the member is
// kept, and written back and read again it is still there.
TEST_F(JsonCodecTest, ANumberBeyondADoubleKeepsItsMember)
{
    // The iterators copy the bytes as they are into a std::string, which keeps a NUL inside the
    // text. Passing it on as a C string would cut it there.
    std::ifstream in(QV_FIXTURES_DIR "/reproducers/json-number-beyond-double.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const double largest = std::numeric_limits<double>::max();

    ::testing::internal::CaptureStderr();
    Dictionary* codec = JsonCodec::JSONObjectWithString(R"({"big":1e999})");
    Dictionary* converted = JsonConverter::dictionaryFrom(text);
    Dictionary* negative = JsonConverter::dictionaryFrom(R"({"n":-1e999})");
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Only the first of the three texts has a member called "big", so this line of the log must
    // come from JsonCodec.
    EXPECT_NE(log.find("\"big\" is beyond a double's range"), std::string::npos) << log;

    auto* fromCodec = dynamic_cast<engine::Float*>(codec->objectForKey("big"));
    ASSERT_NE(fromCodec, nullptr);
    EXPECT_EQ(fromCodec->getExactValue(), largest);
    // The file's member name holds a NUL byte: the dictionary keys it by what comes before.
    auto* fromConverter = dynamic_cast<engine::Double*>(converted->objectForKey("5"));
    ASSERT_NE(fromConverter, nullptr);
    EXPECT_EQ(fromConverter->getValue(), largest);
    // The sign survives the limiting: a number too far below zero becomes the lowest double.
    EXPECT_EQ(static_cast<engine::Double*>(negative->objectForKey("n"))->getValue(), -largest);

    // The written number must have enough digits to read back as the very same double, and must
    // not be written in a form the reader would refuse.
    Dictionary* again = JsonConverter::dictionaryFrom(JsonConverter::strFrom(converted, false));
    ASSERT_NE(again->objectForKey("5"), nullptr);
    EXPECT_EQ(static_cast<engine::Double*>(again->objectForKey("5"))->getValue(), largest);
}

TEST_F(JsonCodecTest, BadTextGivesEmptyContainers)
{
    // The first four texts do not parse. The last two are valid JSON, but their root is not an
    // object, and that gives the same empty dictionary.
    for (const char* text : {"", "{", "[1,2", "nonsense", "5", "[1,2]"}) {
        Dictionary* root = JsonCodec::JSONObjectWithString(text);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->count(), 0u) << text;
    }
    // The cast gives the null pointer the type of a C string. Null text is treated like unreadable
    // text.
    EXPECT_EQ(JsonCodec::JSONObjectWithString(static_cast<const char*>(nullptr))->count(), 0u);
    EXPECT_EQ(JsonCodec::JSONArrayWithString("[1,")->count(), 0u);
    EXPECT_EQ(JsonCodec::JSONArrayWithString("7")->count(), 0u);
}

TEST_F(JsonCodecTest, ArraysFromArrayOrObjectRoots)
{
    Array* fromArray = JsonCodec::JSONArrayWithString(R"([{"id":1},null,"b"])");
    // Nulls are skipped at the root as well, so three elements become two and "b" sits at index 1.
    ASSERT_EQ(fromArray->count(), 2u);
    EXPECT_NE(dynamic_cast<Dictionary*>(fromArray->objectAtIndex(0)), nullptr);
    // With an object as root, the array takes the member values in text order and the keys are
    // lost.
    Array* fromObject = JsonCodec::JSONArrayWithString(R"({"a":"x","b":"y"})");
    ASSERT_EQ(fromObject->count(), 2u);
    EXPECT_EQ(static_cast<engine::String*>(fromObject->objectAtIndex(1))->getString(), "y");
}

TEST_F(JsonCodecTest, WritingEscapesTextsAndBlanksOtherValues)
{
    Dictionary* message = Dictionary::create();
    message->setObject(engine::String::create("TAPS"), "TAPS");
    message->setObject(engine::String::create("say \"hi\" \\ now\n\x01"), "text");
    // Only String values are written with their content. This Float keeps its key but gets an
    // empty text, so its number cannot be read back.
    message->setObject(engine::Float::create(3.0f), "a");
    message->setObject(engine::String::create("\xe4\xbd\xa0\xe5\xa5\xbd"), "q\"k");
    const std::string json = JsonCodec::JSONStringWithDictionary(message);
    // Quotes, backslashes and control characters are escaped, in keys as well as in values. The
    // UTF-8 bytes pass through unchanged, and the members come out in the order they were set.
    EXPECT_EQ(json, "{\"TAPS\":\"TAPS\",\"text\":\"say \\\"hi\\\" \\\\ now\\n\\u0001\",\"a\":\"\","
                    "\"q\\\"k\":\"\xe4\xbd\xa0\xe5\xa5\xbd\"}");

    Dictionary* back = JsonCodec::JSONObjectWithString(json);
    EXPECT_EQ(back->valueForKey("text")->getString(), "say \"hi\" \\ now\n\x01");
    EXPECT_EQ(back->valueForKey("q\"k")->getString(), "\xe4\xbd\xa0\xe5\xa5\xbd");
    EXPECT_EQ(JsonCodec::JSONStringWithDictionary(nullptr), "{}");
    Dictionary* single = Dictionary::create();
    single->setObject(engine::Float::create(2.0f), "a");
    EXPECT_EQ(JsonCodec::JSONStringWithDictionary(single), "{\"a\":\"\"}");
}

TEST_F(JsonCodecTest, ObjectFromFileThroughSearchPaths)
{
    qvtest::TempDir dir;
    std::ofstream(dir.file("answer.json")) << R"({"re":"0000"})";
    engine::FileUtils::getInstance()->setPackageRoot(dir.path());
    // The bare name is found because the temporary folder was made the package root first. A name
    // that is not found gives an empty dictionary, as the next check shows.
    EXPECT_EQ(JsonCodec::JSONObjectWithFileName("answer.json")->valueForKey("re")->getString(), "0000");
    EXPECT_EQ(JsonCodec::JSONObjectWithFileName("missing.json")->count(), 0u);
}

} // namespace

TEST_F(JsonCodecTest, ParsesAsTellsAnObjectRootFromAnArrayRoot)
{
    // An empty array still counts as parsed, which tells it apart from broken text;
    // JSONArrayWithString returns zero elements for both. A lone number is neither kind of root.
    const struct {
        const char* text;
        bool object;
        bool array;
    } cases[] = {
        {"{\"NumId\":1}", true, false},
        {"[{\"NumId\":1}]", false, true},
        {"[]", false, true},
        {"{\"a\":", false, false},
        {"", false, false},
        {"7", false, false},
    };
    for (const auto& c : cases) {
        // Adds the text to any failure message from this round of the loop, since the booleans
        // alone would not show which case failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.object, JsonCodec::parsesAs(c.text, true));
        EXPECT_EQ(c.array, JsonCodec::parsesAs(c.text, false));
    }
}
