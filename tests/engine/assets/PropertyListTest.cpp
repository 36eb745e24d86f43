/*
 * Covers reading property list files into engine containers and writing them back. Each test puts
 * its files into one temporary folder set as the package root, while a second folder is the
 * writable path, so what is read and what is written stay apart. Parsed objects come back as raw
 * pointers that belong to the autorelease pool, which the fixture empties after each test. One
 * test walks a sample document kind by kind, one feeds in malformed input and looks for a null
 * result with a log line, and one writes a dictionary and compares what is read back.
 */
#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// The sample is built around edge cases: z_last.png stands before a_first.png, so sorted keys
// would be noticed; the big integer does not fit in 32 bits; the base64 data is broken across two
// lines; and one key has a value of an unknown element type. The last string mixes multibyte text
// with XML entities.
const char* const kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>z_last.png</key>
        <dict>
            <key>frame</key><string>{{2,3},{40,50}}</string>
            <key>rotated</key><true/>
        </dict>
        <key>a_first.png</key>
        <dict>
            <key>frame</key><string>{{44,3},{10,10}}</string>
            <key>rotated</key><false/>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>scale</key><real>0.5</real>
        <key>big</key><integer>5000000000</integer>
        <key>blob</key><data>aGVs
bG8=</data>
        <key>odd</key><unknown>x</unknown>
        <key>名字</key><string>中文 &amp; &lt;b&gt;</string>
    </dict>
    <key>tracks</key>
    <array><integer>-7</integer><array><string>inner</string></array><dict/></array>
</dict>
</plist>
)";

class PropertyListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->setPackageRoot(root.path());
        FileUtils::getInstance()->setWritablePath(writable.path());
    }
    // No frame loop runs in this fixture, so the pool is emptied by hand. Pointers obtained in a
    // test must not be kept past this point.
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }

    void makeFile(const std::string& relative, const std::string& content)
    {
        // An output stream does not create folders, so the parents of a path such as
        // pack/atlas.plist have to exist before the file is opened.
        std::filesystem::create_directories(std::filesystem::path(root.file(relative)).parent_path());
        std::ofstream(root.file(relative), std::ios::binary) << content;
    }

    qvtest::TempDir root;
    qvtest::TempDir writable;
};

// Collects the keys in iteration order, so comparing the result with a list checks order as well
// as content.
std::vector<std::string> keys(const Dictionary* dictionary)
{
    std::vector<std::string> names;
    for (const Dictionary::Element& element : *dictionary) {
        names.push_back(element.getStrKey());
    }
    return names;
}

