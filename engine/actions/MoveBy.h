#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {

// Moves the target by delta from where it is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);

    bool init(float duration, const Point& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Point m_delta;
    Point m_start;
};

} // namespace engine
