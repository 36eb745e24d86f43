/*
 * Gives tower screen tests a base that swaps the scene-status hook for a recorder, fetches the
 * save, and helps them open screens, tap named widgets, collect notifications and step frames.
 * SetUp runs the base fixture first and keeps the old hook; TearDown puts it back before the base
 * tears down. In between, status changes and notification names pile up in two vectors in the
 * order they came, which a test reads afterwards.
 */
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "game/app/HookConnections.h"
#include "game/common/EnumGameSceneStatus.h"
#include "game/common/RandomUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/AppHooks.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/modes/towers/screens/TowerRun.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToastTitles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace towertest {

inline std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// The tower fixture (seed 7) with the save at hand; scene status changes are recorded instead of
// run, and the named notifications are counted.
class TowerScreens : public TowerScreenFixture {
protected:
    TowerScreens()
        : TowerScreenFixture(7)
    {
    }

    void SetUp() override
    {
        TowerScreenFixture::SetUp();
        save = DataManager::shareDataManager()->getUserData();
        ASSERT_NE(nullptr, save);
        // The recorder captures this, while the hook sits in a shared object. The old hook must be
        // kept for TearDown, or a later status change would write into a destroyed fixture.
        m_setStatus = AppHooks::shared().setGameStatus;
        AppHooks::shared().setGameStatus = [this](EnumGameSceneStatus status) { statuses.push_back(status); };
    }

    void TearDown() override
    {
        AppHooks::shared().setGameStatus = m_setStatus;
        TowerScreenFixture::TearDown();
    }

    template <typename Screen>
    static Screen* open(int id)
    {
        return screenOf<Screen>(ui()->showUIById(id, nullptr));
    }

    using TowerScreenFixture::tap;
    // Declaring tap here hides the base class's overloads, so the using-declaration brings them
    // back; the one-argument overload called here is among them.
    static void tap(engine::ui::Widget* root, const char* name) { tap(root->seekWidgetByName(name)); }

    void listen(const std::string& name)
    {
        // The name is both the filter and the recorded value, so one listener can serve several
        // names and posts still tells them apart.
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener, [this, name](engine::Ref*) { posts.push_back(name); }, name, nullptr);
    }

    // Steps frames (the registry ticking its screens) until the condition holds.
    template <typename Condition>
    bool stepUntil(Condition condition, int maxFrames = 90)
    {
        // The condition is asked before each frame, so one that already holds costs none. It is
        // asked once more after the loop, so a change made by the last frame still counts.
        for (int i = 0; i < maxFrames && !condition(); ++i) {
            ui()->tick(qvtest::HeadlessEngine::kFrame);
            m_engine.step();
        }
        return condition();
    }

    static UIManager* ui() { return UIManager::shareManager(); }
    static std::vector<std::string> toasts() { return qvtest::toastTitles(); }

    UserData* save = nullptr;
    std::vector<EnumGameSceneStatus> statuses;
    std::vector<std::string> posts;

private:
    std::function<void(EnumGameSceneStatus)> m_setStatus;
};

} // namespace towertest
