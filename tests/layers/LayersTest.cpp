/*
 * Runs the include and clock rules twice over: on a real source tree, where they must find
 * nothing, and on a fixture tree with planted faults, where they must find exactly the listed
 * lines. The first kind guards the code base, the second shows that the rules still notice what
 * they are for. QV_SOURCE_DIR and QV_FIXTURES_DIR must be defined by the build as string literals.
 */
#include "tests/layers/ClockRule.h"
#include "tests/layers/IncludeRules.h"
#include "tests/layers/SourceTree.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The tree the source-tree checks read: the repository, or QV_LAYERS_ROOT when it is set (the
// suite points it at the fixture tree once, to show the checks failing there).
std::string checkedRoot()
{
    const char* root = std::getenv("QV_LAYERS_ROOT");
    // Only an unset variable falls back to the repository; one that is set but empty is used as it
    // is.
    return root ? root : QV_SOURCE_DIR;
}

std::vector<layers::SourceFile> fixtureTree()
{
    return layers::readSourceTree(std::string(QV_FIXTURES_DIR) + "/layers");
}

// Adds one failure per finding and carries on, so a single run lists every fault and not just the
// first.
void expectNone(const std::vector<std::string>& found)
{
    for (const std::string& line : found) {
        ADD_FAILURE() << line;
    }
}

TEST(SourceTree, IncludesGoDownTheFolderOrder)
{
    const std::vector<layers::SourceFile> files = layers::readSourceTree(checkedRoot());
    // readSourceTree() answers an empty list when the root has neither engine/ nor game/. Without
    // this stop a wrong root would pass both checks below.
    ASSERT_FALSE(files.empty()) << checkedRoot();
    expectNone(layers::includeViolations(files));
    expectNone(layers::includeCircles(files));
}

TEST(SourceTree, GameReadsTheClockOnlyThroughTheEngine)
{
    expectNone(layers::clockReads(layers::readSourceTree(checkedRoot())));
}

// The fixture tree holds one of each fault next to includes and clock reads that are fine: a
// sub-folder includes the folder it is in and a lower layer of its siblings.
TEST(IncludeRules, FixtureFaultsAreFoundWithTheirLines)
{
    // The order matters, as whole vectors are compared: first the unplaced folders, then the
    // includes by path and line. Paths sort by character code, so game/battle/Settlement.cpp comes
    // before game/battle/screens/Win.h. A new fixture file with a fault needs its line at the
    // matching place.
    const std::vector<std::string> expected = {
        "game/battle/ai/Brain.h:1: the folder game/battle/ai is in no layer of the folder order",
        "game/tools/Extra.h:1: the folder game/tools is in no layer of the folder order",
        "engine/core/Timer.h:3: include \"game/common/Log.h\" goes up from engine to game/common",
        "game/battle/Settlement.cpp:4: include \"game/modes/TowerStore.h\" goes sideways from game/battle to "
        "game/modes (feature folders meet through hooks)",
        "game/battle/screens/Win.h:3: include \"game/battle/coop/Link.h\" goes up from game/battle/screens to "
        "game/battle/coop",
        "game/city/Guide.h:3: include \"game/shop/Shop.h\" goes sideways from game/city to game/shop (feature "
        "folders meet through hooks)",
        "game/common/Text.h:4: include \"game/data/Save.h\" goes up from game/common to game/data",
        "game/data/Save.cpp:4: include \"game/ui/Toast.h\" goes up from game/data to game/ui",
        "game/data/Save.cpp:5: include \"tools/pack/Pack.h\" is outside engine/ and game/ (includes are rooted at "
        "the repository)",
        "game/shop/Shop.h:3: include \"game/city/Guide.h\" goes sideways from game/shop to game/city (feature "
        "folders meet through hooks)",
        "game/shop/chests/Wheel.h:3: include \"game/shop/activities/Tab.h\" goes sideways from game/shop/chests "
        "to game/shop/activities (sub-folders side by side meet through hooks)",
        "game/ui/Screen.h:3: include \"game/extra/Thing.h\" reaches game/extra, which is in no layer of the "
        "folder order",
    };
    EXPECT_EQ(layers::includeViolations(fixtureTree()), expected);
}

TEST(IncludeRules, FixtureCirclesNameTheirFoldersAndOneLoop)
{
    // The first group has four folders but its loop passes only two: from game/common the walk
    // tries engine before game/data, because edges are kept in name order, and engine closes the
    // loop.
    const std::vector<std::string> expected = {
        "circle among engine, game/common, game/data, game/ui: engine -> game/common -> engine "
        "(engine/core/Timer.h:3, game/common/Text.h:3)",
        "circle among game/city, game/shop: game/city -> game/shop -> game/city (game/city/Guide.h:3, "
        "game/shop/Shop.h:3)",
    };
    EXPECT_EQ(layers::includeCircles(fixtureTree()), expected);
}

TEST(IncludeRules, FoldersByPath)
{
    // The last case checks that the slash is part of the prefix: gamer/X.h begins with "game" but
    // is outside game/. Everything below engine/ falls together into one folder, while game/ paths
    // keep their full depth.
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"engine/core/Clock.h", "engine"}, {"game/common/Log.h", "game/common"},
        {"game/battle/VZMission.h", "game/battle"}, {"game/battle/coop/BluetoothHelper.h", "game/battle/coop"},
        {"game/modes/towers/records/EndlessTable.h", "game/modes/towers/records"}, {"game/Loose.h", "game"},
        {"tools/pack/Pack.h", ""}, {"gamer/X.h", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(layers::folderOf(c.path), c.folder) << c.path;
    }
}

TEST(ClockRule, FixtureReadsAreFoundOutsideCommentsAndTexts)
{
    // The quoted text is the read as found: a std:: in front of time is kept, while the other
    // clocks are given by their bare name. A call such as time(&now) counts because its argument
    // starts with an address sign.
    const std::vector<std::string> expected = {
        "game/common/Stamp.cpp:7: reads the clock with \"std::time(nullptr)\"; read engine::Clock instead",
        "game/common/Stamp.cpp:13: reads the clock with \"gettimeofday\"; read engine::Clock instead",
        "game/common/Stamp.cpp:18: reads the clock with \"system_clock\"; read engine::Clock instead",
        "game/common/Stamp.cpp:24: reads the clock with \"time(&now)\"; read engine::Clock instead",
    };
    EXPECT_EQ(layers::clockReads(fixtureTree()), expected);
}

} // namespace
