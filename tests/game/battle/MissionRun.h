#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "game/app/VZGameScene.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZRemoteAttackSprite.h"
#include "game/battle/VZResultManager.h"
#include "game/battle/VZRole.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/ui/screens/UIManager.h"
#include "tests/support/BattleScript.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorkerWait.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace battletest {

// A whole battle of the sample package on the root scene, headless: started by the mission type,
// mission id and line-up the hero selection would set, loaded behind the loading screen, played
// frame by frame with the steered hero driven by a script or by the auto pilot, and watched until
// its settlement. Chance and the clock are fixed at the battle's start, so the same script plays
// the same battle; each step's world is kept as a digest.
class MissionRun : public ::testing::Test {
protected:
    static constexpr long kSeed = 20261227;
    static constexpr long long kClockStart = 1766800000000LL;

    void SetUp() override
    {
        qvtest::prepareSampleGame(writable());
        m_engine.useManualClock(kClockStart);
        m_engine.scene()->addChild(root());
        ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [this] { return ui()->hasUIObject(1); }));
    }

    // Where the game keeps its save and settings.
    virtual std::string writable() const { return m_writable.path(); }

    static VZGameScene* root() { return VZGameScene::shareGameScene(); }
    static UIManager* ui() { return UIManager::shareManager(); }
    static DataManager* data() { return DataManager::shareDataManager(); }
    static UserData* save() { return data()->getUserData(); }

    static VZMissionManager* battle()
    {
        VZMission* mission = VZMission::currentMission();
        return mission ? mission->getMissionManager() : nullptr;
    }

    static EnumGameSceneStatus statusOf(int missionType)
    {
        switch (missionType) {
        case 5:
            return kGameSceneStatusTowerMission;
        case 6:
            return kGameSceneStatusSeasonMission;
        default:
            return kGameSceneStatusMission;
        }
    }

    // Starts a battle as the hero selection does; true once it runs. Until then every frame begins
    // with the same seed and clock, however long the loading screen takes.
    bool enter(int missionType, const std::string& missionId, const std::vector<std::string>& heroes)
    {
        data()->setCurrentMissionType(missionType);
        data()->setCurrentMission(missionId, -1);
        data()->setSelectRoles(heroes);
        VZResultManager::shareManager()->setResultState(0);
        m_digests.clear();
        root()->setGameStatus(statusOf(missionType));
        m_engine.step(2);
        return qvtest::stepUntilAnswered(m_engine, [this] {
            srand48(kSeed);
            m_engine.useManualClock(kClockStart);
            VZMission* mission = VZMission::currentMission();
            return mission && mission->isStarted();
        }, 10.0);
    }

    // Steps the battle until `done` holds or `maxFrames` ran, calling `drive(frame)` before each
    // step and keeping each step's digest; the frames played.
    int play(const std::function<void(int frame)>& drive, const std::function<bool()>& done, int maxFrames)
    {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return frame;
            }
            drive(frame);
            m_engine.step();
            m_digests.push_back(fnv1a(world()));
        }
        return maxFrames;
    }

    // Plays with the auto pilot until the settlement has run (or the trial offer opened).
    int playAuto(int maxFrames)
    {
        return play([this](int frame) { m_pilot.beforeStep(frame, battle()); }, settled(), maxFrames);
    }

    int playScript(const qvtest::BattleScript& script, int maxFrames)
    {
        return play([&script](int frame) { script.apply(frame, battle()); }, settled(), maxFrames);
    }

    std::function<bool()> settled() const
    {
        return [] { return VZResultManager::shareManager()->getResultState() != 0 || ui()->hasUIObject(84); };
    }

    // The world of the battle as text: every role's id, position, life and status, the
    // projectiles and the drops.
    static std::string world()
    {
        std::ostringstream out;
        VZMissionManager* state = battle();
        if (!state) {
            return "no battle\n";
        }
        for (engine::Array* side : {state->getArrayRoles(), state->getArrayEnemy(), state->getArrayObstacles()}) {
            for (engine::Ref* object : *side) {
                VZRole* role = static_cast<VZRole*>(object);
                out << (role->getMonsterData() ? role->getMonsterData()->getID() : "?") << " "
                    << std::lround(role->getPositionX()) << " " << std::lround(role->getPositionY()) << " "
                    << role->getLife() << " " << role->getAnimationStatus() << "\n";
            }
        }
        out << "projectiles " << state->getArrayRemote()->count() << "\n";
        for (const auto& element : *state->getDicDropItems()) {
            out << "drop " << element.getIntKey() << " "
                << static_cast<BackPackItemData*>(element.getObject())->getItemNum() << "\n";
        }
        out << "fighting " << state->getISFighting() << " ended " << state->getISMissionEnd() << "\n";
        return out.str();
    }

    static uint64_t fnv1a(const std::string& text, uint64_t hash = 1469598103934665603ULL)
    {
        for (unsigned char c : text) {
            hash = (hash ^ c) * 1099511628211ULL;
        }
        return hash;
    }

    // One digest of every step's digest, as hex.
    std::string runDigest() const
    {
        uint64_t hash = 1469598103934665603ULL;
        for (uint64_t step : m_digests) {
            hash = fnv1a(std::to_string(step), hash);
        }
        char text[17];
        std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash));
        return text;
    }

    static int battleCount() { return engine::UserDefault::getInstance()->getIntegerForKey("battle_count", 0); }

    qvtest::TempDir m_writable;
    qvtest::HeadlessEngine m_engine;
    qvtest::AutoPilot m_pilot;
    std::vector<uint64_t> m_digests;
};

} // namespace battletest
