#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/ui/text/SystemRemindBar.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToastTitles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace popuptest {

// The registry and the toast root on a headless 960x640 scene, as the root scene holds them, with
// the sample package and its layouts, a writable directory and the popup sounds.
class PopupTest : public ::testing::Test {
protected:
    PopupTest()
    {
        for (const char* sound : {"close.mp3", "click.mp3", "menu.mp3"}) {
            std::ofstream(m_sounds.file(sound)) << "mp3";
        }
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(QV_PACKAGE_DIR);
        files->setWritablePath(m_writable.path());
        files->setSearchPaths({"ui", m_sounds.path()});
        m_engine.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        m_engine.scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
        m_listener = engine::Node::create();
        m_listener->retain();
    }
    ~PopupTest() override
    {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        m_listener->release();
        engine::Director::getInstance()->getTouchDispatcher()->removeAllDelegates();
    }

    static UIManager* ui() { return UIManager::shareManager(); }

    static void tap(float x, float y)
    {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->touchBegan(1, engine::Point(x, y));
        touches->touchEnded(1, engine::Point(x, y));
    }

    // Records the objects posted under the name.
    void listen(const char* name)
    {
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener,
            [this](engine::Ref* object) {
                m_posted.push_back(object);
                auto* number = dynamic_cast<engine::Integer*>(object);
                m_postedNumbers.push_back(number ? number->getValue() : -1);
            },
            name, nullptr);
    }

    // The titles of the toast banners on screen, oldest first.
    static std::vector<std::string> toasts()
    {
        return qvtest::toastTitles();
    }

    qvtest::TempDir m_sounds;
    qvtest::TempDir m_writable;
    qvtest::HeadlessEngine m_engine;
    engine::Node* m_listener = nullptr;
    // Objects are compared by identity only: they may be gone after the post.
    std::vector<engine::Ref*> m_posted;
    std::vector<int> m_postedNumbers;
};

} // namespace popuptest
