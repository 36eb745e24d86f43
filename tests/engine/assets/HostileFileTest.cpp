// The hostile files of tests/fixtures/reproducers/, each of which once made an engine reader
// cast out of range, index out of bounds or allocate from a forged length: each now reads with
// a log line and a safe default.
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/Image.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Dictionary.h"
#include "engine/text/BitmapFont.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutReader.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

using namespace engine;

namespace {

// The macro is wrapped in std::string so that the + joins strings.
std::string reproducer(const std::string& name)
{
    return std::string(QV_FIXTURES_DIR) + "/reproducers/" + name;
}

// What a reader made of the file, in a few words the case compares.
std::string fontOutcome(const std::string& path)
{
    BitmapFont font;
    std::string error;
    // On failure the parser's own message is the outcome, so the cases also pin its wording.
    const bool parsed = font.parse(FileUtils::getInstance()->getStringFromFile(path), error);
    return parsed ? "parsed" : error;
}

std::string atlasOutcome(const std::string& path)
{
    Dictionary* root = PropertyList::dictionaryWithContentsOfFile(path);
    // The frames need a texture, but its content does not matter here, so a blank 4x4 one stands
    // in for the atlas picture. The release below gives up the reference that came with new.
    Texture2D* texture = new Texture2D();
    texture->initWithImage(Image(4, 4));
    SpriteFrameCache::getInstance()->addSpriteFramesWithDictionary(root, texture, "atlas");
    texture->release();
    return root ? "read" : "unreadable";
}

std::string armatureOutcome(const std::string& path)
{
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    if (!manager->addArmatureFileInfo(path)) {
        return "refused";
    }
    // The fixture names its armature "a" and its movement "m". The duration and first frame index
    // are reported because those are the integers whose replacement values the case checks.
    const MovementData* movement = manager->getAnimationData("a")->movement("m");
    return "dr " + std::to_string(movement->duration) + " fi " +
        std::to_string(movement->bones.at(0).frames.at(0).frameIndex);
}

std::string layoutOutcome(const std::string& path)
{
    ui::Widget* root = ui::LayoutReader::getInstance()->widgetFromJsonFile(path);
    if (!root) {
        return "refused";
    }
    // Only a label has a text alignment, so for other widgets the outcome ends after the tag.
    auto* label = dynamic_cast<ui::Label*>(root);
    return "tag " + std::to_string(root->getTag()) +
        (label ? " align " + std::to_string(label->getTextHorizontalAlignment()) : "");
}

// The outcome must match exactly, while the logged text only has to occur somewhere in what was
// written to stderr.
struct HostileFile {
    const char* file;
    std::function<std::string(const std::string&)> read;
    const char* outcome;
    const char* logged;
};

// GoogleTest finds this through the struct's namespace and names a failing case by its file
// instead of dumping the struct's bytes.
void PrintTo(const HostileFile& file, std::ostream* out)
{
    *out << file.file;
}

class HostileFileTest : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileFileTest, ReadsWithALogLineAndASafeDefault)
{
    // Created before the capture begins, so whatever its construction writes to stderr stays out
    // of the log being checked.
    qvtest::HeadlessEngine engine;
    ::testing::internal::CaptureStderr();
    const std::string outcome = GetParam().read(reproducer(GetParam().file));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(outcome, GetParam().outcome);
    EXPECT_NE(log.find(GetParam().logged), std::string::npos) << log;
}

// In the first font the out-of-range glyph is dropped, which leaves none and makes the parse fail
// with "no glyphs". The second logs its glyph id before failing over the absent common line. In
// the other cases the file is still read and the bad number gives way to a default: 0 for the
// duration, -1 for the tag, 0 for the alignment.
INSTANTIATE_TEST_SUITE_P(Reproducers, HostileFileTest,
    ::testing::Values(HostileFile{"bmfont-glyph-id-1e10.fnt", fontOutcome, "no glyphs", "glyph id: 1e+10 is out of range"},
        HostileFile{"bmfont-id-out-of-range.fnt", fontOutcome, "no common line", "glyph id: inf is out of range"},
        HostileFile{"plist-atlas-format-inf.plist", atlasOutcome, "read", "format: inf is out of range"},
        HostileFile{"armature-int-out-of-range.json", armatureOutcome, "dr 0 fi 0", "armature: dr: 1e+42 is out of range"},
        HostileFile{"layout-int-out-of-range.json", layoutOutcome, "tag -1", "LayoutReader: tag: 1e+42 is out of range"},
        HostileFile{"layout-label-negative-alignment.json", layoutOutcome, "tag -1 align 0",
            "hAlignment -1 is not an alignment"}),
    [](const ::testing::TestParamInfo<HostileFile>& info) {
        // Test names may hold only letters, digits and underscores, so the extension is cut off
        // and the rest is mapped: "bmfont-glyph-id-1e10.fnt" becomes "bmfont_glyph_id_1e10". Names
        // must still differ after this.
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The pictures that broke the old decoder: the one that is a valid PNG (an empty first data
// chunk is allowed) decodes; the others are refused with a reason, none decoded from what its
// chunk lengths claim.
TEST(HostileImageTest, PicturesDecodeOrAreRefusedWithAReason)
{
    const struct {
        const char* file;
        const char* size;
    } cases[] = {{"image-jpeg-huffman-index.jpg", "refused"}, {"image-png-empty-idat.png", "16x16"},
        {"image-png-idat-claims-1.5GiB.png", "refused"}, {"image-png-idat-2GiB-realloc.png", "refused"}};
    for (const auto& c : cases) {
        // A new image for each file, so no pixels or error text carry over from the previous one.
        Image image;
        const bool decoded = image.initWithFile(reproducer(c.file));
        EXPECT_EQ(decoded ? std::to_string(image.getWidth()) + "x" + std::to_string(image.getHeight()) : "refused",
            c.size) << c.file;
        // Success, an empty error and a non-empty image must go together: a refused picture has to
        // give a reason and hold no pixels.
        EXPECT_EQ(decoded, image.getError().empty()) << c.file;
        EXPECT_EQ(decoded, !image.isEmpty()) << c.file;
    }
}

} // namespace
