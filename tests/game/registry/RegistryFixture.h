#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace registrytest {

// What probe wrappers saw, shared because the id table holds plain function pointers.
struct ProbeLog {
    std::vector<int> ticks;
    std::vector<int> refreshed;
    std::vector<int> closed;
    bool buying = false;
    std::pair<int, int> closeOnTick; // the ticking id and the id it closes

    static ProbeLog& shared()
    {
        static ProbeLog log;
        return log;
    }
};

// A wrapper that records its ticks and refreshes, answers the back key like a purchase screen
// and can close another screen from inside its tick.
class ProbeUI : public UIObject {
public:
    static ProbeUI* create() { return engine::createWithInit<ProbeUI>(); }
    static UIObject* make(engine::Ref*) { return create(); }

    void tick(float) override
    {
        ProbeLog::shared().ticks.push_back(static_cast<int>(getUiId()));
        const auto& closing = ProbeLog::shared().closeOnTick;
        if (closing.first == static_cast<int>(getUiId())) {
            UIManager::shareManager()->removeUIByID(closing.second);
        }
    }
    void refreshUi() override { ProbeLog::shared().refreshed.push_back(static_cast<int>(getUiId())); }
    bool supportBackKey() override { return !ProbeLog::shared().buying; }
    void place(engine::Node* screen, UIPlacement placement) { placeScreen(screen, placement); }
    void closed(engine::Ref*) { ProbeLog::shared().closed.push_back(static_cast<int>(getUiId())); }
};

// The registry on a headless scene, as the root scene holds it, with a package that has the
// pop-in sound and a recorder of the open and close notifications.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(m_package.file("menu.mp3")) << "mp3";
        engine::FileUtils::getInstance()->setPackageRoot(m_package.path());
        engine::FileUtils::getInstance()->setWritablePath(m_package.path());
        m_engine.scene()->addChild(ui()->getRootLayer(), 10, 2);
        m_listener = engine::Node::create();
        m_listener->retain();
        for (const char* name : {"EVENT_SHOW_UI", "EVENT_REMOVE_UI"}) {
            engine::NotificationCenter::getInstance()->addObserver(
                m_listener,
                [this, name](engine::Ref* id) {
                    m_posted.emplace_back(name, static_cast<engine::Integer*>(id)->getValue());
                },
                name, nullptr);
        }
    }
    void TearDown() override
    {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        m_listener->release();
    }

    static UIManager* ui() { return UIManager::shareManager(); }

    // Tags of the UI layer's children, in child order.
    static std::vector<int> children()
    {
        std::vector<int> tags;
        for (engine::Node* child : ui()->getUiLayer()->getChildren()) {
            tags.push_back(child->getTag());
        }
        return tags;
    }

    static void open(const std::vector<int>& ids)
    {
        for (int id : ids) {
            ui()->showUIById(id, nullptr);
        }
    }

    static engine::Node* layerOf(int id) { return ui()->getUiLayer()->getChildByTag(id); }

    std::vector<std::pair<std::string, int>> takePosted() { return std::exchange(m_posted, {}); }

    qvtest::TempDir m_package;
    qvtest::HeadlessEngine m_engine;
    engine::Node* m_listener = nullptr;
    std::vector<std::pair<std::string, int>> m_posted;
};

} // namespace registrytest
