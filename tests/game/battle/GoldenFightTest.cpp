/*
 * Replays one scripted battle for 900 frames and compares a digest of the world it leaves with a
 * stored one. fight() pins the clock and the random seed, places heroes and monsters, feeds the
 * timed codes to the steered hero and returns the text that describe() makes. The test fights
 * twice, so a fight that does not repeat itself is told apart from one whose outcome has changed.
 * fnv1a() and hex() then reduce the text to the 16 characters compared.
 */
#include "engine/base/Dictionary.h"
#include "game/data/hub/BackPackItemData.h"
#include "tests/game/battle/SampleBattle.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace {

// The steered hero's input: one "frame action-code" a line (the HUD's codes).
const char* const kScript = "0 1\n"
                            "30 2\n"
                            "35 5\n"
                            "300 6\n"
                            "305 100\n"
                            "340 3\n"
                            "350 4\n"
                            "355 5\n"
                            "600 6\n"
                            "610 1\n"
                            "640 2\n"
                            "645 5\n"
                            "880 6\n";
const int kFrames = 900;
const long kSeed = 20261227;
const long long kClockStart = 1766800000000LL;
// The digest of the world at the end of the fight. A change meant to alter battles changes it in
// the same commit, with the reason.
const char* const kGoldenDigest = "2f816bc463388b5b";

std::string hex(uint64_t value)
{
    char text[17];
    // Zero padding keeps the text at 16 digits even for a small hash, and the 17th char of the
    // buffer holds the terminator.
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(value));
    return text;
}

uint64_t fnv1a(const std::string& text)
{
    uint64_t hash = 1469598103934665603ULL;
    // Reading the bytes as unsigned keeps those above 127 from being sign-extended over the high
    // bits of the hash. The product wraps modulo 2^64, which is defined for unsigned types.
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return hash;
}

class GoldenFight : public battletest::SampleBattle {
protected:
    // One fight from a fresh battle, described as text: every role's id, position, life and status,
    // the projectiles left, the items dropped and the outcome.
    std::string fight()
    {
        startBattle();
        m_engine.useManualClock(kClockStart);
        // Seeded after the battle starts and before any role is added, so the drand48 family gives
        // both fights the same numbers from here on.
        srand48(kSeed);
        VZHero* hero = addHero("1002", 300);
        manager()->setHero(hero);
        addHero("1003", 220)->startAI();
        for (const auto& enemy : {std::make_pair("2001", 620.0f), std::make_pair("2001", 700.0f),
                 std::make_pair("2002", 820.0f)}) {
            addMonster(enemy.first, enemy.second)->startAI();
        }
        std::istringstream script(kScript);
        int nextFrame = 0;
        int code = 0;
        script >> nextFrame >> code;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Several codes may share a frame, since the loop reads on until the next entry lies
            // later. Frames in the script must not decrease: an entry for a frame already past
            // would never match and would block the ones after it. After the last pair the stream
            // fails and no more codes run.
            while (script && frame == nextFrame) {
                VZHero::runActionCode(hero, code);
                if (!(script >> nextFrame >> code)) {
                    break;
                }
            }
            step();
        }
        return describe();
    }

    std::string describe() const
    {
        std::ostringstream out;
        for (engine::Array* side : {manager()->getArrayRoles(), manager()->getArrayEnemy()}) {
            for (engine::Ref* object : *side) {
                VZRole* role = static_cast<VZRole*>(object);
                // Positions are rounded to whole units, so 300.2 and 300.4 both print 300 and tiny
                // float differences stay out of the digest. The order of the roles in their arrays
                // is part of it.
                out << role->getMonsterData()->getID() << " " << std::lround(role->getPositionX()) << " "
                    << std::lround(role->getPositionY()) << " " << role->getLife() << " " << role->getAnimationStatus()
                    << "\n";
            }
        }
        out << "projectiles " << manager()->getArrayRemote()->count() << "\n";
        for (const auto& element : *manager()->getDicDropItems()) {
            out << "drop " << element.getIntKey() << " "
                << static_cast<BackPackItemData*>(element.getObject())->getItemNum() << "\n";
        }
        out << "ended " << manager()->getISMissionEnd() << "\n";
        return out.str();
    }
};

TEST_F(GoldenFight, TheFixtureFightEndsInItsDigestEveryTime)
{
    const std::string first = fight();
    const std::string second = fight();
    EXPECT_EQ(first, second) << "two runs of one fight differ";
    EXPECT_EQ(hex(fnv1a(first)), kGoldenDigest) << "script:\n" << kScript << "world:\n" << first;
}

} // namespace
