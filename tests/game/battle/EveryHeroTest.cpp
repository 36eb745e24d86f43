// Every hero of the sample's catalogue, once owned, is picked in the story's hero selection by a
// player's taps and fights the battle it starts: walked to the enemies with the HUD's right button,
// seen on the field, and his first skill's button strikes one of them. A hero added to the
// catalogue is tried here too.
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/ext/ControlButton.h"
#include "engine/widgets/Button.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZControlButton.h"
#include "game/battle/VZSkillControlButton.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/heroes/selection/MissionSelectRoleUI.h"
#include "game/heroes/selection/VZMissionSelectRoleItemPresenter.h"
#include "game/heroes/selection/VZMissionSelectRoleItemView.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/views/VZTableView.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/support/FightersSeen.h"
#include "tests/support/TappedAsSeen.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using battletest::MissionRun;

const char* const kMission = "102";
const int kSkillStatus = 22;

// The hero ids of the catalogue's source table: its data rows, which start with a number and a
// numeric id (the header and the type row do not).
std::vector<std::string> catalogueHeroes()
{
    std::ifstream file(std::string(QV_SOURCE_DIR) + "/assets/db/static/roleinfo.sql");
    std::stringstream text;
    text << file.rdbuf();
    const std::string sql = text.str();
    static const std::regex row(R"(\('\d+', '(\d+)',)");
    std::vector<std::string> ids;
    for (std::sregex_iterator it(sql.begin(), sql.end(), row), end; it != end; ++it) {
        ids.push_back((*it)[1]);
    }
    return ids;
}

class EveryHero : public MissionRun, public ::testing::WithParamInterface<std::string> {
protected:
    // The story's hero selection, opened as the mission screen opens it.
    VZMissionSelectRoleView* openSelection()
    {
        data()->setCurrentMissionType(1);
        data()->setCurrentMission(kMission, 1);
        VZMissionData* mission = VZMissionData::create();
        mission->initWith(kMission);
        data()->setCurrentMissionData(mission);
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->initWithMissionType(1);
        data()->setMissionSelectHeroData(lineUp);
        auto* selection = dynamic_cast<MissionSelectRoleUI*>(ui()->showUIById(11, nullptr));
        m_engine.step(10);
        return selection ? selection->getScreen() : nullptr;
    }

    static bool selected(const std::string& heroId)
    {
        return data()->getMissionSelectHeroData()->getDicHeros()->objectForKey(heroId) != nullptr;
    }

    // Taps the cells so that the hero alone is selected, as a player does.
    static void selectOnly(VZMissionSelectRoleView* view, const std::string& heroId)
    {
        for (engine::Ref* object : *view->getTableViewRoles()->getGridView()->getArrayGridItems()) {
            auto* cell = static_cast<VZMissionSelectRoleItemView*>(object);
            const std::string id = cell->getPresenter()->getRoleData()->getRoleID();
            if (selected(id) != (id == heroId)) {
                EXPECT_TRUE(qvtest::tappedAsSeen(cell->getBtnRole())) << "the cell of hero " << id;
            }
        }
    }

    static FightControlLayer* hud() { return screenOf<FightControlLayer>(ui()->getUIObject(0)); }

    // The distance from the steered hero to the nearest living enemy.
    static float nearestEnemy()
    {
        float nearest = 1e9f;
        for (engine::Ref* object : *battle()->getArrayEnemy()) {
            auto* enemy = static_cast<VZRole*>(object);
            if (enemy->getLife() > 0) {
                nearest = std::min(nearest, std::fabs(enemy->getPositionX() - battle()->getHero()->getPositionX()));
            }
        }
        return nearest;
    }

    // Whether the frame drawn now shows the steered hero to a player.
    std::string heroSeen()
    {
        engine::Renderer renderer(960, 640);
        engine::Director::getInstance()->setRenderTarget(&renderer);
        m_engine.step();
        engine::Director::getInstance()->setRenderTarget(nullptr);
        const std::vector<FighterSeen> fighters = fightersSeen(renderer);
        const bool seen =
            std::any_of(fighters.begin(), fighters.end(), [](const FighterSeen& f) { return !f.enemy && f.seen; });
        return seen ? "" : seenText(fighters);
    }

    static long long enemiesLife()
    {
        long long life = 0;
        for (engine::Ref* object : *battle()->getArrayEnemy()) {
            life += static_cast<VZRole*>(object)->getLife();
        }
        return life;
    }

    // Holds the HUD's right button until an enemy is within the reach, or the frames ran out.
    bool walkToTheEnemies(float reach, int maxFrames)
    {
        VZControlButton* right = hud()->getBtnRight();
        const engine::Point at = qvtest::PlayerTap::centreOf(right);
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        EXPECT_EQ(qvtest::PlayerTap::hiddenAt(right, at), "");
        touches->touchBegan(qvtest::PlayerTap::kFinger, at);
        play([](int) {}, [reach] { return nearestEnemy() < reach; }, maxFrames);
        touches->touchEnded(qvtest::PlayerTap::kFinger, at);
        return nearestEnemy() < reach;
    }
};

TEST_P(EveryHero, IsPickedInTheHeroSelectionAndStrikesAnEnemyWithHisSkill)
{
    const std::string heroId = GetParam();
    RoleData* row = save()->getRoleDataByID(heroId);
    ASSERT_NE(row, nullptr) << "the new save holds a row of every catalogue hero";
    ASSERT_TRUE(data()->ownHero(row));
    VZMissionSelectRoleView* view = openSelection();
    ASSERT_NE(view, nullptr);
    selectOnly(view, heroId);
    ASSERT_TRUE(selected(heroId));
    ASSERT_TRUE(qvtest::tappedAsSeen(view->getBtnSure()));

    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [] {
        VZMission* mission = VZMission::currentMission();
        return mission && mission->isStarted() && !ui()->hasUIObject(2) && hud();
    }, 20.0));
    ASSERT_NE(battle()->getHero(), nullptr);
    EXPECT_EQ(battle()->getHero()->getMonsterData()->getID(), heroId) << "the picked hero is the one steered";
    ASSERT_TRUE(walkToTheEnemies(100, 900)) << "no enemy came within reach";
    EXPECT_EQ(heroSeen(), "") << "the hero is drawn where a player sees him";

    const long long before = enemiesLife();
    bool skillShown = false;
    EXPECT_TRUE(qvtest::tappedAsSeen(hud()->getSkillButton(0)->getButton())) << "his first skill's button";
    play([&skillShown](int) { skillShown = skillShown || battle()->getHero()->getAnimationStatus() == kSkillStatus; },
        [&skillShown, before] { return skillShown && enemiesLife() < before; }, 90);
    EXPECT_TRUE(skillShown) << "the skill's animation played";
    EXPECT_LT(enemiesLife(), before) << "the skill struck an enemy";
}

INSTANTIATE_TEST_SUITE_P(SampleCatalogue, EveryHero, ::testing::ValuesIn(catalogueHeroes()),
    [](const ::testing::TestParamInfo<std::string>& info) { return "Hero" + info.param; });

} // namespace
