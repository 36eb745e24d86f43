#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/app/AppDelegate.h"
#include "game/common/RapidData.h"
#include "game/app/HookConnections.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/UIHooks.h"
#include "game/data/hub/UserData.h"
#include "game/ui/text/SystemRemindBar.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/support/FirstCell.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToastTitles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace shoptest {

inline std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// The sample package's hub and save on a headless scene with the screen registry and the toast
// banners. Data files written with dataFile() take the place of the package's own.
class ShopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(QV_PACKAGE_DIR);
        files->setWritablePath(m_dir.path());
        std::vector<std::string> paths = AppDelegate::searchPaths();
        paths.insert(paths.begin(), m_data.path());
        files->setSearchPaths(paths);
        hub = DataManager::shareDataManager();
        ASSERT_NE(nullptr, hub);
        save = hub->getUserData();
        m_engine.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        m_engine.scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
        m_listener = engine::Node::create();
        m_listener->retain();
    }
    void TearDown() override
    {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        m_listener->release();
    }

    // A data file "name.sc" in front of the package's, scrambled as the pack builder writes it
    // unless plain.
    void dataFile(const std::string& name, const std::string& json, bool plain = false)
    {
        const std::string path = m_data.file(name + ".sc");
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << (plain ? json : scrambleRapidData(json));
    }

    // Every post of the notification from now on: its text object, or "" for another object.
    std::vector<std::string>& watch(const std::string& name)
    {
        std::vector<std::string>& posts = m_posts[name];
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener,
            [&posts](engine::Ref* object) {
                auto* text = dynamic_cast<engine::String*>(object);
                auto* payload = dynamic_cast<engine::Dictionary*>(object);
                posts.push_back(text ? text->getString() : payload ? payload->valueForKey("hero")->getString() : "");
            },
            name, nullptr);
        return posts;
    }

    // The texts of the toast banners on screen, oldest first; the banners are taken away.
    std::vector<std::string> reminds()
    {
        std::vector<std::string> texts = qvtest::toastTitles();
        Toast::sharedToast()->getRootNode()->removeAllChildren();
        return texts;
    }

    // The hooks the shop's screens run on, and search paths in the package for their pictures.
    static void connectScreens(const std::vector<std::string>& searchPaths)
    {
        HookConnections::connectUI();
        HookConnections::connectHost();
        HookConnections::connectShop();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files->getSearchPaths();
        paths.insert(paths.end(), searchPaths.begin(), searchPaths.end());
        files->setSearchPaths(paths);
    }

    // The screen of an open UI id, when it is of that type.
    template <typename Screen>
    static Screen* openScreen(int uiId)
    {
        return screenOf<Screen>(UIManager::shareManager()->getUIObject(uiId));
    }

    // From now on the objects the host facade's waits (the network-wait overlay) are shown for; the
    // overlay itself does not open.
    std::vector<engine::Ref*>& recordWaits()
    {
        UIHooks::shared().showNetworkConnectLayer = [this](engine::Ref* object, bool show) {
            m_waits.push_back(object);
            return show;
        };
        return m_waits;
    }

    // A node of the type with the tag, as a handler's sender.
    template <typename Node = engine::Node>
    static Node* tagged(int tag)
    {
        Node* node = Node::create();
        node->setTag(tag);
        return node;
    }

    // A finger down and up at a world point, and the world point of a node's centre.
    static void tap(const engine::Point& at)
    {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->touchBegan(1, at);
        touches->touchEnded(1, at);
    }
    static engine::Point centreOf(engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }

    // The first cell of a query on the save, "" when there is none.
    std::string saved(const std::string& sql) const
    {
        return qvtest::firstCell(save->getUserInfoDB(), sql);
    }
    // The saved backpack units of an item, and a saved currency amount (unmasked).
    int backpack(int itemId) const
    {
        return std::atoi(saved("select sum(num) from backpack where itemid='" + std::to_string(itemId) + "'").c_str());
    }
    long long currency(int id) const
    {
        return std::atoll(saved("select num from virtualitem where itemid='" + std::to_string(id) + "'").c_str()) /
               QV_VIR_MASK;
    }
    std::string owned(const std::string& heroId) const
    {
        return saved("select owen from role where roleid='" + heroId + "'");
    }

    qvtest::TempDir m_dir;
    qvtest::TempDir m_data;
    qvtest::HeadlessEngine m_engine;
    DataManager* hub = nullptr;
    UserData* save = nullptr;
    engine::Node* m_listener = nullptr;
    std::map<std::string, std::vector<std::string>> m_posts;
    std::vector<engine::Ref*> m_waits;
};

} // namespace shoptest
