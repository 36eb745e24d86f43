// Real battles of the sample package played to their settlement by the tests' auto pilot on the
// headless engine: mission 101 and the first endless tower floor (5001), drawing off and on. Every
// step is timed (wall and processor time), its heap allocations and disk flushes counted; a drawn
// frame's drawing is timed apart. Each battle is played in a process of its own from a new
// player's save, so that every one starts alike. The reference, played first in the same run, is
// the same battle with the save writing as it did before its write-ahead log: a rollback journal
// and a flush at every commit, battle steps included.
// Run: build/release/bench_RealBattle (docs/battle.md).
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/app/VZGameScene.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZResultManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/SaveJournal.h"
#include "game/data/hub/UserData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/ui/screens/UIManager.h"
#include "tests/support/BattleScript.h"
#include "tests/support/CountingAllocator.h"
#include "tests/support/CountingFlushes.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const long kSeed = 20261227;
const long long kClockStart = 1766800000000LL;
const int kMaxFrames = 9000;
// The landed build's allocations a step in the real battle of mission 101 (issue figure).
const double kLandedAllocationsPerStep = 207;

struct Battle {
    const char* name;
    int type;
    const char* mission;
};

const Battle kStory{"story 101", 1, "101"};
const Battle kTower{"tower floor 5001", 5, "5001"};

// Figures of one battle: per step, and the steps' sums.
struct Figures {
    std::vector<double> fightWallMs;
    std::vector<double> fightCpuMs;
    std::vector<double> drawMs;
    long fightSteps = 0;
    long fightAllocations = 0;
    long maxStepAllocations = 0;
    long fightFlushes = 0;
    long settlementFlushes = 0;
    int result = 0;
};

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The value below which the given fraction of the sorted values lies (nearest rank).
double rank(std::vector<double> values, double fraction)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// The sample game on the root scene, in the city.
class SampleGame {
public:
    SampleGame()
    {
        qvtest::prepareSampleGame(m_writable.path());
        m_engine.useManualClock(kClockStart);
        m_engine.scene()->addChild(VZGameScene::shareGameScene());
        m_ready = stepUntil([] { return UIManager::shareManager()->hasUIObject(1); });
    }

    bool ready() const { return m_ready; }

    static VZMissionManager* battle()
    {
        VZMission* mission = VZMission::currentMission();
        return mission ? mission->getMissionManager() : nullptr;
    }

    // One battle from its first step to its settlement; false when it did not start or settle.
    bool play(const Battle& battle, bool drawn, Figures& figures)
    {
        if (!enter(battle)) {
            return false;
        }
        engine::Director* director = engine::Director::getInstance();
        const engine::Size size = director->getWinSize();
        engine::Renderer renderer(static_cast<int>(size.width), static_cast<int>(size.height));
        qvtest::AutoPilot pilot;
        for (int frame = 0; frame < kMaxFrames && !settled(); ++frame) {
            pilot.beforeStep(frame, SampleGame::battle());
            step(figures);
            if (drawn) {
                const double start = wallMs();
                renderer.drawScene(director->getRunningScene());
                figures.drawMs.push_back(wallMs() - start);
            }
        }
        figures.result = VZResultManager::shareManager()->getResultState();
        return settled();
    }

private:
    static bool settled()
    {
        return VZResultManager::shareManager()->getResultState() != 0 || UIManager::shareManager()->hasUIObject(84);
    }

    // One step, counted as a fight step unless the settlement ran in it.
    void step(Figures& figures)
    {
        const long flushes = qvtest::flushCount().load();
        const long allocations = qvtest::allocationCount().load();
        const double cpu = cpuMs();
        const double wall = wallMs();
        m_engine.step();
        const double wallTaken = wallMs() - wall;
        const double cpuTaken = cpuMs() - cpu;
        const long flushed = qvtest::flushCount().load() - flushes;
        const long allocated = qvtest::allocationCount().load() - allocations;
        if (settled()) {
            figures.settlementFlushes += flushed;
            return;
        }
        figures.fightWallMs.push_back(wallTaken);
        figures.fightCpuMs.push_back(cpuTaken);
        figures.fightFlushes += flushed;
        figures.fightAllocations += allocated;
        figures.maxStepAllocations = std::max(figures.maxStepAllocations, allocated);
        ++figures.fightSteps;
    }

