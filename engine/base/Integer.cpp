/*
 * Creates autoreleased integer objects through createWithInit(), with an init() that cannot fail.
 */
#include "engine/base/Integer.h"

namespace engine {

Integer* Integer::create(int value)
{
    return createWithInit<Integer>(value);
}

bool Integer::init(int value)
{
    m_value = value;
    return true;
}

} // namespace engine
