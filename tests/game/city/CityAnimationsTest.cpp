/*
 * Writes small animation files and checks how the city's animation manager loads them, picks a pub
 * hero and moves a walker. The helpers at the top build JSON text, and the fixture stores it
 * before creating the manager, since loading happens during creation and a bad entry gives null.
 * Random draws are scripted in advance, so they must be pushed before the call that uses them. The
 * pub hero also depends on the index stored in the settings.
 */
#include "CityFixture.h"

#include "engine/scene/Sprite.h"
#include "game/city/MainCityUI2AnimationManager.h"
#include "game/city/MainCityUI2AnimationMove.h"
#include "tests/support/ScriptedRandom.h"

using citytest::CityTest;
using qvtest::ScriptedRandom;

namespace {

// The extra text goes in just before the closing brace, so it has to begin with a comma.
std::string entry(const std::string& name, const std::string& extra = "")
{
    return R"({"json": ")" + name + R"(.ExportJson", "plist": "p", "png": "p", "name": ")" + name +
           R"(", "x": "100", "y": "50", "z_order": "2")" + extra + "}";
}

// With x at 100 and a width of 200, the walker's stretch runs from 100 to 300. The speed is passed
// as text so that tests can try "0" and "12.5".
std::string walker(const std::string& speed, int direction)
{
    return entry("ui_main_ani_walker1", R"(, "width": "200", "speed": ")" + speed +
                                            R"(", "start_offset": "0", "ani_move_dir": ")" +
                                            std::to_string(direction) + "\"");
}

class CityAnimations : public CityTest {
protected:
    MainCityUI2AnimationManager* withFile(const std::string& json)
    {
        dataFile("data/main_city_ani.txt", json);
        return MainCityUI2AnimationManager::create();
    }
    MainCityUI2AnimationManager* withHeroes(int count)
    {
        std::string heroes;
        for (int index = 0; index < count; ++index) {
            heroes += (index ? "," : "") + entry("ui_main_ani_hero1");
        }
        return withFile(R"({"hero_pub": [)" + heroes + "]}");
    }
};

} // namespace

TEST_F(CityAnimations, ThePubHeroIsNeverTheOneShownLast)
{
    // A remembered index outside the list is brought back to its nearest end: 7 of 5 heroes shows
    // 4, and -3 shows 0. Otherwise the draw picks among the others, so with 3 heroes and 1
    // remembered, draw 0 gives 0 and draw 1 gives 2. A single hero is shown again without a draw.
    const struct {
        int heroes;
        int remembered;
        std::initializer_list<long> draws;
        int shown;
    } cases[] = {
        {5, 7, {}, 4}, {5, -3, {}, 0}, {3, 1, {0}, 0}, {3, 1, {1}, 2}, {1, 0, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroes) + " heroes, remembered " + std::to_string(c.remembered));
        MainCityUI2AnimationManager* manager = withHeroes(c.heroes);
        ASSERT_NE(nullptr, manager);
        settings()->setIntegerForKey(MainCityUI2AnimationManager::kHeroPubKey, c.remembered);
        ScriptedRandom::push(c.draws);
        EXPECT_EQ(c.shown, manager->getAnotherHero());
        // The shown index is stored for the next visit. The default -9 is no valid index, so a
        // missing entry cannot pass.
        EXPECT_EQ(c.shown, settings()->getIntegerForKey(MainCityUI2AnimationManager::kHeroPubKey, -9));
        EXPECT_EQ(0u, ScriptedRandom::remaining());
    }
}

TEST_F(CityAnimations, AnEntryThatCannotPlayLeavesTheCityWithoutFigures)
{
    const struct {
        const char* name;
        std::string json;
        const char* logged;
    } files[] = {
        {"a walker that never arrives", R"({"bg_move": [)" + walker("0", 1) + "]}", "would never arrive"},
        {"a missing key", R"({"bg_still": [{"json": "a", "name": "a"}]})", "without the text \"plist\""},
        {"a number that does not read", R"({"bg_still": [)" + entry("a").replace(entry("a").find("\"100\""), 5, "\"1x\"") + "]}",
         "no whole number"},
        {"not JSON", "{", "GetParseError"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(nullptr, withFile(file.json));
        EXPECT_NE(std::string::npos, ::testing::internal::GetCapturedStderr().find(file.logged));
    }
    // A walker with a positive, fractional speed loads, so the first case fails because of its
    // zero speed and not its shape.
    EXPECT_NE(nullptr, withFile(R"({"bg_move": [)" + walker("12.5", 1) + "]}"));
}

TEST_F(CityAnimations, AWalkerPatrolsItsStretchAndTurnsAtEachEnd)
{
    MainCityUI2AnimationManager* manager = withFile(R"({"bg_move": [)" + walker("300", 1) + "]}");
    ASSERT_NE(nullptr, manager);
    auto* scroll = engine::ui::ScrollView::create();
    m_engine.scene()->addChild(scroll);
    // Rightward (draw 1 of 1..2) from the right end (draw 200 of 100..300): a zero-time first move.
    ScriptedRandom::push({1, 200});
    manager->createBgMove(scroll);
    ASSERT_EQ(1u, scroll->getInnerContainer()->getChildren().size());
    engine::Node* sprite = scroll->getInnerContainer()->getChildren().front();
    EXPECT_FLOAT_EQ(300, sprite->getPositionX());
    EXPECT_FLOAT_EQ(-1, sprite->getScaleX()) << "drawn facing left, walking right: mirrored at once";
    // The first move takes no time, so two steps are enough to finish it and turn the walker
    // leftward.
    m_engine.step(2);
    EXPECT_FLOAT_EQ(1, sprite->getScaleX()) << "turned at the right end";
    int frames = 0;
    // The counter goes up on every poll and is never zero, so the scale alone decides. 200 points
    // at 300 a second take two thirds of a second, which is 20 frames at 30 a second.
    EXPECT_TRUE(m_engine.stepUntil([&] { return ++frames && sprite->getScaleX() < 0; }, 30)) << "turned at the left end";
    EXPECT_NEAR(100, sprite->getPositionX(), 0.5);
    EXPECT_NEAR(20, frames, 1) << "200 points at 300 a second";
}