    // Starts the battle as the hero selection does (a tower floor on a fresh run of its tower);
    // chance and the clock start the same way for every battle.
    bool enter(const Battle& battle)
    {
        DataManager* data = DataManager::shareDataManager();
        data->getUserData()->setMission(battle.mission, battle.type);
        if (battle.type == 5 &&
            !getEndlessFloorUserData(5)->openFloor(getEndlessFloorData(5)->getFloor(0),
                {{battle.mission, kEndlessMissionNormal}})) {
            return false;
        }
        data->setCurrentMissionType(battle.type);
        data->setCurrentMission(battle.mission, -1);
        data->setSelectRoles({"1002", "1003"});
        VZResultManager::shareManager()->setResultState(0);
        VZGameScene::shareGameScene()->setGameStatus(
            battle.type == 5 ? kGameSceneStatusTowerMission : kGameSceneStatusMission);
        m_engine.step(2);
        return stepUntil([this] {
            srand48(kSeed);
            m_engine.useManualClock(kClockStart);
            VZMission* mission = VZMission::currentMission();
            return mission && mission->isStarted();
        });
    }

    // Frames until the condition holds; the loading screens' images decode on worker threads.
    bool stepUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 3000 && !condition(); ++i) {
            m_engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    qvtest::TempDir m_writable;
    qvtest::HeadlessEngine m_engine;
    bool m_ready = false;
};


