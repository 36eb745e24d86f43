#pragma once

#include "engine/base/Point.h"
#include "tests/support/BattleScript.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <functional>

namespace engine {
class ControlButton;
}

// A fresh install's first guided battle on the sample package, played as a new player would:
// every line, highlight and popup of the tutorial is tapped where it shows, and between them the
// hero walks and fights by himself (AutoPilot). The device language is that of a locale.
class FirstBattle {
public:
    explicit FirstBattle(const char* locale);

    // Plays from the start until the battle is over and the game is back in the city, showing the
    // running scene to the look every few frames; false when the frames ran out first.
    bool play(const std::function<void()>& look);

private:
    void waitForLoading();
    bool tutorialTap(engine::Point& at);
    static bool tutorialTarget(engine::Point& at);
    static bool centreOf(const engine::ControlButton* button, engine::Point& at);
    void tap(const engine::Point& at);

    qvtest::TempDir m_writable;
    qvtest::HeadlessEngine m_engine;
    qvtest::AutoPilot m_pilot;
    int m_shownFor = 0;
};
