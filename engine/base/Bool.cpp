/*
 * Creates autoreleased boolean objects through createWithInit(), with an init() that cannot fail.
 */
#include "engine/base/Bool.h"

namespace engine {

Bool* Bool::create(bool value)
{
    return createWithInit<Bool>(value);
}

bool Bool::init(bool value)
{
    m_value = value;
    return true;
}

} // namespace engine
