/*
 * Creates number objects that carry a float and a double side by side, both set from one input.
 */
#include "engine/base/Float.h"

namespace engine {

Float* Float::create(float value)
{
    return createWithInit<Float>(value);
}

Float* Float::createWithExactValue(double value)
{
    // createWithInit() would go through init(float) and round the value, so its steps are spelled
    // out here.
    Float* number = new Float();
    number->initWithExactValue(value);
    number->autorelease();
    return number;
}

bool Float::init(float value)
{
    setValue(value);
    return true;
}

bool Float::initWithExactValue(double value)
{
    m_value = static_cast<float>(value);
    m_exact = value;
    return true;
}

} // namespace engine
