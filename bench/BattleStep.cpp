// A battle step of the sample package on the headless engine: mission 101 with two heroes, eight
// monsters fighting, twenty arrows in the air and the HUD. The step (no drawing) is measured
// against the engine's share of it, the actions of the same nodes; the step with drawing against
// the drawing alone of the same frame. Between iterations (untimed) fallen monsters are replaced,
// the heroes healed and the arrows topped up, so every step carries the same load.
// Run: build/release/bench_BattleStep (docs/battle.md).
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Array.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/app/VZGameScene.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZRemoteAttackSprite.h"
#include "game/battle/VZRole.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/VZAnimateFrameData.h"
#include "game/data/battle/VZRemoteAttackData.h"
#include "game/data/hub/VZRoleData.h"
#include "game/ui/screens/UIManager.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace {

const int kMonsters = 8;
const int kArrows = 20;

// The root scene in a battle of mission 101, kept at its load by top() before each step.
class SampleFight {
public:
    SampleFight()
    {
        qvtest::prepareSampleGame(m_writable.path());
        m_engine.scene()->addChild(VZGameScene::shareGameScene());
        m_ready = stepUntil([] { return UIManager::shareManager()->hasUIObject(1); }) && enter();
        cacheArrow();
    }

    bool ready() const { return m_ready; }

    static VZMissionManager* battle() { return VZMission::currentMission()->getMissionManager(); }

    // Monsters back to eight, heroes at full life, arrows back to twenty; the battle never ends.
    void top()
    {
        VZMissionManager* state = battle();
        state->setISMissionEnd(false);
        state->setISFighting(true);
        VZRole* hero = state->getHero();
        const float x = hero->getPositionX();
        for (int n = static_cast<int>(state->getArrayEnemy()->count()); n < kMonsters; ++n) {
            state->brushPosition(m_monsterId, x + 150 + 40 * static_cast<float>(n));
        }
        for (engine::Ref* object : *state->getArrayPartner()) {
            VZRole* partner = static_cast<VZRole*>(object);
            partner->setLife(partner->getAttrLife());
        }
        for (int n = static_cast<int>(state->getArrayRemote()->count()); n < kArrows; ++n) {
            shoot(hero);
        }
    }

    void step() { m_engine.step(); }

    qvtest::TempDir m_writable;
    qvtest::HeadlessEngine m_engine;

private:
    // Frames until the condition holds; the loading screen's images decode on worker threads.
    bool stepUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 3000 && !condition(); ++i) {
            m_engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    bool enter()
    {
        DataManager* data = DataManager::shareDataManager();
        data->setCurrentMissionType(1);
        data->setCurrentMission("101", -1);
        data->setSelectRoles({"1004", "1002"});
        VZGameScene::shareGameScene()->setGameStatus(kGameSceneStatusMission);
        const bool started = stepUntil([] {
            VZMission* mission = VZMission::currentMission();
            return mission && mission->isStarted() && mission->getMissionManager()->getArrayEnemy()->count() > 0;
        });
        if (started) {
            m_monsterId = static_cast<VZRole*>(battle()->getArrayEnemy()->objectAtIndex(0))->getMonsterData()->getID();
        }
        return started;
    }

    // The arrow role's record and sheet, as a mission with an archer's throws loads them.
    static void cacheArrow()
    {
        engine::Dictionary* roles = DataCacheManager::shareManager()->getDicRoleDataCache();
        if (!roles->objectForKey("3001")) {
            VZRoleData* record = VZRoleData::create();
            record->initWithID("3001");
            roles->setObject(record, "3001");
        }
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("3001_role.plist");
    }

    // An arrow from the hero at the farthest monster, flying and never tracking.
    void shoot(VZRole* hero)
    {
        VZAnimateFrameData* frame = VZAnimateFrameData::create();
        frame->m_animationName = "A1";
        frame->m_throwPoint = engine::Point(40, 50);
        VZRemoteAttackData* record = VZRemoteAttackData::create();
        record->initWith("none");
        record->setAttackTimes(1000);
        record->setDistance(2000);
        VZRemoteAttackSprite* arrow = hero->createThrrow(hero, frame, record, "3001", nullptr);
        hero->addThrow(arrow);
    }

    bool m_ready = false;
    std::string m_monsterId;
};

