#include "engine/base/Float.h"

namespace engine {

Float* Float::create(float value)
{
    return createWithInit<Float>(value);
}

bool Float::init(float value)
{
    m_value = value;
    return true;
}

} // namespace engine
