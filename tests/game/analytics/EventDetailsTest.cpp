/*
 * Checks the text that lists heroes by id, level and experience. The fixture points the file
 * system at the sample package and a temporary folder, then gives two owned heroes known values,
 * so the expected strings can be written out.
 */
#include "engine/assets/FileUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/heroes/EventDetails.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The sample package's new player owns heroes 1002 and 1003, not 1004.
class EventDetails : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        hero("1002", 7, 42);
        hero("1003", 12, 0);
    }

    static void hero(const char* id, int level, int experience)
    {
        PlayerData* player = DataManager::shareDataManager()->getPlayerDataByID(id);
        // A fatal assertion leaves only this helper, so SetUp carries on after a failure here.
        ASSERT_NE(nullptr, player) << id;
        player->getRoleData()->setLV(level);
        player->getRoleData()->setExp(experience);
    }

    qvtest::HeadlessEngine m_engine;
    qvtest::TempDir m_dir;
};

} // namespace

TEST_F(EventDetails, HeroesAreListedAsIdLevelExperience)
{
    EXPECT_EQ("1002,7,42;", getHeroString(DataManager::shareDataManager()->getPlayerDataByID("1002")));
    EXPECT_EQ("", getHeroString(nullptr));
    // The list keeps the order asked for and skips 1004, which the player does not own.
    EXPECT_EQ("1003,12,0;1002,7,42;", getHerosString({"1003", "1004", "1002"}));
    EXPECT_EQ("", getHerosString({}));
    std::string all = getAllHerosString();
    // Two entries of 10 characters each; their order is left open.
    EXPECT_EQ(20u, all.size()) << all;
    EXPECT_NE(std::string::npos, all.find("1002,7,42;"));
    EXPECT_NE(std::string::npos, all.find("1003,12,0;"));
}
