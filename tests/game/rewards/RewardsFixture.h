#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/ui/screens/UIManager.h"
#include "tests/support/FirstCell.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace rewardstest {

inline std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// The sample package's hub and save on a headless scene carrying the screen registry, with a
// recorder of the integer objects posted under one notification name.
class RewardsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        hub = DataManager::shareDataManager();
        ASSERT_NE(nullptr, hub);
        save = hub->getUserData();
        m_engine.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        m_listener = engine::Node::create();
        m_listener->retain();
    }
    void TearDown() override
    {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        m_listener->release();
    }

    // Records the objects posted under the name from now on (their integer, or 0).
    std::vector<int>& watch(const std::string& name)
    {
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener,
            [this](engine::Ref* object) {
                auto* number = dynamic_cast<engine::Integer*>(object);
                m_posted.push_back(number ? number->getValue() : 0);
            },
            name, nullptr);
        return m_posted;
    }

    // The first cell of a query on the save, "" when there is none.
    std::string saved(const std::string& sql) const
    {
        return qvtest::firstCell(save->getUserInfoDB(), sql);
    }

    qvtest::TempDir m_dir;
    qvtest::HeadlessEngine m_engine;
    DataManager* hub = nullptr;
    UserData* save = nullptr;
    engine::Node* m_listener = nullptr;
    std::vector<int> m_posted;
};

} // namespace rewardstest
