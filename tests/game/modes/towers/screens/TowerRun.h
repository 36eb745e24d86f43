#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/app/HookConnections.h"
#include "game/common/RandomUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/modes/towers/records/EndlessFloorLocalData.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/records/NewEndlessFloorData.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TappedAsSeen.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace towertest {

// Makes the floor the open one of the mode's run with its first missions, then gives them the
// statuses in slot order; the record as saved.
inline EndlessFloorLocalData openFloor(int mode, int floorId, const std::vector<int>& statuses)
{
    EndlessFloorUserData* store = getEndlessFloorUserData(mode);
    NewEndlessFloorData* floor = getEndlessFloorData(mode)->getFloor(floorId);
    EXPECT_NE(floor, nullptr);
    if (!floor) {
        return store->getData();
    }
    std::vector<NewEndlessMissionData> all = floor->getAllMission();
    all.resize(statuses.size());
    EXPECT_TRUE(store->openFloor(floor, all));
    EndlessFloorLocalData record = store->getData();
    for (size_t i = 0; i < statuses.size(); ++i) {
        record.missions[i].status = statuses[i];
    }
    EXPECT_TRUE(store->saveFloor(record));
    return record;
}

// The package's towers and a fresh save on a headless scene with the screen registry and the
// toast banners; random draws start from a seed of the test's choosing. Observers a test adds for
// `m_listener` are removed at its end.
class TowerScreenFixture : public ::testing::Test {
protected:
    explicit TowerScreenFixture(unsigned seed)
        : m_seed(seed)
    {
    }

    void SetUp() override
    {
        qvtest::useSamplePackage(m_dir.path());
        HookConnections::connectData();
        HookConnections::connectUI();
        HookConnections::connectModes();
        ASSERT_NE(nullptr, DataManager::shareDataManager());
        m_engine.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        m_engine.scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
        randomSeed(m_seed);
        m_listener = engine::Node::create();
        m_listener->retain();
    }
    void TearDown() override
    {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        m_listener->release();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // A player's tap at the node's centre: it fails the test unless the frame shows the node there
    // and the touch reaches it.
    static void tap(engine::Node* node)
    {
        ASSERT_NE(nullptr, node);
        EXPECT_TRUE(qvtest::tappedAsSeen(node));
    }

    // A touch down and up at the node's centre whatever the frame shows there: for a tap that
    // must do nothing (a hidden, disabled or covered button).
    static void blindTap(engine::Node* node)
    {
        ASSERT_NE(nullptr, node);
        const engine::Point at = qvtest::PlayerTap::centreOf(node);
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->touchBegan(1, at);
        touches->touchEnded(1, at);
    }

    static std::string text(engine::ui::Widget* root, const char* name)
    {
        auto* label = dynamic_cast<engine::ui::Label*>(root ? root->seekWidgetByName(name) : nullptr);
        return label ? label->getStringValue() : "<none>";
    }

    static int counter(const std::string& key)
    {
        return engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), -1000);
    }

    qvtest::TempDir m_dir;
    qvtest::HeadlessEngine m_engine;
    engine::Node* m_listener = nullptr;

private:
    unsigned m_seed;
};

} // namespace towertest
