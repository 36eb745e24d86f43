#include "tests/game/gallery/GalleryStages.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/game/gallery/GalleryFolder.h"
#include "tests/support/ArenaTeams.h"
#include "tests/support/FightersSeen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using qvtest::ArenaTeams;

// Each stage's battle once its fighters have entered (the hero has met the first enemy), drawn into
// the gallery folder with a note of which fighters the frame shows.
class GalleryStageShot : public battletest::MissionRun, public ::testing::WithParamInterface<GalleryStage> {
protected:
    // Frames the hero and an enemy of the first wave may take to meet.
    static constexpr int kMeetingFrames = 600;
    // How near (world points along the ground) an enemy comes before the two have met: within
    // reach of a strike, in the open middle of the screen, where the HUD's corners cover nothing.
    static constexpr float kMeetingDistance = 150;

    static float worldX(engine::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition()).x;
    }

    static bool heroMetAnEnemy()
    {
        VZRole* hero = battle() ? battle()->getHero() : nullptr;
        if (!hero) {
            return false;
        }
        for (engine::Ref* object : *battle()->getArrayEnemy()) {
            if (std::fabs(worldX(static_cast<VZRole*>(object)) - worldX(hero)) <= kMeetingDistance) {
                return true;
            }
        }
        return false;
    }

    template <typename Condition>
    bool stepUntil(Condition condition, int maxFrames)
    {
        for (int i = 0; i < maxFrames && !condition(); ++i) {
            m_engine.step();
        }
        return condition();
    }

    void prepare(const GalleryStage& stage)
    {
        save()->setMission(stage.mission, stage.type);
        data()->setHeroCopyRoleId(stage.type == 4 ? "1005" : "");
        if (stage.type == 5 || stage.type == 6) {
            ASSERT_TRUE(getEndlessFloorUserData(stage.type)->openFloor(getEndlessFloorData(stage.type)->getFloor(0),
                {{stage.mission, kEndlessMissionNormal}}));
        }
        if (stage.type == 7) {
            ArenaTeams::set(ArenaTeams::Team{"1002", "", "1003"}, {"", "1004", "1005"},
                {{"1004", {120, 25, 700, 600}}, {"1005", {90, 70, 1400, 300}}});
        }
    }
};

TEST_P(GalleryStageShot, IsDrawnIntoTheGalleryShowingItsHeroAndAnEnemy)
{
    const GalleryStage& stage = GetParam();
    prepare(stage);
    ASSERT_TRUE(enter(stage.type, stage.mission, stage.heroes));
    ASSERT_TRUE(stepUntil(heroMetAnEnemy, kMeetingFrames)) << "no enemy came near the hero";
    engine::Renderer renderer(960, 640);
    engine::Director::getInstance()->setRenderTarget(&renderer);
    m_engine.step();
    engine::Director::getInstance()->setRenderTarget(nullptr);
    const std::string folder = galleryFolder();
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + stagePicture(stage);
    ASSERT_TRUE(renderer.saveToPNG(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);

    const std::vector<FighterSeen> fighters = fightersSeen(renderer);
    std::ofstream(folder + "/" + stageRoles(stage)) << seenText(fighters) << "\n";
    EXPECT_TRUE(std::any_of(fighters.begin(), fighters.end(), [](const FighterSeen& f) { return !f.enemy && f.seen; }))
        << seenText(fighters);
    EXPECT_TRUE(std::any_of(fighters.begin(), fighters.end(), [](const FighterSeen& f) { return f.enemy && f.seen; }))
        << seenText(fighters);
}

INSTANTIATE_TEST_SUITE_P(Stages, GalleryStageShot, ::testing::ValuesIn(galleryStages()),
    [](const ::testing::TestParamInfo<GalleryStage>& info) { return std::string(info.param.name); });

} // namespace
