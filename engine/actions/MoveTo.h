#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {

// Moves the target to a position. Not reversible.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);

    bool init(float duration, const Point& position);
    MoveTo* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Point m_end;
    Point m_start;
};

} // namespace engine