// Whole values through a pipe: the child's figures for the parent.
template <typename Value>
bool send(int out, const Value& value)
{
    return write(out, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

template <typename Value>
bool receive(int in, Value& value)
{
    return read(in, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

bool sendAll(int out, const std::vector<double>& values)
{
    bool sent = send(out, values.size());
    for (double value : values) {
        sent = sent && send(out, value);
    }
    return sent;
}

bool receiveAll(int in, std::vector<double>& values)
{
    size_t count = 0;
    bool received = receive(in, count);
    values.resize(received ? count : 0);
    for (double& value : values) {
        received = received && receive(in, value);
    }
    return received;
}

bool sendFigures(int out, const Figures& figures)
{
    return send(out, figures.fightSteps) && send(out, figures.fightAllocations) &&
        send(out, figures.maxStepAllocations) && send(out, figures.fightFlushes) &&
        send(out, figures.settlementFlushes) && send(out, figures.result) && sendAll(out, figures.fightWallMs) &&
        sendAll(out, figures.fightCpuMs) && sendAll(out, figures.drawMs);
}

bool receiveFigures(int in, Figures& figures)
{
    return receive(in, figures.fightSteps) && receive(in, figures.fightAllocations) &&
        receive(in, figures.maxStepAllocations) && receive(in, figures.fightFlushes) &&
        receive(in, figures.settlementFlushes) && receive(in, figures.result) && receiveAll(in, figures.fightWallMs) &&
        receiveAll(in, figures.fightCpuMs) && receiveAll(in, figures.drawMs);
}

// Plays the battle in a new process on a new player's save (with the former write path for the
// reference); false when it did not start or settle.
bool playApart(const Battle& battle, bool drawn, bool former, Figures& figures)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Figures played;
        bool settled = false;
        {
            SampleGame game;
            if (former) {
                SaveJournal::leaveLog();
            }
            settled = game.ready() && game.play(battle, drawn, played);
        }
        _exit(settled && sendFigures(pipeEnds[1], played) ? 0 : 1);
    }
    close(pipeEnds[1]);
    const bool received = child > 0 && receiveFigures(pipeEnds[0], figures);
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0) {
        waitpid(child, &status, 0);
    }
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The references by battle and drawing, kept for the measured runs that follow them.
std::map<std::string, Figures>& references()
{
    static std::map<std::string, Figures> figures;
    return figures;
}

std::string key(const Battle& battle, bool drawn)
{
    return std::string(battle.name) + (drawn ? " drawn" : "");
}

void report(benchmark::State& state, const Figures& figures, const std::string& prefix)
{
    const double steps = static_cast<double>(std::max(1L, figures.fightSteps));
    state.counters[prefix + "steps"] = static_cast<double>(figures.fightSteps);
    state.counters[prefix + "p50_ms"] = rank(figures.fightWallMs, 0.5);
    state.counters[prefix + "p99_ms"] = rank(figures.fightWallMs, 0.99);
    state.counters[prefix + "max_ms"] = rank(figures.fightWallMs, 1);
    state.counters[prefix + "cpu_p50_ms"] = rank(figures.fightCpuMs, 0.5);
    state.counters[prefix + "cpu_p99_ms"] = rank(figures.fightCpuMs, 0.99);
    state.counters[prefix + "cpu_max_ms"] = rank(figures.fightCpuMs, 1);
    state.counters[prefix + "allocs_per_step"] = static_cast<double>(figures.fightAllocations) / steps;
    state.counters[prefix + "allocs_max"] = static_cast<double>(figures.maxStepAllocations);
    state.counters[prefix + "flushes_fight"] = static_cast<double>(figures.fightFlushes);
    state.counters[prefix + "flushes_settle"] = static_cast<double>(figures.settlementFlushes);
    if (!figures.drawMs.empty()) {
        state.counters[prefix + "draw_p50_ms"] = rank(figures.drawMs, 0.5);
    }
}

void printGoal(const char* goal, double value, double limit, double reference, const char* unit)
{
    std::printf("  %-44s %10.3f %-3s (goal <= %g, reference %.3f): %s\n", goal, value, unit, limit, reference,
        value <= limit ? "met" : "NOT MET");
}

void printGoals(const std::string& name, const Figures& run, const Figures& reference)
{
    const double steps = static_cast<double>(std::max(1L, run.fightSteps));
    const double referenceSteps = static_cast<double>(std::max(1L, reference.fightSteps));
    std::printf("%s, %ld fight steps (reference %ld):\n", name.c_str(), run.fightSteps, reference.fightSteps);
    printGoal("disk flushes inside fight steps", static_cast<double>(run.fightFlushes), 0,
        static_cast<double>(reference.fightFlushes), "");
    printGoal("fight step p99", rank(run.fightWallMs, 0.99), 2, rank(reference.fightWallMs, 0.99), "ms");
    printGoal("fight step maximum", rank(run.fightWallMs, 1), 8, rank(reference.fightWallMs, 1), "ms");
    printGoal("fight step p99, processor time", rank(run.fightCpuMs, 0.99), 2, rank(reference.fightCpuMs, 0.99), "ms");
    printGoal("fight step maximum, processor time", rank(run.fightCpuMs, 1), 8, rank(reference.fightCpuMs, 1), "ms");
    printGoal("allocations a fight step (half the landed 207)", static_cast<double>(run.fightAllocations) / steps,
        kLandedAllocationsPerStep / 2, static_cast<double>(reference.fightAllocations) / referenceSteps, "");
    std::printf("  settlement flushes %ld (reference %ld); the battle's result %d\n", run.settlementFlushes,
        reference.settlementFlushes, run.result);
    std::fflush(stdout);
}

// Plays the battle once; the reference with the save's former write path.
void playBattle(benchmark::State& state, const Battle& battle, bool drawn, bool reference)
{
    Figures figures;
    bool played = false;
    for (auto _ : state) {
        played = playApart(battle, drawn, reference, figures);
    }
    if (!played) {
        state.SkipWithError("the battle did not start or did not settle");
        return;
    }
    report(state, figures, "");
    if (reference) {
        references()[key(battle, drawn)] = figures;
        return;
    }
    const Figures& before = references()[key(battle, drawn)];
    report(state, before, "ref_");
    printGoals(key(battle, drawn), figures, before);
}

// The former write path: the save leaves its log; every commit waits for the disk.
void referenceStory(benchmark::State& state)
{
    playBattle(state, kStory, state.range(0) != 0, true);
}

void referenceTower(benchmark::State& state)
{
    playBattle(state, kTower, state.range(0) != 0, true);
}

// The save as the game keeps it.
void battleStory(benchmark::State& state)
{
    playBattle(state, kStory, state.range(0) != 0, false);
}

void battleTower(benchmark::State& state)
{
    playBattle(state, kTower, state.range(0) != 0, false);
}

} // namespace

BENCHMARK(referenceStory)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(referenceTower)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(battleStory)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(battleTower)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
