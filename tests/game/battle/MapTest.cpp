/*
 * Builds battle maps from small plist texts and checks what the map code makes of them: layers,
 * sprite batches, floor line, camera steps and shaking. String helpers nest items in layers and
 * layers in a file. The fixture writes that text into a temporary data package, under the resource
 * name that a row of its map table gives for the id, and then initialises a map by that id.
 * Textures have to be cached and the mission placed in the scene before a map is built, which the
 * fixture's setup does.
 */
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZMission.h"
#include "game/data/battle/VZMapSceneData.h"
#include "engine/scene/Scene.h"
#include "game/data/hub/VZAnimateData.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/DataPackage.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// One picture entry of a layer. std::to_string writes floats with six decimals, so x 480 is stored
// as "480.000000". `extra` goes in before the closing dict tag, so it must hold complete key and
// string pairs, such as a skewX of 180.
std::string item(const std::string& key, const std::string& name, float x, float y, const std::string& extra = "")
{
    return "<key>" + key + "</key><dict><key>name</key><string>" + name + "</string><key>x</key><string>" +
        std::to_string(x) + "</string><key>y</key><string>" + std::to_string(y) +
        "</string><key>type</key><string>0</string><key>sx</key><string>1</string><key>sy</key><string>1</string>" +
        extra + "</dict>";
}

// The items share one dict with the layer's own settings, so an item key must not be lzd, postype
// or speed.
std::string layer(const std::string& name, int zOrder, int posType, float speed, const std::string& items)
{
    return "<key>" + name + "</key><dict><key>lzd</key><string>" + std::to_string(zOrder) +
        "</string><key>postype</key><string>" + std::to_string(posType) + "</string><key>speed</key><string>" +
        std::to_string(speed) + "</string>" + items + "</dict>";
}

std::string mapFile(const std::string& layers)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + layers + "</dict></plist>";
}

// The wide fixture map: a far layer with its own sky image and a mirrored tree, the main layer
// with its floor line 120 and a rock near x 2900, a front layer mirrored the other way.
std::string wideMap()
{
    return mapFile(layer("far", 0, 0, 0.5f,
                       item("sky", "bg_sky", 480, 100) + item("tree", "tree", 200, 100, "<key>skewX</key><string>180</string>")) +
        layer("main", 2, 1, 1, item("line", "line", 0, 120) + item("rock", "rock", 2900, 60)) +
        layer("front", 3, 2, 1.5f, item("leaf", "leaf", 100, -50, "<key>skewY</key><string>180</string>")));
}

// Each row of the table in the constructor gives its values in this column order.
const std::vector<std::string> kMapColumns = {"id", "sort", "name", "res"};

class MapTest : public ::testing::Test {
protected:
    // The last column has to agree with the `res` passed to buildMap for the same id: 5 goes with
    // fixmap, 6 with baremap and 7 with twicemap. Otherwise the plist is written under a name the
    // record doesn't point to.
    MapTest()
        : m_package({qvtest::tableSql("map", kMapColumns,
              {{"note", "", "", ""}, {"int", "", "", ""}, {"5", "1", "wide", "fixmap"}, {"6", "1", "bare", "baremap"},
                  {"7", "1", "twice", "twicemap"}})})
    {
    }

    void SetUp() override
    {
        battletest::cacheTexture("bg_sky.png", 960, 200);
        battletest::cacheTexture("fixmap.pkm");
        battletest::cacheTexture("effect_effup.pkm");
        battletest::cacheFrames("fixmap.pkm", {"tree.png", "rock.png", "leaf.png"});
        m_mission = VZMission::create();
        m_mission->setMapBatch("fixmap");
        m_engine.scene()->addChild(m_mission);
    }

    // Writes the plist, then loads it through the map record `id`. The temporary stream is closed
    // at the end of its statement, so the text is flushed to disk before initWith runs. The map
    // joins the mission before it is initialised.
    VZMap* buildMap(int id, const std::string& res, const std::string& file)
    {
        std::ofstream(m_package.packageFile(res + "Data.plist")) << file;
        VZMap* map = VZMap::create();
        m_mission->addChild(map);
        map->initWith(id);
        return map;
    }

    // Index follows the order of the layers in the plist. The cast is unchecked, so the index must
    // be below the array's count.
    VZMapScene* scene(VZMap* map, unsigned int index)
    {
        return static_cast<VZMapScene*>(map->getArrayScenes()->objectAtIndex(index));
    }

    // Declared before the engine, so the package is set up first and outlives the engine at
    // teardown.
    qvtest::DataPackage m_package;
    qvtest::HeadlessEngine m_engine;
    VZMission* m_mission = nullptr;
};

