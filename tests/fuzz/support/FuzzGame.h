#pragma once

namespace qvtest {
class HeadlessEngine;
}

namespace qvfuzz {

// The sample package's game for the targets that play the game's answers: the package, the
// scratch directory as the writable one, every hook connected, a returning player (no tutorial),
// the logger quiet but for level 4, and the screen registry and the toasts on a headless scene.
// Made on first use, for the whole process.
class FuzzGame {
public:
    static qvtest::HeadlessEngine& engine();
    // After each input: the toast banners are taken away once there are more than a few, so that
    // a long run does not pile them up.
    static void tidy();

    FuzzGame() = delete;
};

} // namespace qvfuzz
