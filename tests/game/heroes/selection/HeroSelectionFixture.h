#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "game/app/AppDelegate.h"
#include "game/app/HookConnections.h"
#include "game/common/StringUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/VZMissionData.h"
#include "game/heroes/selection/BuyRoleAlertUI.h"
#include "game/heroes/selection/MissionSelectRoleUI.h"
#include "game/heroes/selection/VZMissionSelectRoleItemPresenter.h"
#include "game/heroes/selection/VZMissionSelectRoleItemView.h"
#include "game/host/AppHooks.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/views/VZTableView.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "tests/support/TappedAsSeen.h"

#include <map>
#include <string>
#include <vector>

namespace herotest {

// The hero selection over the sample package (all search paths of the app), with the scene-flow
// status, the way back to the city and the co-op state recorded instead of acted on. The sample
// owns heroes 1002 and 1003; 1004 costs 300 diamonds; 1005 is a convert and gift-pack hero.
class HeroSelectionTest : public HeroesTest {
protected:
    void SetUp() override
    {
        HeroesTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths(AppDelegate::searchPaths());
        AppHooks::shared().setGameStatus = [this](EnumGameSceneStatus status) { m_statuses.push_back(status); };
        BattleHooks& battle = BattleHooks::shared();
        battle.isBlueFight = [this] { return m_coop; };
        battle.returnMainCity = [this] { ++m_cityReturns; };
        battle.enterMainCity = [this] { ++m_peerReturns; };
        ModesHooks::shared().seasonChestRoom = [this] { return m_seasonRoom; };
    }
    // Sets the mission and its saved line-up as the openers do and opens UI 11; the screen pops in
    // and its list fills over the next frames.
    MissionSelectRoleUI* openSelection(int type, const std::string& missionId)
    {
        hub->setCurrentMissionType(type);
        hub->setCurrentMission(missionId, type);
        VZMissionData* mission = VZMissionData::create();
        mission->initWith(missionId);
        hub->setCurrentMissionData(mission);
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->initWithMissionType(type);
        hub->setMissionSelectHeroData(lineUp);
        return showSelection();
    }

    MissionSelectRoleUI* showSelection()
    {
        auto* ui = dynamic_cast<MissionSelectRoleUI*>(this->ui()->showUIById(11, nullptr));
        m_engine.step(10);
        return ui;
    }

    VZMissionSelectRoleView* view() const
    {
        auto* ui = dynamic_cast<MissionSelectRoleUI*>(HeroesTest::ui()->getUIObject(11));
        return ui ? ui->getScreen() : nullptr;
    }

    VZBuyRoleAlertView* alert() const
    {
        auto* ui = dynamic_cast<BuyRoleAlertUI*>(HeroesTest::ui()->getUIObject(84));
        return ui ? ui->getScreen() : nullptr;
    }

    // The hero ids of the list's cells, in order.
    std::vector<std::string> listed() const
    {
        std::vector<std::string> ids;
        for (engine::Ref* cell : *view()->getTableViewRoles()->getGridView()->getArrayGridItems()) {
            ids.push_back(static_cast<VZMissionSelectRoleItemView*>(cell)->getPresenter()->getRoleData()->getRoleID());
        }
        return ids;
    }

    VZMissionSelectRoleItemView* cell(const std::string& heroId) const
    {
        for (engine::Ref* object : *view()->getTableViewRoles()->getGridView()->getArrayGridItems()) {
            auto* cell = static_cast<VZMissionSelectRoleItemView*>(object);
            if (cell->getPresenter()->getRoleData()->getRoleID() == heroId) {
                return cell;
            }
        }
        ADD_FAILURE() << "no cell of hero " << heroId;
        return nullptr;
    }

    // A player's touch down and up in the middle of the node: it fails the test unless the frame
    // shows the node there and the touch reaches it.
    static void press(engine::Node* node) { EXPECT_TRUE(qvtest::tappedAsSeen(node)); }
    // The same whatever the frame shows there: for a press that must reach nothing.
    static void blindPress(engine::Node* node)
    {
        const engine::Point at = qvtest::PlayerTap::centreOf(node);
        tap(at.x, at.y);
    }

    void tapHero(const std::string& heroId) { press(cell(heroId)->getBtnRole()); }

    // The selection dictionary's keys and values, in its order.
    static std::vector<std::pair<std::string, std::string>> selection()
    {
        std::vector<std::pair<std::string, std::string>> entries;
        engine::Dictionary* heroes = DataManager::shareDataManager()->getMissionSelectHeroData()->getDicHeros();
        for (const engine::Dictionary::Element& element : *heroes) {
            entries.emplace_back(element.getStrKey(), static_cast<engine::String*>(element.getObject())->getString());
        }
        return entries;
    }

    std::string savedLineUp(int type) const
    {
        return saved("select heros from mission_heros where type = '" + std::to_string(type) + "'");
    }

    void saveLineUp(int type, const std::string& heroes)
    {
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->initWithMissionType(type);
        hub->setSelectRoles(split(heroes, ";"));
        lineUp->updateData();
    }

    std::vector<EnumGameSceneStatus> m_statuses;
    int m_cityReturns = 0;
    int m_peerReturns = 0;
    bool m_coop = false;
    bool m_seasonRoom = true;
};

} // namespace herotest
