#pragma once

#include "engine/base/Point.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger, from began to ended or cancelled. Locations are in world coordinates (origin at the
// bottom left of the window).
class Touch : public Ref {
public:
    static Touch* create(int id, const Point& location);

    bool init(int id, const Point& location);

    int getID() const { return m_id; }
    Point getLocation() const { return m_location; }
    Point getPreviousLocation() const { return m_previous; }
    Point getStartLocation() const { return m_start; }
    Point getDelta() const { return m_location - m_previous; }
    void moveTo(const Point& location);

private:
    int m_id = 0;
    Point m_location;
    Point m_previous;
    Point m_start;
};

} // namespace engine
