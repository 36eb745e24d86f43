#include "tests/game/gallery/GalleryStages.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "game/modes/EndlessDefines.h"
#include "game/modes/EndlessFloorUserData.h"
#include "game/modes/NewEndlessData.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/game/gallery/GalleryFolder.h"
#include "tests/support/ArenaTeams.h"

#include <filesystem>

namespace {

using qvtest::ArenaTeams;

// Each stage's battle a second after it started, drawn into the gallery folder.
class GalleryStageShot : public battletest::MissionRun, public ::testing::WithParamInterface<GalleryStage> {
protected:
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

TEST_P(GalleryStageShot, IsDrawnIntoTheGallery)
{
    const GalleryStage& stage = GetParam();
    prepare(stage);
    ASSERT_TRUE(enter(stage.type, stage.mission, stage.heroes));
    m_engine.step(30);
    engine::Renderer renderer(960, 640);
    engine::Director::getInstance()->setRenderTarget(&renderer);
    m_engine.step();
    engine::Director::getInstance()->setRenderTarget(nullptr);
    const std::string folder = galleryFolder();
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + stagePicture(stage);
    ASSERT_TRUE(renderer.saveToPNG(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

INSTANTIATE_TEST_SUITE_P(Stages, GalleryStageShot, ::testing::ValuesIn(galleryStages()),
    [](const ::testing::TestParamInfo<GalleryStage>& info) { return std::string(info.param.name); });

} // namespace