TEST_F(MapTest, LayersBatchesAndFloorComeFromTheMapRecord)
{
    VZMap* map = buildMap(5, "fixmap", wideMap());
    ASSERT_EQ(map->getArrayScenes()->count(), 3u);
    VZMapScene* far = scene(map, 0);
    VZMapScene* main = scene(map, 1);
    EXPECT_EQ(map->getMainScene(), main);
    EXPECT_EQ(VZMap::currentMap(), map);
    // The z order is 1000 minus the layer's lzd: 0 gives 1000, 2 gives 998 and 3 gives 997.
    EXPECT_EQ(far->getZOrder(), 1000);
    EXPECT_EQ(main->getZOrder(), 998);
    EXPECT_EQ(scene(map, 2)->getZOrder(), 997);

    EXPECT_FLOAT_EQ(main->getFlood(), 120);
    EXPECT_FLOAT_EQ(main->getLayerFlood()->getPositionY(), 120);
    EXPECT_FLOAT_EQ(map->getFloodHeight(), 0);
    // The width reaches 32 past the rock at x 2900, the rightmost item of the main layer. The lock
    // width starts out equal to it.
    EXPECT_FLOAT_EQ(map->getMapWidth(), 2932);
    EXPECT_FLOAT_EQ(map->getLockWidth(), 2932);

    // Batches are keyed by texture file name: the sky has an image of its own, while the tree is a
    // frame of the shared map texture. A failed cast gives null, hence the assertions before
    // either is used.
    auto* sky = dynamic_cast<engine::SpriteBatchNode*>(far->getDicBatchNode()->objectForKey("bg_sky.png"));
    auto* shared = dynamic_cast<engine::SpriteBatchNode*>(far->getDicBatchNode()->objectForKey("fixmap.pkm"));
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(sky->getZOrder(), 0);
    EXPECT_EQ(shared->getZOrder(), 1);
    // The y in the file isn't the node's y: under postype 0 the sky's 100 becomes 540, and under
    // postype 2 the leaf's -50 becomes 270.
    EXPECT_FLOAT_EQ(sky->getChildren().front()->getPositionY(), 540);
    engine::Node* tree = shared->getChildren().front();
    // A skew of 180 on one axis comes out as a negative scale on the other: skewX flips scaleY
    // here, and the leaf's skewY flips scaleX.
    EXPECT_FLOAT_EQ(tree->getScaleY(), -1);
    EXPECT_FLOAT_EQ(tree->getScaleX(), 1);

    VZMapScene* front = scene(map, 2);
    engine::Node* leaf = static_cast<engine::Node*>(front->getDicBatchNode()->objectForKey("fixmap.pkm"))->getChildren().front();
    EXPECT_FLOAT_EQ(leaf->getPositionY(), 270);
    EXPECT_FLOAT_EQ(leaf->getScaleX(), -1);

    ASSERT_NE(map->getSpriteBatchNodeEffect(), nullptr);
    EXPECT_EQ(map->getSpriteBatchNodeEffect()->getParent(), main);
    EXPECT_EQ(map->getSpriteBatchNodeEffect()->getZOrder(), 101);
    // The shared effect batch hangs in the main layer, raised to its floor line of 120.
    EXPECT_FLOAT_EQ(map->getSpriteBatchNodeEffect()->getPositionY(), 120);
}

TEST_F(MapTest, EffectsAndCoinsShareOneBatchPerResourceAndKind)
{
    // These names are the resource passed to the add calls plus "_effup.pkm" or "_effdown.pkm".
    battletest::cacheTexture("2001_effup.pkm");
    battletest::cacheTexture("1032_R_effdown.pkm");
    battletest::cacheTexture("item_drop.pkm");
    VZMapScene* main = buildMap(5, "fixmap", wideMap())->getMainScene();
    // Two rounds are needed to show sharing: a batch made anew for each sprite would hold one
    // child, not two.
    for (int i = 0; i < 2; ++i) {
        main->addEffectUp(engine::Sprite::create(), "2001", true);
        main->addEffectDown(engine::Sprite::create(), "1032_R", false);
        main->addCoin(engine::Sprite::create());
    }
    auto* up = static_cast<engine::SpriteBatchNode*>(main->getDicEffectUpBatch()->objectForKey("2001"));
    auto* down = static_cast<engine::SpriteBatchNode*>(main->getDicEffectDownBatch()->objectForKey("1032_R"));
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(up->getChildrenCount(), 2u);
    EXPECT_EQ(up->getZOrder(), 100);
    // The up batch, filled with true, blends additively; the down batch, filled with false, uses
    // premultiplied alpha.
    EXPECT_TRUE(up->getBlendFunc() == engine::BlendFunc::ADDITIVE);
    EXPECT_EQ(down->getZOrder(), -100);
    EXPECT_TRUE(down->getBlendFunc() == engine::BlendFunc::ALPHA_PREMULTIPLIED);
    ASSERT_NE(main->getBatchNodeDropItem(), nullptr);
    EXPECT_EQ(main->getBatchNodeDropItem()->getChildrenCount(), 2u);
    EXPECT_EQ(main->getBatchNodeDropItem()->getZOrder(), 103);
}

