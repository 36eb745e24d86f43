/*
 * Checks the sample package from two sides. The plain tests read its property lists straight from
 * the package folder and compare the names and layer numbers in them with the sheets, the sound
 * files and each other. The SampleBattle tests build the map, move its battle layer or camera, and
 * check the placed figures and the drawn window. The plain tests make a headless engine of their
 * own, while the others use the one of the fixture.
 */
#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZRole.h"
#include "tests/game/battle/SampleBattle.h"
#include "tests/support/SheetFrames.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using battletest::SampleBattle;
using qvtest::sheetFrames;

// Goes through the role lists found in the package, so a newly added role is covered without a
// change here. A list named 1002Data.plist belongs to the id 1002, whose sheets and sound folder
// are found from that id.
TEST(SampleRoles, EveryFrameAndSoundTheAnimationsNameIsPackaged)
{
    qvtest::HeadlessEngine engine;
    int checked = 0;
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QV_PACKAGE_DIR)) {
        const std::string file = entry.path().filename().string();
        const size_t suffix = file.rfind("Data.plist");
        // The map layers and the shared reactions (which show the role's own pictures) name no frames.
        if (suffix == std::string::npos || file.rfind("map_", 0) == 0 || file == "utkData.plist") {
            continue;
        }
        const std::string id = file.substr(0, suffix);
        engine::Dictionary* role = engine::PropertyList::dictionaryWithContentsOfFile(entry.path().string());
        ASSERT_NE(role, nullptr) << file;
        const std::set<std::string> sheets[] = {
            sheetFrames(id + "_role.plist"), sheetFrames(id + "_effup.plist"), sheetFrames(id + "_effdown.plist")};
        // The flags, the folder names and the sheets above share one order: entry 0 of each is the
        // role itself, 1 the upper effect and 2 the lower one. Changing one order alone would
        // check frames against the wrong sheet.
        const char* const flags[] = {"isr", "ip", "id"};
        const char* const kinds[] = {"_role/", "_effup/", "_effdown/"};
        for (const auto& animation : *role) {
            // An entry that is no dictionary, or has no "an" array, leaves frames null. The sound
            // loop then runs over an empty array and the sheet loop is not entered, so entryDict
            // is not used while null.
            auto* entryDict = dynamic_cast<engine::Dictionary*>(animation.getObject());
            auto* frames = entryDict ? dynamic_cast<engine::Array*>(entryDict->objectForKey("an")) : nullptr;
            for (engine::Ref* object : frames ? *frames : *engine::Array::create()) {
                // Sounds are checked whichever sheets the animation uses; a frame with a missing
                // or empty "s" is silent.
                const engine::String* sound = static_cast<engine::Dictionary*>(object)->valueForKey("s");
                if (sound && !sound->getString().empty()) {
                    const std::string path = "sound/role/" + id + "/" + sound->getString() + ".mp3";
                    EXPECT_TRUE(std::filesystem::exists(std::string(QV_PACKAGE_DIR) + "/" + path)) << file << " " << path;
                    ++sounds;
                }
            }
            for (int kind = 0; frames && kind < 3; ++kind) {
                const engine::String* flag = entryDict->valueForKey(flags[kind]);
                // A missing flag counts the same as one that is not "true": the animation draws
                // nothing from that sheet, so its frame names need not be in it.
                if (!flag || flag->getString() != "true") {
                    continue;
                }
                for (engine::Ref* object : *frames) {
                    const engine::String* name =
                        static_cast<engine::Dictionary*>(object)->valueForKey("fn");
                    ASSERT_NE(name, nullptr) << file << " " << animation.getStrKey();
                    // Sheet frames carry their folder in the name, as in 1002_role/stand_0.png,
                    // while the animation holds only the last part.
                    EXPECT_EQ(sheets[kind].count(id + kinds[kind] + name->getString()), 1u)
                        << file << " " << animation.getStrKey() << " " << name->getString();
                    ++checked;
                }
            }
        }
    }
    // With an empty folder or renamed keys the loops would check nothing and pass; these lower
    // limits make that a failure.
    EXPECT_GT(checked, 100);
    EXPECT_GT(sounds, 10);
}

