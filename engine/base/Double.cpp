/*
 * Creates autoreleased double objects through createWithInit(), with an init() that cannot fail.
 */
#include "engine/base/Double.h"

namespace engine {

Double* Double::create(double value)
{
    return createWithInit<Double>(value);
}

bool Double::init(double value)
{
    m_value = value;
    return true;
}

} // namespace engine
