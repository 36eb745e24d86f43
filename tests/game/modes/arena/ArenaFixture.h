/*
 * Prepares a signed-in player and a local account server for the arena tests and gives them
 * helpers to drive the arena and observe it. A test usually calls the arena through the arena
 * pointer, runs settle() until the replies are in, and then looks at the notifications recorded in
 * m_posts, the toasts or the request targets the server received. SetUp depends on its order: the
 * package and the save directory come first, then the server, whose address is stored before the
 * login and the arena are used.
 */
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/app/HookConnections.h"
#include "game/common/FileHelpers.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/host/ServerSettings.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/ui/text/SystemRemindBar.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToastTitles.h"
#include "tests/support/WorkerWait.h"
#include "tools/servers/AccountServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arenatest {

inline std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// The sample package with a fresh save past the arena's unlock, the remote switch on, a signed-in
// player and a stand-in account server the arena talks to; the registry and the toasts on a
// headless scene, with the arena's screens.
class ArenaFixture : public ::testing::Test {
protected:
    // Contains a space and a two-byte UTF-8 letter, neither of which may stand unescaped in a
    // request target.
    static constexpr const char* kUnid = "player 1.\xC3\xA9";

    void SetUp() override
    {
        qvtest::useSamplePackage(m_writable.path());
        // ASSERT leaves SetUp at once, so without a running server no address is stored.
        ASSERT_TRUE(m_server.start());
        engine::UserDefault::getInstance()->setStringForKey(ServerSettings::kAccountKey, m_server.address());
        // After C++ and JSON escaping the nickname is Ann "A", with real quotation marks in it.
        InterfaceManager::loginSucc(true, std::string("{\"token\":\"t-1\",\"unid\":\"") + kUnid +
                                              "\",\"nick_name\":\"Ann \\\"A\\\"\"}");
        HookConnections::connectData();
        HookConnections::connectUI();
        HookConnections::connectModes();
        hub = DataManager::shareDataManager();
        save = hub->getUserData();
        save->setMission("4026", 1);
        // Needs the writable directory that useSamplePackage was given above.
        ASSERT_TRUE(saveStringToFile("Arena_IsOpen", "true"));
        m_engine.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        // The higher order, 20 against 10, draws the toasts above the screens.
        m_engine.scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
        m_listener = engine::Node::create();
        m_listener->retain();
        arena = ArenaManager::getInstance();
    }

    void TearDown() override
    {
        // Requests are stopped before the listener and the pooled objects go away; the server
        // itself is a member and outlives TearDown.
        engine::HttpClient::getInstance()->shutdown();
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        m_listener->release();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // Steps frames until every arena request has its reply.
    void settle()
    {
        // A failed ASSERT here returns only from settle(); the calling test goes on with its next
        // line.
        ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [this] { return arena->pendingRequestCount() == 0; }));
    }

    // Sets the value and the flag together, since the hub keeps "has a server time" apart from the
    // time itself.
    void setServerTime(long long seconds)
    {
        hub->setServerTime(static_cast<double>(seconds));
        hub->setHasServerTime(true);
    }

    void saveArenaLineUp(const std::string& heros)
    {
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->initWithMissionType(7);
        // The selection goes into the hub before updateData stores the line-up. The whole text is
        // passed as a single entry.
        hub->setSelectRoles({heros});
        lineUp->updateData();
    }

    // Records the posts of a notification from now on, as "name" or "name:<text payload>".
    void listen(const std::string& name)
    {
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener,
            [this, name](engine::Ref* object) {
                // The cast gives null for a post without an object or with one that is no string;
                // such a post is recorded by its name alone. A text "5" under the name "X" becomes
                // "X:5".
                auto* text = dynamic_cast<engine::String*>(object);
                m_posts.push_back(text ? name + ":" + text->getString() : name);
            },
            name, nullptr);
    }

    // The texts of the toast banners on screen, oldest first.
    static std::vector<std::string> toasts()
    {
        return qvtest::toastTitles();
    }

    static UIManager* ui() { return UIManager::shareManager(); }

    static std::string text(engine::ui::Widget* root, const char* name)
    {
        auto* label = dynamic_cast<engine::ui::Label*>(root->seekWidgetByName(name));
        return label ? label->getStringValue() : "<none>";
    }

    // The request targets the server received for a path, oldest first.
    std::vector<std::string> targets(const std::string& name) const
    {
        std::vector<std::string> found;
        // The server is asked by full path, so the caller passes only the part after the prefix.
        // The target is kept as received, which lets tests check the query and its escaping.
        for (const auto& request : m_server.received(std::string(qvserver::AccountServer::kPrefix) + name)) {
            found.push_back(request.target);
        }
        return found;
    }

    // Members are destroyed in reverse order, so the server and the engine are gone before the
    // save directory.
    qvtest::TempDir m_writable;
    qvtest::HeadlessEngine m_engine;
    qvserver::AccountServer m_server;
    DataManager* hub = nullptr;
    UserData* save = nullptr;
    ArenaManager* arena = nullptr;
    engine::Node* m_listener = nullptr;
    std::vector<std::string> m_posts;
};

} // namespace arenatest