// The map adds each layer at z 1000 - its "lzd": the battle layer must have the smallest, and a
// slower (further) layer never a smaller one than a faster layer.
TEST(SampleMaps, EveryMapDrawsItsBattleLayerInFrontAndItsFarLayersFurthestBack)
{
    qvtest::HeadlessEngine engine;
    int maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QV_PACKAGE_DIR)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("map_", 0) != 0 || file.find("Data.plist") == std::string::npos) {
            continue;
        }
        SCOPED_TRACE(file);
        ++maps;
        engine::Dictionary* map = engine::PropertyList::dictionaryWithContentsOfFile(entry.path().string());
        ASSERT_NE(map, nullptr);
        std::vector<std::pair<float, int>> layers; // speed, lzd
        // Stays at -1 if no layer has one of the two battle layer names, which the check after the
        // loop reports.
        int battleLzd = -1;
        for (const auto& layer : *map) {
            auto* record = dynamic_cast<engine::Dictionary*>(layer.getObject());
            if (!record) {
                continue;
            }
            const int lzd = std::stoi(record->valueForKey("lzd")->getString());
            layers.emplace_back(std::stof(record->valueForKey("speed")->getString()), lzd);
            if (layer.getStrKey() == "main" || layer.getStrKey() == "midmain") {
                battleLzd = lzd;
            }
        }
        ASSERT_GE(battleLzd, 0) << "a map names its battle layer";
        // The battle layer counts itself, so 1 is the right answer. A second layer with the same
        // "lzd" makes it 2 and fails, since the two would share a z.
        const auto inFront = std::count_if(layers.begin(), layers.end(),
            [battleLzd](const std::pair<float, int>& layer) { return layer.second <= battleLzd; });
        EXPECT_EQ(inFront, 1) << "only the battle layer itself is drawn at or over the battle layer's z";
        for (const auto& [speed, lzd] : layers) {
            for (const auto& [otherSpeed, otherLzd] : layers) {
                // Fails for a slower layer with the smaller number: speed 0.2 with "lzd" 5 gets z
                // 995 and would cover speed 1 with "lzd" 10 at z 990. Layers of equal speed may
                // have their numbers in either order.
                EXPECT_FALSE(otherSpeed < speed && otherLzd < lzd)
                    << "the layer of speed " << otherSpeed << " is drawn over the nearer one of speed " << speed;
            }
        }
    }
    EXPECT_GE(maps, 1);
}

using SampleMap = SampleBattle;

TEST_F(SampleMap, TheBarrelStandsAsAFigureAndTheLampSwingsOverItsTrunk)
{
    ASSERT_NE(main(), nullptr);
    ASSERT_EQ(m_map->getArrayWoods()->count(), 1u);
    ASSERT_EQ(m_map->getArrayLights()->count(), 1u);
    VZRole* lamp = static_cast<VZRole*>(m_map->getArrayLights()->objectAtIndex(0));
    EXPECT_EQ(lamp->getRoleSubType(), 101);
    EXPECT_EQ(lamp->getParent(), main()->getLayerShake());
    EXPECT_EQ(lamp->getZOrder(), 99);
    // The roles on the shaking layer are counted by type, so other nodes there do not matter. The
    // two expected are the barrel and the lamp, as this test adds no fighters.
    int figures = 0;
    for (engine::Node* child : main()->getLayerShake()->getChildren()) {
        figures += dynamic_cast<VZRole*>(child) ? 1 : 0;
    }
    EXPECT_EQ(figures, 2);

    // The lamp's angle follows the battle layer's position: 400 x 0.125 is 50, and half of that,
    // negated, is -25 degrees. A tick of 0 applies the new position without letting time pass.
    main()->setPositionX(-400);
    m_map->tick(0);
    EXPECT_FLOAT_EQ(lamp->getRoleBaseRotation(), -(std::fabs(main()->getPositionX()) * 0.125f) * 0.5f);
    EXPECT_LT(lamp->getRoleBaseRotation(), 0);
    // 25 points from the trunk's centre, 5 inside its half width of 30.
    EXPECT_FLOAT_EQ(lamp->getRoleBaseAlpha(), 0.75f);
}

// Pixels of the window that no layer of the map painted: the renderer's black background.
int unpaintedPixels(const engine::Image& frame)
{
    int count = 0;
    for (int y = 0; y < frame.getHeight(); ++y) {
        for (int x = 0; x < frame.getWidth(); ++x) {
            const uint8_t* p = frame.pixel(x, y);
            // Only pure black counts as unpainted, so scenery drawn in exactly that colour would
            // be counted as a gap too.
            count += p[0] == 0 && p[1] == 0 && p[2] == 0 ? 1 : 0;
        }
    }
    return count;
}

// Wherever the camera goes, from the start of the map to its end, the player sees scenery: the
// far sky, the hills and the ground together cover the whole window.
TEST_F(SampleMap, TheSceneryCoversTheWindowFromOneEndOfTheMapToTheOther)
{
    ASSERT_NE(main(), nullptr);
    engine::Renderer renderer(960, 640);
    engine::Director::getInstance()->setRenderTarget(&renderer);
    for (const float target : {0.0f, m_map->getMapWidth()}) {
        SCOPED_TRACE(target);
        m_map->setCamer(engine::Point(target, 0), 0);
        // The camera needs time to travel, so 600 ticks of a thirtieth give it 20 seconds. The
        // ticks move the layers; the engine step after them draws the picture that is examined.
        for (int i = 0; i < 600; ++i) {
            m_map->tick(1.0f / 30);
        }
        m_engine.step();
        EXPECT_EQ(unpaintedPixels(renderer.canvas().image()), 0);
    }
    // The layer moves left as the camera goes right. On a map 1960 wide it can travel 1000, so x
    // has to be below -900. Without this check a camera that never moved would pass the coverage
    // test at the start of the map twice.
    EXPECT_LT(main()->getPositionX(), -(m_map->getMapWidth() - 960) * 0.9f) << "the camera came to the map's end";
    // The renderer is local to this test and the director outlives it, so the director must let go
    // of it before it is destroyed.
    engine::Director::getInstance()->setRenderTarget(nullptr);
}

} // namespace
