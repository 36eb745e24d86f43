#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "game/app/HookConnections.h"
#include "game/battle/VZHero.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZRole.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/hub/VZRoleData.h"
#include "game/data/hub/VZTriggerData.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace battletest {

// A battle of the sample package on a headless engine: the battle layer of mission 101 with its
// map built, the sheets of the named roles in the frame cache and the shared effect roles in the
// role cache. Heroes and monsters are made the way the battle layer and its step make them.
class SampleBattle : public ::testing::Test {
protected:
    void SetUp() override
    {
        HookConnections::connectData();
        HookConnections::connectBattle();
        HookConnections::connectModes();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(QV_PACKAGE_DIR);
        files->setWritablePath(m_writable.path());
        files->addSearchPath(m_extra.path());
        srand48(7);
        ASSERT_NE(DataManager::shareDataManager()->getUserData(), nullptr);
        DataManager::shareDataManager()->setCurrentMissionType(1);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("map_forest.plist");
        for (const char* id : {"utk", "effect", "levelup", "leveluptext", "Crit_en", "monsterout", "Bossout", "hero",
                 "master", "Boss", "3001"}) {
            cacheRole(id);
        }
        startBattle();
    }

    // A new battle layer of mission 101 with its map, in place of the one before. Its wave
    // triggers count as passed, so that only the roles a test adds fight.
    void startBattle()
    {
        if (m_mission) {
            m_mission->getMissionManager()->exitMission();
            m_mission->removeFromParentAndCleanup(true);
        }
        m_mission = VZMission::create();
        m_engine.scene()->addChild(m_mission);
        m_mission->initWithID("101", 1);
        m_map = VZMap::create();
        m_mission->addChild(m_map);
        manager()->setMap(m_map);
        m_map->initWith(1);
        for (const auto& element : *manager()->getMissionData()->getDicTriggers()) {
            static_cast<VZTriggerData*>(element.getObject())->setISAppear(true);
        }
    }

    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

    VZMissionManager* manager() const { return m_mission->getMissionManager(); }
    VZMapScene* main() const { return m_map->getMainScene(); }

    // The role's records in the role-data cache (the battle layer's loading may have put them
    // there) and its sheets' frames in the frame cache (the loading screen's work).
    static void cacheRole(const std::string& id)
    {
        if (!DataCacheManager::shareManager()->getDicRoleDataCache()->objectForKey(id)) {
            VZRoleData* data = VZRoleData::create();
            data->initWithID(id);
            DataCacheManager::shareManager()->getDicRoleDataCache()->setObject(data, id);
        }
        engine::FileUtils* files = engine::FileUtils::getInstance();
        for (const char* kind : {"_role", "_effup", "_effdown"}) {
            const std::string plist = id + kind + ".plist";
            if (files->isFileExist(files->fullPathForFilename(plist))) {
                engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
            }
        }
    }

    static VZMonsterData* record(const std::string& id)
    {
        VZMonsterData* monster = VZMonsterData::create();
        monster->initWith(id);
        cacheRole(monster->getResID());
        return monster;
    }

    // A hero of the player's side, steered by the player (AI stopped).
    VZHero* addHero(const std::string& id, float x)
    {
        VZMonsterData* monster = record(id);
        VZHero* hero = VZHero::create();
        hero->setUniqID(1000 + static_cast<int>(manager()->getArrayPartner()->count()));
        hero->setISShowLifeBar(true);
        hero->setMapScene(main());
        hero->setZOrder(70);
        hero->setMonsterData(monster);
        hero->initWithRoleID(monster->getResID());
        main()->addRole(hero, monster->getResID());
        manager()->getArrayRoles()->addObject(hero);
        manager()->getArrayPartner()->addObject(hero);
        hero->initHero(monster->getID(), monster->getAttribute(), 1, 1);
        hero->setRoleBaseScale(monster->getRoleScale());
        hero->setPositionX(x);
        hero->setRoleType(0);
        hero->setPartnerNode(main(), m_map->getFloodHeight());
        hero->standOn(false);
        hero->stopAI();
        return hero;
    }

    // An enemy as the battle step spawns it; its AI is not started.
    VZRole* addMonster(const std::string& id, float x)
    {
        VZMonsterData* monster = record(id);
        VZRole* role = VZRole::create();
        role->setUniqID(static_cast<int>(manager()->getArrayEnemy()->count()) + 1);
        role->setISShowLifeBar(true);
        role->setMapScene(main());
        role->setZOrder(67);
        role->setRoleBaseScale(monster->getRoleScale());
        role->setMonsterData(monster);
        role->initWithRoleID(monster->getResID());
        role->initWith(monster->getID(), monster->getAttribute(), 1);
        role->setPositionX(x);
        role->setRoleType(1);
        role->setRoleSubType(100);
        main()->addRole(role, monster->getResID());
        role->setPartnerNode(main(), m_map->getFloodHeight());
        manager()->getArrayEnemy()->addObject(role);
        return role;
    }

    // One battle step, then the engine frame that runs the animations.
    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            manager()->tick(qvtest::HeadlessEngine::kFrame);
            m_engine.step();
        }
    }

    qvtest::TempDir m_writable;
    qvtest::TempDir m_extra;
    qvtest::HeadlessEngine m_engine;
    VZMission* m_mission = nullptr;
    VZMap* m_map = nullptr;
};

} // namespace battletest
