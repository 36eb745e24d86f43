/*
 * Declares an interval action that drives another action's progress in repeated passes.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

// Plays a finite action over and over for a total duration.
class RepeatDuration : public engine::ActionInterval {
public:
    static RepeatDuration* create(float duration, engine::FiniteTimeAction* action);

    RepeatDuration();
    ~RepeatDuration() override;
    bool init(float duration, engine::FiniteTimeAction* action);

    RepeatDuration* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    void update(float t) override;

private:
    // Retained from init to the destructor; the other methods use it without a null check.
    engine::FiniteTimeAction* m_inner = nullptr;
    // Progress last given to update; 1 means finished.
    float m_lastProgress = 0;
};
