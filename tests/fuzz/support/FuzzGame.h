#pragma once

namespace engine {
class Scene;
}

namespace qvfuzz {

// The sample game on a headless engine, for the targets that feed the game's own entry points:
// made on first use with the game's hooks, the sample package, a returning player's save in the
// scratch directory, and the screen registry and the toast root on the running scene. Scene
// changes that an input asks for are not made, so every input starts where the last one began.
class FuzzGame {
public:
    static FuzzGame& shared();

    engine::Scene* scene() const;
    // Runs n frames of 1/30 s.
    void step(int frames);

    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

private:
    FuzzGame();
};

} // namespace qvfuzz
