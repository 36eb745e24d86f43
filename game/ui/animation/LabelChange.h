#pragma once

#include "engine/actions/ActionInterval.h"

// Counts a number from one value to another in a UI text label over a duration. The label is
// written only when the shown number changes; any other target is left alone.
class LabelChange : public engine::ActionInterval {
public:
    static LabelChange* create(float duration, int from, int to);

    LabelChange();
    ~LabelChange() override;

    using engine::ActionInterval::initWithDuration;
    bool initWithDuration(float duration, int from, int to);

    LabelChange* clone() const override;
    LabelChange* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    void show(int value);

    int m_from = 0;
    int m_to = 0;
    int m_lastShown = -1;
};
