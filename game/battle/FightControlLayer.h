#pragma once

#include "engine/scene/Layer.h"

// Temporary stand-in until the battle HUD is built: of the HUD (UI 0) only what the battle reads
// and writes, with no controls, bars or icons. Building it counts the battle ("battle_count"). In
// the towers it holds the run's score, which the score drops raise. In the arena it holds the
// battle through the 3 s countdown, then runs the three-minute timer and at time-up pauses the
// battle and has the battle manager judge it.
class FightControlLayer : public engine::Layer {
public:
    static FightControlLayer* create();

    FightControlLayer();
    ~FightControlLayer() override;
    bool init() override;

    // The arena's countdown; nothing in other battles.
    void startCountDown();
    // A tower score drop.
    void updateGameFightScore(int value);
    // The arena timer's step.
    void updataCountDown(float dt);

    // The run's score in the towers.
    int m_FightScore = 0;
    // Hundredths of a second left on the arena timer.
    float m_RestTime = 18000;
    // The arena timer stands still.
    bool m_CountDownStop = true;
    // The end mode's wave counter; nothing counts the waves yet.
    int m_WaveNum = 0;

private:
    void onCountDownEnd(float dt);
};
