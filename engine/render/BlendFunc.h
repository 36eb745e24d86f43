#pragma once

namespace engine {

// The blend factors of the fixed-function pipeline the game's blend functions are written in.
enum class BlendFactor {
    ZERO,
    ONE,
    SRC_COLOR,
    ONE_MINUS_SRC_COLOR,
    SRC_ALPHA,
    ONE_MINUS_SRC_ALPHA,
    DST_COLOR,
    ONE_MINUS_DST_COLOR,
    DST_ALPHA,
    ONE_MINUS_DST_ALPHA,
};

// result = source * src + destination * dst, per channel, on premultiplied colours.
struct BlendFunc {
    BlendFactor src = BlendFactor::ONE;
    BlendFactor dst = BlendFactor::ONE_MINUS_SRC_ALPHA;

    bool operator==(const BlendFunc& other) const { return src == other.src && dst == other.dst; }
    bool operator!=(const BlendFunc& other) const { return !(*this == other); }

    // Normal drawing of premultiplied textures.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    // Normal drawing of straight-alpha colours.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    static const BlendFunc MULTIPLY;
    static const BlendFunc MULTIPLY_ADD;
};

} // namespace engine
