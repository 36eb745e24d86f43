#pragma once

#include "engine/base/Array.h"
#include "game/battle/VZAIController.h"
#include "game/battle/VZHero.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"

#include <sstream>
#include <string>
#include <vector>

namespace qvtest {

// The input of the steered hero in a battle: "frame code" lines, frames counted from the battle's
// first step. Codes are the HUD's action codes (1 to 7, 100 to 103) and two of the driver's own:
// 900 hands the steered hero to its AI, 901 takes it back. Plain text, so that a failing test can
// print the script and anyone can play it again (tests/jvm/BattleHost, docs/battle.md).
class BattleScript {
public:
    static const int kAiOn = 900;
    static const int kAiOff = 901;

    struct Line {
        int frame;
        int code;
    };

    BattleScript() = default;
    explicit BattleScript(const std::string& text)
    {
        std::istringstream in(text);
        Line line{};
        while (in >> line.frame >> line.code) {
            m_lines.push_back(line);
        }
    }

    void add(int frame, int code) { m_lines.push_back({frame, code}); }
    const std::vector<Line>& lines() const { return m_lines; }

    std::string text() const
    {
        std::ostringstream out;
        for (const Line& line : m_lines) {
            out << line.frame << " " << line.code << "\n";
        }
        return out.str();
    }

    // Plays the codes of one frame on the battle's steered hero.
    void apply(int frame, VZMissionManager* battle) const
    {
        for (const Line& line : m_lines) {
            if (line.frame == frame) {
                run(line.code, battle);
            }
        }
    }

    static void run(int code, VZMissionManager* battle)
    {
        VZRole* hero = battle ? battle->getHero() : nullptr;
        if (!hero) {
            return;
        }
        if (code == kAiOn) {
            hero->startAI();
        } else if (code == kAiOff) {
            hero->stopAI();
        } else {
            VZHero::runActionCode(hero, code);
        }
    }

private:
    std::vector<Line> m_lines;
};

// Steers the hero the way a player who lets the AI fight would: it walks right while no wave is
// being fought and hands over to the AI while one is (always, where the mission has no waves).
// Every code it gives is recorded, so the battle replays from its script alone.
class AutoPilot {
public:
    void beforeStep(int frame, VZMissionManager* battle)
    {
        VZRole* hero = battle ? battle->getHero() : nullptr;
        if (!hero || hero->getLife() < 1 || battle->getISMissionEnd()) {
            return;
        }
        const bool walk = !battle->getISFighting() && !battle->isTriggerOver();
        const bool aiRuns = hero->getAIController() && hero->getAIController()->getISRunAI();
        if (hero != m_steered) {
            m_steered = hero;
            m_walking = false;
        }
        if (walk && !m_walking) {
            if (aiRuns) {
                give(frame, BattleScript::kAiOff, battle);
            }
            give(frame, VZHero::kRightPressed, battle);
            m_walking = true;
        } else if (!walk && (m_walking || !aiRuns)) {
            if (m_walking) {
                give(frame, VZHero::kRightReleased, battle);
            }
            give(frame, BattleScript::kAiOn, battle);
            m_walking = false;
        }
    }

    const BattleScript& script() const { return m_script; }

private:
    void give(int frame, int code, VZMissionManager* battle)
    {
        m_script.add(frame, code);
        BattleScript::run(code, battle);
    }

    BattleScript m_script;
    VZRole* m_steered = nullptr;
    bool m_walking = false;
};

} // namespace qvtest