// One fight for the whole run: the root scene and the engine live as long as the program.
SampleFight& fight()
{
    static SampleFight* shared = new SampleFight();
    return *shared;
}

// The shared fight, or an error on the benchmark when it did not start.
SampleFight* startedFight(benchmark::State& state)
{
    if (!fight().ready()) {
        state.SkipWithError("the sample battle did not start");
        return nullptr;
    }
    return &fight();
}

void counters(benchmark::State& state)
{
    VZMissionManager* battle = SampleFight::battle();
    state.counters["heroes"] = static_cast<double>(battle->getArrayPartner()->count());
    state.counters["monsters"] = static_cast<double>(battle->getArrayEnemy()->count());
    state.counters["projectiles"] = static_cast<double>(battle->getArrayRemote()->count());
}

// One frame of the battle without drawing: the scheduler (the battle step, the roles, the HUD) and
// the actions.
void battleStep(benchmark::State& state)
{
    SampleFight* started = startedFight(state);
    if (!started) {
        return;
    }
    SampleFight& fight = *started;
    for (auto _ : state) {
        state.PauseTiming();
        fight.top();
        state.ResumeTiming();
        fight.step();
    }
    counters(state);
    state.counters["goal_cpu_ms"] = 1;
}

// The reference: only the actions of the same nodes, the engine's share of a step.
void battleStepActionsOnly(benchmark::State& state)
{
    SampleFight* started = startedFight(state);
    if (!started) {
        return;
    }
    SampleFight& fight = *started;
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    for (auto _ : state) {
        state.PauseTiming();
        fight.top();
        fight.step();
        state.ResumeTiming();
        actions->update(qvtest::HeadlessEngine::kFrame);
    }
    counters(state);
}

// One whole frame: the step, then the software renderer draws the window.
void battleFrameDrawn(benchmark::State& state)
{
    SampleFight* started = startedFight(state);
    if (!started) {
        return;
    }
    SampleFight& fight = *started;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size size = director->getWinSize();
    engine::Renderer renderer(static_cast<int>(size.width), static_cast<int>(size.height));
    director->setRenderTarget(&renderer);
    for (auto _ : state) {
        state.PauseTiming();
        fight.top();
        state.ResumeTiming();
        fight.step();
        benchmark::DoNotOptimize(renderer.canvas().image().getData().data());
    }
    director->setRenderTarget(nullptr);
    counters(state);
    state.counters["quads_drawn"] = renderer.lastFrameStats().drawn;
    state.counters["quads_masked"] = renderer.lastFrameStats().masked;
}

// The reference: the drawing alone of the same battle.
void battleDrawOnly(benchmark::State& state)
{
    SampleFight* started = startedFight(state);
    if (!started) {
        return;
    }
    SampleFight& fight = *started;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size size = director->getWinSize();
    engine::Renderer renderer(static_cast<int>(size.width), static_cast<int>(size.height));
    for (auto _ : state) {
        state.PauseTiming();
        fight.top();
        fight.step();
        state.ResumeTiming();
        renderer.drawScene(director->getRunningScene());
        benchmark::DoNotOptimize(renderer.canvas().image().getData().data());
    }
    counters(state);
    state.counters["quads_drawn"] = renderer.lastFrameStats().drawn;
    state.counters["quads_masked"] = renderer.lastFrameStats().masked;
}

} // namespace

BENCHMARK(battleStep)->Unit(benchmark::kMillisecond);
BENCHMARK(battleStepActionsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(battleFrameDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(battleDrawOnly)->Unit(benchmark::kMillisecond);
