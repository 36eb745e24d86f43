/*
 * Defines the shared blend constants as pairs of source and destination factors; they are compared
 * by value, so an equal pair built elsewhere matches too.
 */
#include "engine/render/BlendFunc.h"

namespace engine {

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{
    BlendFactor::SRC_ALPHA, BlendFactor::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{BlendFactor::ONE, BlendFactor::ONE};
const BlendFunc BlendFunc::MULTIPLY{BlendFactor::DST_COLOR, BlendFactor::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::MULTIPLY_ADD{BlendFactor::DST_COLOR, BlendFactor::ONE};

} // namespace engine