TEST_F(PropertyListTest, ReadsEveryKindInDocumentOrderThroughTheSearchPaths)
{
    makeFile("pack/atlas.plist", kAtlas);
    // The file is asked for as atlas.plist but lies in pack, so it can be found only through this
    // search path.
    FileUtils::getInstance()->addSearchPath("pack");

    Dictionary* top = PropertyList::dictionaryWithContentsOfFile("atlas.plist");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(keys(top), (std::vector<std::string>{"frames", "metadata", "tracks"}));

    Dictionary* frames = dynamic_cast<Dictionary*>(top->objectForKey("frames"));
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(keys(frames), (std::vector<std::string>{"z_last.png", "a_first.png"}));
    Dictionary* last = dynamic_cast<Dictionary*>(frames->objectForKey("z_last.png"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->valueForKey("frame")->getString(), "{{2,3},{40,50}}");
    // The cast checks the stored type, which boolValue alone would not show, since a value of
    // another type might convert too.
    ASSERT_NE(dynamic_cast<Bool*>(last->objectForKey("rotated")), nullptr);
    EXPECT_TRUE(last->valueForKey("rotated")->boolValue());

    Dictionary* metadata = dynamic_cast<Dictionary*>(top->objectForKey("metadata"));
    ASSERT_NE(metadata, nullptr);
    ASSERT_NE(dynamic_cast<Integer*>(metadata->objectForKey("format")), nullptr);
    EXPECT_EQ(metadata->valueForKey("format")->intValue(), 2);
    EXPECT_EQ(metadata->valueForKey("scale")->getString(), "0.5");
    // 5000000000 is above the 32-bit maximum of 2147483647, so the value is compared as text
    // instead of through intValue.
    EXPECT_EQ(metadata->valueForKey("big")->getString(), "5000000000");
    EXPECT_EQ(metadata->valueForKey("blob")->getString(), "hello");
    // An unknown element drops its key altogether, and the next key must still pair with its own
    // value.
    EXPECT_EQ(metadata->objectForKey("odd"), nullptr);
    EXPECT_EQ(metadata->valueForKey("名字")->getString(), "中文 & <b>");

    Array* tracks = dynamic_cast<Array*>(top->objectForKey("tracks"));
    ASSERT_NE(tracks, nullptr);
    ASSERT_EQ(tracks->count(), 3u);
    EXPECT_EQ(dynamic_cast<Integer*>(tracks->objectAtIndex(0))->getValue(), -7);
    EXPECT_EQ(dynamic_cast<String*>(dynamic_cast<Array*>(tracks->objectAtIndex(1))->objectAtIndex(0))->getString(), "inner");
    EXPECT_EQ(dynamic_cast<Dictionary*>(tracks->objectAtIndex(2))->count(), 0u);
}

TEST_F(PropertyListTest, BadFilesGiveNothingAndALogLine)
{
    // Three hundred nested arrays form well-formed XML, so a null result here comes from the
    // nesting depth and not from a syntax error.
    std::string deep;
    for (int i = 0; i < 300; ++i) {
        deep += "<array>";
    }
    for (int i = 0; i < 300; ++i) {
        deep += "</array>";
    }
    const struct {
        const char* name;
        // A std::string is needed because the binary case holds a zero byte. Its explicit length
        // of 10 covers eight letters and digits, the zero and the final byte; without it the text
        // would end after bplist00.
        std::string content;
    } cases[] = {
        {"truncated.plist", "<plist><dict><key>a</key><string>x"},
        {"empty.plist", ""},
        {"novalue.plist", "<plist version=\"1.0\"></plist>"},
        {"deep.plist", "<plist>" + deep + "</plist>"},
        {"binary.plist", std::string("bplist00\0\x01", 10)},
    };
    for (const auto& c : cases) {
        makeFile(c.name, c.content);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(PropertyList::readFile(c.name), nullptr) << c.name;
        // Reading the captured text also ends the capture, which must happen before the next round
        // starts another one.
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("PropertyList"), std::string::npos) << c.name;
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(PropertyList::readFile("missing.plist"), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("missing.plist"), std::string::npos);

    // The file is valid but its root is an array, so the dictionary reader gives null while the
    // array reader accepts it.
    makeFile("list.plist", "<plist><array><true/></array></plist>");
    EXPECT_EQ(PropertyList::dictionaryWithContentsOfFile("list.plist"), nullptr);
    ASSERT_NE(PropertyList::arrayWithContentsOfFile("list.plist"), nullptr);
}

TEST_F(PropertyListTest, WrittenFilesReadBackTheSame)
{
    Dictionary* top = Dictionary::create();
    top->setObject(String::create("<&> \"quoted\" 中文\n"), "text");
    // The smallest int is written as a subtraction because 2147483648 alone does not fit in an int
    // before the minus sign is applied.
    top->setObject(Integer::create(-2147483647 - 1), "min");
    top->setObject(Float::create(0.1f), "float");
    top->setObject(Double::create(1.0 / 3.0), "double");
    top->setObject(Bool::create(false), "flag");
    top->setObject(String::create(""), "empty");
    // A numeric key goes in here, yet the file stores keys as text, so it is looked up as "42"
    // after reading.
    top->setObject(String::create("by number"), 42);
    Array* list = Array::create();
    list->addObject(Dictionary::create());
    list->addObject(String::create("second"));
    top->setObject(list, "list");

    // Missing folders are not created on writing, so this call fails. The relative path of the
    // next call lands in the writable folder.
    EXPECT_FALSE(PropertyList::writeToFile(top, "no/such/dir/copy.plist"));
    ASSERT_TRUE(PropertyList::writeToFile(top, "copy.plist"));
    Dictionary* back = PropertyList::dictionaryWithContentsOfFile(writable.file("copy.plist"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(keys(back), (std::vector<std::string>{"text", "min", "float", "double", "flag", "empty", "42", "list"}));
    EXPECT_EQ(back->valueForKey("text")->getString(), "<&> \"quoted\" 中文\n");
    EXPECT_EQ(dynamic_cast<Integer*>(back->objectForKey("min"))->getValue(), -2147483647 - 1);
    EXPECT_EQ(dynamic_cast<Float*>(back->objectForKey("float"))->getValue(), 0.1f);
    // A real number always reads back as a Float object, even when written from a Double. The
    // exact value keeps the full double precision, which 1.0 / 3.0 would lose as a float.
    EXPECT_EQ(dynamic_cast<Float*>(back->objectForKey("double"))->getExactValue(), 1.0 / 3.0);
    EXPECT_FALSE(dynamic_cast<Bool*>(back->objectForKey("flag"))->getValue());
    EXPECT_EQ(back->valueForKey("42")->getString(), "by number");
    // Equal text for both trees covers the entries not checked one by one, such as the empty
    // string and the nested list.
    EXPECT_EQ(PropertyList::toText(back), PropertyList::toText(top));
}

} // namespace
