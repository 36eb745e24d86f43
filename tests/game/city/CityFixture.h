/*
 * Opens the city screen and its menu for a test and puts the shared state around them into a known
 * condition. Setup builds on the shop fixture, connects the hooks and then clears the flags and
 * cool-down kept by the two screen classes, so a test starts as a new run would. The open helpers
 * show a screen through the UI manager and hand back the typed object for it, and teardown removes
 * both screens before the base fixture goes.
 */
#pragma once

#include "engine/armature/Armature.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ScrollView.h"
#include "game/city/MainCityUI2.h"
#include "game/city/VZMainUIMenu.h"
#include "game/data/CityHooks.h"
#include "tests/game/shop/ShopFixture.h"

namespace citytest {

using shoptest::tr;

// The sample package's hub and save with the hooks the city and its menu run on.
class CityTest : public shoptest::ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        connectScreens({});
        HookConnections::connectCity();
        HookConnections::connectModes();
        // These resets are static calls, so what they clear outlives a screen object; left out, a
        // result could depend on the tests that ran earlier in the same process.
        MainCityUI2::resetRunFlags();
        VZMainUIMenu::resetCoolDown();
    }
    void TearDown() override
    {
        UIManager::shareManager()->removeUIByID(MainCityUI2::kUiId);
        UIManager::shareManager()->removeUIByID(VZMainUIMenu::kUiId);
        ShopTest::TearDown();
    }
    MainCityUI2* openCity()
    {
        UIManager::shareManager()->showUIById(MainCityUI2::kUiId, nullptr);
        return openScreen<MainCityUI2>(MainCityUI2::kUiId);
    }
    VZMainUIMenu* openMenu()
    {
        UIManager::shareManager()->showUIById(VZMainUIMenu::kUiId, nullptr);
        return openScreen<VZMainUIMenu>(VZMainUIMenu::kUiId);
    }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    // The armatures placed in the city's inner container, walkers (inside their sprites) included.
    static std::vector<std::string> armatures(MainCityUI2* city)
    {
        std::vector<std::string> names;
        // Walks the tree with a stack of its own. An armature is recorded and not entered, while
        // other nodes are searched further down. The sorted result does not depend on the walk,
        // and repeated names stay in it so that a test can count them.
        std::vector<engine::Node*> nodes(city->getCityView()->getInnerContainer()->getChildren().begin(),
                                         city->getCityView()->getInnerContainer()->getChildren().end());
        while (!nodes.empty()) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            if (dynamic_cast<engine::Armature*>(node)) {
                names.push_back(node->getName());
            } else {
                nodes.insert(nodes.end(), node->getChildren().begin(), node->getChildren().end());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    void setProgress(const std::string& missionId) { save->setMission(missionId, 1); }
};

} // namespace citytest
