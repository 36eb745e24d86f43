#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/app/HookConnections.h"
#include "game/common/DataHooks.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/ShopHooks.h"
#include "game/data/hub/UserData.h"
#include "game/ui/text/SystemRemindBar.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/text/VZRichText.h"
#include "tests/support/FirstCell.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TappedAsSeen.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace herotest {

inline std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// A way to make the save refuse writes, and the statement that undoes it (none for "").
struct SaveFault {
    std::string make;
    std::string undo;
};

// The save refuses the statements of a trigger event, e.g. "UPDATE ON role".
inline SaveFault refusing(const std::string& event)
{
    return {"CREATE TRIGGER refuse BEFORE " + event + " BEGIN SELECT RAISE(ABORT, 'full disk'); END",
            "DROP TRIGGER refuse"};
}

inline const SaveFault kReadOnly{"PRAGMA query_only = ON", "PRAGMA query_only = OFF"};

// Points the engine at the sample package's layouts and images and a writable directory and binds
// the hero screens and the hooks they use.
inline void usePackage(const std::string& writable)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackageRoot(QV_PACKAGE_DIR);
    files->setWritablePath(writable);
    files->setSearchPaths({"ui", "skill_icon"});
    HookConnections::connectData();
    HookConnections::connectUI();
    HookConnections::connectHeroes();
    // Hero attribute groups carry the hero's id.
    DataHooks::shared().monsterAttribute = [](const std::string& id) { return id; };
}

// The sample package's hub, save and layouts on a headless 960x640 scene with the screen registry
// and the toast root, the hero screens bound to their ids. The sample save owns heroes 1002 and
// 1003; every test starts from a new save.
class HeroesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        usePackage(m_dir.path());
        ShopHooks::shared().offerTopUp = [this](int source, int currency, int) {
            m_offers.push_back({source, currency});
        };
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
        engine::Director::getInstance()->getTouchDispatcher()->removeAllDelegates();
    }

    static UIManager* ui() { return UIManager::shareManager(); }

    PlayerData* player(const std::string& id) { return hub->getPlayerDataByID(id); }

    // Sets a saved hero's level, star and skill levels, writing them as the screens would read them.
    void setHero(const std::string& id, int level, int star, std::vector<int> skills = {1, 1, 1, 1})
    {
        RoleData* role = save->getRoleDataByID(id);
        role->setLV(level);
        role->setStar(star);
        role->setSkillQ(skills[0]);
        role->setSkillW(skills[1]);
        role->setSkillE(skills[2]);
        role->setSkillR(skills[3]);
        if (PlayerData* owned = player(id)) {
            owned->initWithRoleData(role);
        }
    }

    void give(int itemId, int count, int level = 0)
    {
        ItemData* item = ItemData::create();
        item->initWith(DataCacheManager::shareManager()->getItemDataByID(itemId));
        item->setItemNum(count);
        item->setItemLV(level);
        ASSERT_TRUE(save->getBackPackData()->addItemData(item));
    }

    // The names of the notifications posted from now on, in order, among those watched.
    void watch(const std::string& name)
    {
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener, [this, name](engine::Ref*) { m_posts.push_back(name); }, name, nullptr);
    }

    // The texts of the toast banners on screen, oldest first: a rich-text banner's runs joined.
    static std::vector<std::string> toasts()
    {
        std::vector<std::string> titles;
        for (engine::Node* child : Toast::sharedToast()->getRootNode()->getChildren()) {
            auto* bar = static_cast<SystemRemindBar*>(child);
            titles.push_back(bar->getRichText() ? labelsIn(bar->getRichText()) : bar->getTitleLabel()->getString());
        }
        return titles;
    }
    static std::string labelsIn(engine::Node* node)
    {
        std::string joined;
        for (engine::Node* child : node->getChildren()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            joined += label ? label->getString() : labelsIn(child);
        }
        return joined;
    }

    static std::string text(engine::ui::Widget* root, const std::string& name)
    {
        auto* label = dynamic_cast<engine::ui::Label*>(root ? root->seekWidgetByName(name) : nullptr);
        return label ? label->getStringValue() : "<no " + name + ">";
    }

    static std::string textIn(engine::ui::Widget* root, const std::string& group, const std::string& name)
    {
        return text(root ? root->seekWidgetByName(group) : nullptr, name);
    }

    static void tap(float x, float y)
    {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->touchBegan(1, engine::Point(x, y));
        touches->touchEnded(1, engine::Point(x, y));
    }

    std::string saved(const std::string& sql) const { return qvtest::firstCell(save->getUserInfoDB(), sql); }
    // A saved currency amount, unmasked.
    long long savedCurrency(int id) const
    {
        return std::atoll(saved("select num from virtualitem where itemid='" + std::to_string(id) + "'").c_str()) /
               QV_VIR_MASK;
    }
    // Runs a statement on the save.
    void exec(const std::string& sql) const
    {
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), sql.c_str(), nullptr, nullptr, nullptr)) << sql;
    }
    // Taps the widget as a player does while the save has the fault.
    void tapWhile(const SaveFault& fault, engine::Node* widget) const
    {
        if (!fault.make.empty()) {
            exec(fault.make);
        }
        EXPECT_TRUE(qvtest::tappedAsSeen(widget));
        if (!fault.undo.empty()) {
            exec(fault.undo);
        }
    }

    struct Offer {
        int source;
        int currency;
    };

    qvtest::TempDir m_dir;
    qvtest::HeadlessEngine m_engine;
    DataManager* hub = nullptr;
    UserData* save = nullptr;
    engine::Node* m_listener = nullptr;
    std::vector<std::string> m_posts;
    std::vector<Offer> m_offers;
};

} // namespace herotest
