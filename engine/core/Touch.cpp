/*
 * Records where a touch started, was before and is now; init sets all three alike, so the delta
 * starts at zero.
 */
#include "engine/core/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Point& location)
{
    return createWithInit<Touch>(id, location);
}

bool Touch::init(int id, const Point& location)
{
    m_id = id;
    m_location = location;
    m_previous = location;
    m_start = location;
    return true;
}

void Touch::moveTo(const Point& location)
{
    // Saved before the overwrite, so getDelta() spans just this move.
    m_previous = m_location;
    m_location = location;
}

} // namespace engine
