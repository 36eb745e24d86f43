#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the target to a position: a move by the distance left when the action starts. Not
// reversible.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);

    bool init(float duration, const Point& position);
    MoveTo* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;

private:
    Point m_end;
};

} // namespace engine
