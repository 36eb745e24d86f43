#pragma once

namespace qvtest {
class HeadlessEngine;
}

namespace qvfuzz {

// The sample game on a headless engine, for the targets that feed the game's own entry points:
// made on first use with every hook connected, the sample package, a returning player's save in
// the scratch directory, the logger quiet but for level 4, and the screen registry and the toast
// root on the running scene. Scene changes that an input asks for are not made, so every input
// starts where the last one began.
class FuzzGame {
public:
    static FuzzGame& shared();

    qvtest::HeadlessEngine& engine();
    // After each input: the toast banners are taken away once there are more than a few, so that
    // a long run does not pile them up.
    void tidy();

    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

private:
    FuzzGame();
};

} // namespace qvfuzz
