#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "game/app/AppDelegate.h"
#include "game/app/VZGameScene.h"
#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkerWait.h"

#include <gtest/gtest.h>

namespace startuptest {

// Ticks of a screen opened over the root scene.
struct TickCount {
    static int& shared()
    {
        static int ticks = 0;
        return ticks;
    }
};

class CountingUI : public UIObject {
public:
    static UIObject* make(engine::Ref*) { return engine::createWithInit<CountingUI>(); }
    void tick(float) override { ++TickCount::shared(); }
};

// The root scene on a headless engine with the sample package and a fresh writable directory.
class StartupTest : public ::testing::Test {
protected:
    static const int kCountingUi = 220;

    StartupTest()
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(QV_PACKAGE_DIR);
        files->setWritablePath(m_writable.path());
        for (const std::string& path : AppDelegate::searchPaths()) {
            files->addSearchPath(path);
        }
        UIIdTable::setCreator(kCountingUi, &CountingUI::make);
    }

    VZGameScene* root()
    {
        VZGameScene* scene = VZGameScene::shareGameScene();
        if (!scene->getParent()) {
            m_engine.scene()->addChild(scene);
        }
        return scene;
    }

    UIManager* ui() { return UIManager::shareManager(); }

    // Before root(): the player had the game before (tutorial type 3), so the run starts in the
    // city instead of the first guided battle of a fresh install.
    static void returningPlayer()
    {
        engine::UserDefault::getInstance()->setIntegerForKey("USER_DEFUALT_KEY_USER_TYPE", 3);
    }

    // Frames until the loading screen is up for the latched change.
    void stepToLoading()
    {
        m_engine.step(2);
        ASSERT_TRUE(ui()->hasUIObject(2));
    }

    // Frames until the loading screen has closed again; its images decode on the loader's worker.
    bool stepUntilLoaded()
    {
        return qvtest::stepUntilAnswered(m_engine, [this] { return !ui()->hasUIObject(2); });
    }

    qvtest::TempDir m_writable;
    qvtest::HeadlessEngine m_engine{engine::Size(960, 640)};
};

} // namespace startuptest