TEST_F(MapTest, CameraEasesASixthAndMovesEachLayerByItsSpeed)
{
    VZMap* map = buildMap(5, "fixmap", wideMap());
    map->setCamer(engine::Point(1480, 0), 0);
    map->tick(0);
    // The target lies 1000 right of x 480, so one tick moves the main layer by -1000 / 6, about
    // -166.7. At speeds 0.5 and 1.5 the far layer moves about -83.3 and the front layer -250.
    const float dx = (480.0f - 1480.0f) / 6;
    EXPECT_NEAR(scene(map, 1)->getPositionX(), dx, 1e-3);
    EXPECT_NEAR(scene(map, 0)->getPositionX(), dx * 0.5f, 1e-3);
    EXPECT_NEAR(scene(map, 2)->getPositionX(), dx * 1.5f, 1e-3);
    EXPECT_NEAR(scene(map, 1)->getPositionY(), 69, 1e-3);
    EXPECT_NEAR(scene(map, 0)->getPositionY(), 34.5f, 1e-3);
    // Height isn't eased like x: the full 69 is there after one tick, and a second leaves it
    // unchanged.
    map->tick(0);
    EXPECT_NEAR(scene(map, 1)->getPositionY(), 69, 1e-3);
}

TEST_F(MapTest, AStepPastAnyLimitIsSkippedWhole)
{
    VZMap* map = buildMap(5, "fixmap", wideMap());
    // A target at x 0 asks for a step of 480 / 6 = 80 to the right, past the left limit of 0. Only
    // the x step is dropped; the height still changes.
    map->setCamer(engine::Point(0, 0), 0);
    map->tick(0);
    EXPECT_FLOAT_EQ(scene(map, 1)->getPositionX(), 0);
    EXPECT_FLOAT_EQ(scene(map, 0)->getPositionX(), 0);
    EXPECT_NEAR(scene(map, 1)->getPositionY(), 69, 1e-3);

    // With a lock width of 1000 the layer may go no lower than 960 - 1000 = -40. The step of about
    // -166.7 passes that and is dropped, not cut down to -40.
    map->setLockWidth(1000);
    map->setCamer(engine::Point(1480, 0), 0);
    map->tick(0);
    EXPECT_FLOAT_EQ(scene(map, 1)->getPositionX(), 0);

    map->setLockWidth(2932);
    for (int i = 0; i < 200; ++i) {
        map->setCamer(engine::Point(2900, 0), 0);
        map->tick(0);
    }
    // The right limit is 960 - 2932 = -1972. Since an overshooting step is skipped instead of
    // shortened, the layer may rest short of the limit, so the check allows a gap of under 200.
    EXPECT_GE(scene(map, 1)->getPositionX(), 960 - 2932);
    EXPECT_LT(scene(map, 1)->getPositionX(), 960 - 2932 + 200);
}

// A rise of 15 leaves the target's y at 0, while 25 is taken over in full. The x is followed in
// both cases.
TEST_F(MapTest, ASmallRiseOfTheTargetKeepsTheCameraHeight)
{
    VZMap* map = buildMap(5, "fixmap", wideMap());
    map->setCamer(engine::Point(100, 15), 0);
    EXPECT_EQ(map->getCameraTarget(), engine::Point(100, 0));
    map->setCamer(engine::Point(100, 25), 0);
    EXPECT_EQ(map->getCameraTarget(), engine::Point(100, 25));
}

// The only layer has postype 0, so the main layer and its effect batch are null, and ticking and
// shaking have to cope with that.
TEST_F(MapTest, WithoutAMainLayerTheMapHasNoneAndStillTicksAndShakes)
{
    VZMap* map = buildMap(6, "baremap", mapFile(layer("far", 0, 0, 0.5f, item("sky", "bg_sky", 480, 100))));
    EXPECT_EQ(map->getMainScene(), nullptr);
    EXPECT_EQ(map->getSpriteBatchNodeEffect(), nullptr);
    map->setCamer(engine::Point(900, 0), 0);
    map->tick(0);
    map->runShakeAction(1, 30, 0.5f);
    m_engine.step(3);
    EXPECT_EQ(scene(map, 0)->getLayerShake()->getPosition(), engine::Point(0, 0));
}

TEST_F(MapTest, OfTwoBattleLayersTheFirstIsTaken)
{
    VZMap* map = buildMap(7, "twicemap",
        mapFile(layer("midmain", 1, 1, 1, item("line", "line", 0, 80)) + layer("main", 2, 1, 1, item("line", "line", 0, 120))));
    ASSERT_EQ(map->getArrayScenes()->count(), 2u);
    EXPECT_EQ(map->getMainScene(), scene(map, 0));
    EXPECT_FLOAT_EQ(map->getMainScene()->getFlood(), 80);
}

} // namespace
