/*
 * Draws affine-mapped quads into an RGBA image through pixman. A draw inverts the quad's
 * transform, finds the covered pixels of each row, builds a mask where shape or opacity needs one,
 * prepares the texture or a solid colour, and then composites, either with a pixman operator or
 * with a per-pixel loop for other blend functions. The steps share scratch buffers: the row spans
 * must be computed before the mask and the blend loop read them, and each draw overwrites what the
 * last one left. Canvas points have y up while pixel rows count from the top, so clipping and
 * mapping both flip y.
 */
#include "engine/render/Canvas.h"

#include <pixman.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// How much darker a darkened draw is.
const float kDarkenFactor = 0.35f;

// Colours are in 0..1 with alpha at index 3. For channel 3 the colour factors read alpha too, so
// one formula serves all four channels.
float factor(BlendFactor f, const float src[4], const float dst[4], int channel)
{
    switch (f) {
    case BlendFactor::ZERO: return 0;
    case BlendFactor::ONE: return 1;
    case BlendFactor::SRC_COLOR: return src[channel];
    case BlendFactor::ONE_MINUS_SRC_COLOR: return 1 - src[channel];
    case BlendFactor::SRC_ALPHA: return src[3];
    case BlendFactor::ONE_MINUS_SRC_ALPHA: return 1 - src[3];
    case BlendFactor::DST_COLOR: return dst[channel];
    case BlendFactor::ONE_MINUS_DST_COLOR: return 1 - dst[channel];
    case BlendFactor::DST_ALPHA: return dst[3];
    case BlendFactor::ONE_MINUS_DST_ALPHA: return 1 - dst[3];
    }
    return 0;
}

uint8_t toByte(float value)
{
    // Clamps, then rounds to nearest: 0.5 becomes 128. With 0 as the first argument of max, a NaN
    // also comes out as 0.
    return static_cast<uint8_t>(std::min(1.0f, std::max(0.0f, value)) * 255 + 0.5f);
}

// pixman colours are premultiplied, 16 bits a channel; bytes times 257 convert back exactly.
pixman_color_t pixmanColor(const uint8_t bytes[4])
{
    return pixman_color_t{static_cast<uint16_t>(bytes[0] * 257), static_cast<uint16_t>(bytes[1] * 257),
        static_cast<uint16_t>(bytes[2] * 257), static_cast<uint16_t>(bytes[3] * 257)};
}

// The blend functions pixman composites itself.
bool pixmanOperator(const BlendFunc& blend, pixman_op_t& op)
{
    if (blend == BlendFunc::ALPHA_PREMULTIPLIED) {
        op = PIXMAN_OP_OVER;
        return true;
    }
    if (blend == BlendFunc::ADDITIVE) {
        op = PIXMAN_OP_ADD;
        return true;
    }
    // Other pairs, ALPHA_NON_PREMULTIPLIED among them, go to blendGeneric; op keeps the caller's
    // value.
    return false;
}

// The quad's colour multiplier with its effect applied.
void effectiveColor(const CanvasQuad& quad, float out[4])
{
    std::copy(quad.color, quad.color + 4, out);
    if (quad.effect == DrawEffect::DARKEN) {
        // Alpha is left alone, so white (1, 1, 1, 1) becomes (0.35, 0.35, 0.35, 1). The channels
        // then differ from alpha, which makes draw tint the texture instead of treating the colour
        // as an opacity.
        for (int c = 0; c < 3; ++c) {
            out[c] *= kDarkenFactor;
        }
    }
}

// The image refers to the caller's memory without copying or owning it, so bits must outlive it.
// The stride is in bytes.
pixman_image_t* wrap(pixman_format_code_t format, int width, int height, void* bits, int stride)
{
    return pixman_image_create_bits(format, width, height, static_cast<uint32_t*>(bits), stride);
}

void unref(pixman_image_t* image)
{
    if (image) {
        pixman_image_unref(image);
    }
}

bool nearInteger(double value, double& rounded)
{
    // Written even when the answer is false; callers use it after a true one.
    rounded = std::round(value);
    return std::fabs(value - rounded) < 1e-3;
}

} // namespace

// Reads width and height, so they must be set first. Local y runs up and texel y down, so the
// unflipped origin is the frame's bottom-left corner: a 32x16 frame at (10, 20) on a quad of the
// same size starts at (10, 36) and steps by -1 in y, reaching 20 at the quad's top. A flip starts
// at the opposite side and reverses the step.
void CanvasQuad::mapTexture(const Rect& rect, bool rotated, bool flipX, bool flipY)
{
    // An empty side gives a step of 0 instead of a division by zero.
    const float perX = width > 0 ? rect.size.width / width : 0;
    const float perY = height > 0 ? rect.size.height / height : 0;
    const float x = rect.origin.x;
    const float y = rect.origin.y;
    if (!rotated) {
        texOrigin = Point(x + (flipX ? rect.size.width : 0), y + (flipY ? 0 : rect.size.height));
        texPerX = Point(flipX ? -perX : perX, 0);
        texPerY = Point(0, flipY ? perY : -perY);
        texClamp = rect;
        return;
    }
    // Stored clockwise: the local y axis runs along the texture's x, the local x along its y.
    texOrigin = Point(x + (flipY ? rect.size.height : 0), y + (flipX ? rect.size.width : 0));
    // For a 32x16 frame at (10, 20), local (32, 0) reads texel (10, 52) and local (0, 16) reads
    // (26, 20), hence the swapped sides in the clamp area.
    texPerX = Point(0, flipX ? -perX : perX);
    texPerY = Point(flipY ? -perY : perY, 0);
    texClamp = Rect(x, y, rect.size.height, rect.size.width);
}

Canvas::Canvas(int width, int height) : m_image(std::max(1, width), std::max(1, height))
{
    // Wraps m_image's own pixels, so compositing writes straight into it; its buffer must not be
    // reallocated while m_target exists. In a little-endian word this format puts red in the
    // lowest byte, matching RGBA byte order.
    m_target = wrap(PIXMAN_a8b8g8r8, m_image.getWidth(), m_image.getHeight(), m_image.getData().data(),
        m_image.getWidth() * 4);
}

Canvas::~Canvas()
{
    // The body runs before the members are destroyed, so the wrapper goes before the pixels it
    // points to.
    unref(m_target);
}

// Takes a straight-alpha colour and replaces every pixel, whatever clip is pushed. (255, 0, 0,
// 128) is stored as (128, 0, 0, 128).
void Canvas::clear(const Color4B& color)
{
    const float alpha = color.a / 255.0f;
    const uint8_t premultiplied[4] = {toByte(color.r / 255.0f * alpha), toByte(color.g / 255.0f * alpha),
        toByte(color.b / 255.0f * alpha), color.a};
    const pixman_color_t fill = pixmanColor(premultiplied);
    const pixman_box32_t all{0, 0, getWidth(), getHeight()};
    pixman_image_fill_boxes(PIXMAN_OP_SRC, m_target, &fill, 1, &all);
}

void Canvas::pushClip(const Rect& rect)
{
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    const auto clamp = [](float value, float limit) {
        return static_cast<int>(std::lround(std::min(limit, std::max(0.0f, value))));
    };
    // The rectangle's top edge gives the first row: on a canvas 100 high, y from 10 to 30 becomes
    // rows 70 to 90.
    PixelBox box{clamp(rect.getMinX(), w), clamp(h - rect.getMaxY(), h), clamp(rect.getMaxX(), w),
        clamp(h - rect.getMinY(), h)};
    const PixelBox current = currentClip();
    // Each entry holds the full intersection, so popping restores the previous clip without
    // recomputing. Rectangles that do not meet leave a box with x0 >= x1 or y0 >= y1, which cover
    // rejects.
    box.x0 = std::max(box.x0, current.x0);
    box.y0 = std::max(box.y0, current.y0);
    box.x1 = std::min(box.x1, current.x1);
    box.y1 = std::min(box.y1, current.y1);
    m_clips.push_back(box);
}

void Canvas::popClip()
{
    if (!m_clips.empty()) {
        m_clips.pop_back();
    }
}

Canvas::PixelBox Canvas::currentClip() const
{
    if (m_clips.empty()) {
        return PixelBox{0, 0, getWidth(), getHeight()};
    }
    return m_clips.back();
}

namespace {

// Narrows [low, high] to the x for which 0 <= k * x + base < limit.
void narrow(double k, double base, double limit, double& low, double& high)
{
    // The value does not depend on x: either all of the interval stays or none of it.
    if (k == 0) {
        if (!(base >= 0 && base < limit)) {
            low = 1;
            high = 0;
        }
        return;
    }
    // A negative k swaps the two crossings, hence the min and max. With k = -1, base = 10 and
    // limit = 4 they are 10 and 6, leaving [6, 10].
    const double atZero = -base / k;
    const double atLimit = (limit - base) / k;
    low = std::max(low, std::min(atZero, atLimit));
    high = std::min(high, std::max(atZero, atLimit));
}

} // namespace

// Starts from the quad's bounding box cut to the clip, solves each row for its covered columns,
// then shrinks the box to what was found. m_spans holds two ints per row, start and end, and is
// what makeMask and blendGeneric read afterwards.
bool Canvas::cover(const CanvasQuad& quad, const Affine& toLocal, PixelBox& box, bool& rectangle)
{
    const Rect bounds = quad.transform.applyToRect(Rect(0, 0, quad.width, quad.height));
    const int h = getHeight();
    const float w = static_cast<float>(getWidth());
    // Clamped as a float before the cast, since converting a float outside int's range is
    // undefined.
    const auto column = [w](float x) { return static_cast<int>(std::min(w, std::max(0.0f, x))); };
    const auto rowFromTop = [h](float y) {
        return h - static_cast<int>(std::min(static_cast<float>(h), std::max(0.0f, y)));
    };
    box = currentClip();
    box.x0 = std::max(box.x0, column(std::floor(bounds.getMinX())));
    box.x1 = std::min(box.x1, column(std::ceil(bounds.getMaxX())));
    box.y0 = std::max(box.y0, rowFromTop(std::ceil(bounds.getMaxY())));
    box.y1 = std::min(box.y1, rowFromTop(std::floor(bounds.getMinY())));
    if (box.x0 >= box.x1 || box.y0 >= box.y1) {
        return false;
    }
    const Affine& m = toLocal;
    const double width = quad.width;
    const double height = quad.height;
    m_spans.resize(static_cast<size_t>(box.y1 - box.y0) * 2);
    int top = -1;
    int bottom = -1;
    int left = INT_MAX;
    int right = INT_MIN;
    rectangle = true;
    // A quad whose sides run along the axes covers the same columns in every row it covers: the
    // columns are worked out once, in the first such row.
    const bool upright = m.b == 0 && m.c == 0;
    int uprightLo = 0;
    int uprightHi = -1;
    for (int row = box.y0; row < box.y1; ++row) {
        const double y = row + 0.5;
        // Taken once a row has been covered. With b and c zero, local x depends on the column
        // alone and local y on the row alone, so just the row needs testing; left and right
        // already hold these columns.
        if (upright && uprightHi >= 0) {
            const double ly = m.d * y + m.ty;
            const bool covered = ly >= 0 && ly < height;
            int* span = &m_spans[static_cast<size_t>(row - box.y0) * 2];
            span[0] = covered ? uprightLo : 0;
            span[1] = covered ? uprightHi : 0;
            if (covered) {
                if (top < 0) {
                    top = row;
                } else if (bottom != row - 1) {
                    rectangle = false;
                }
                bottom = row;
            }
            continue;
        }
        // Pixel centres x + 0.5 whose local point lies in [0, width) x [0, height).
        const auto inside = [&](int x) {
            const double cx = x + 0.5;
            const double lx = m.a * cx + m.c * y + m.tx;
            const double ly = m.b * cx + m.d * y + m.ty;
            return lx >= 0 && lx < width && ly >= 0 && ly < height;
        };
        // low and high are positions of pixel centres, half a pixel in from the box's edges.
        double low = box.x0 + 0.5;
        double high = box.x1 - 0.5;
        narrow(m.a, m.c * y + m.tx, width, low, high);
        narrow(m.b, m.d * y + m.ty, height, low, high);
        int lo = box.x1;
        int hi = box.x1;
        if (low <= high) {
            // An interval of 2.3 to 5.7 gives lo = ceil(1.8) = 2 and hi = floor(5.2) + 1 = 6:
            // pixels 2 to 5, with centres 2.5 to 5.5.
            lo = std::max(box.x0, static_cast<int>(std::ceil(low - 0.5)));
            hi = std::min(box.x1, static_cast<int>(std::floor(high - 0.5)) + 1);
            // The exact test decides the pixels on the edges.
            while (lo < hi && !inside(lo)) {
                ++lo;
            }
            while (hi > lo && !inside(hi - 1)) {
                --hi;
            }
            // Rounding in the divisions may also have cut the interval short; neighbours that pass
            // the test are taken back in.
            while (lo < hi && lo > box.x0 && inside(lo - 1)) {
                --lo;
            }
            while (lo < hi && hi < box.x1 && inside(hi)) {
                ++hi;
            }
        }
        int* span = &m_spans[static_cast<size_t>(row - box.y0) * 2];
        if (lo >= hi) {
            // Empty rows above and below the covered ones are trimmed off the box below; one
            // between covered rows shows at the next of them (bottom != row - 1).
            span[0] = span[1] = 0;
            continue;
        }
        span[0] = lo;
        span[1] = hi;
        if (upright) {
            uprightLo = lo;
            uprightHi = hi;
        }
        if (top < 0) {
            // While rectangle is still true, left and right equal the previous row's span, so a
            // row that differs or follows a gap clears it for good.
            top = row;
        } else if (bottom != row - 1 || lo != left || hi != right) {
            rectangle = false;
        }
        bottom = row;
        left = std::min(left, lo);
        right = std::max(right, hi);
    }
    if (top < 0) {
        return false;
    }
    // Drops the rows above the first covered one, so that span 0 belongs to the new box.y0. Rows
    // after the last stay in the vector, beyond what loops over the box reach.
    m_spans.erase(m_spans.begin(), m_spans.begin() + static_cast<long>(top - box.y0) * 2);
    box = PixelBox{left, top, right, bottom + 1};
    return true;
}

// Needs the spans cover left for this same box. Pixels outside a span or refused by quad.mask stay
// 0; the others get value, which carries the draw's opacity, so one mask does both jobs.
pixman_image* Canvas::makeMask(const CanvasQuad& quad, const Affine& toLocal, const PixelBox& box, uint8_t value)
{
    ++m_coverageMasks;
    const int width = box.x1 - box.x0;
    // pixman wants rows in multiples of four bytes: a width of 5 takes 8. blendGeneric indexes
    // m_mask with the same formula, so the two must agree.
    const int stride = (width + 3) & ~3;
    m_mask.assign(static_cast<size_t>(stride) * (box.y1 - box.y0), 0);
    for (int row = box.y0; row < box.y1; ++row) {
        const int* span = &m_spans[static_cast<size_t>(row - box.y0) * 2];
        uint8_t* line = &m_mask[static_cast<size_t>(row - box.y0) * stride];
        if (!quad.mask) {
            std::memset(line + (span[0] - box.x0), value, static_cast<size_t>(span[1] - span[0]));
            continue;
        }
        const double y = row + 0.5;
        for (int x = span[0]; x < span[1]; ++x) {
            const double cx = x + 0.5;
            // The shape is sampled once, at the pixel's centre, so its edge is hard: a pixel is in
            // or out.
            const float lx = static_cast<float>(toLocal.a * cx + toLocal.c * y + toLocal.tx);
            const float ly = static_cast<float>(toLocal.b * cx + toLocal.d * y + toLocal.ty);
            if (quad.mask(lx + quad.maskOrigin.x, ly + quad.maskOrigin.y)) {
                line[x - box.x0] = value;
            }
        }
    }
    return m_images.bits(PIXMAN_a8, width, box.y1 - box.y0, m_mask.data(), stride);
}

// Cuts out the texel area, works out how box pixels map to it, rewrites it where that makes pixman
// faster or a tint is needed, and returns it with either an integer offset or a transform.
Canvas::Source Canvas::makeTextureSource(const CanvasQuad& quad, const float color[4], const Affine& toLocal,
    const PixelBox& box, bool tinted)
{
    const Image& texture = *quad.texture;
    const int textureW = texture.getWidth();
    const int textureH = texture.getHeight();
    // The texel area, at least one texel; edge texels repeat outward (pad), never a neighbour.
    const Rect& rect = quad.texClamp;
    // On a texture 64 wide, a clamp area from 60.2 to 70 becomes texels 60 to 64, and one lying
    // wholly past the right edge becomes the last column, so the area is never empty.
    const int x0 = std::min(textureW - 1, std::max(0, static_cast<int>(std::floor(rect.getMinX()))));
    const int y0 = std::min(textureH - 1, std::max(0, static_cast<int>(std::floor(rect.getMinY()))));
    const int x1 = std::max(x0 + 1, std::min(textureW, static_cast<int>(std::ceil(rect.getMaxX()))));
    const int y1 = std::max(y0 + 1, std::min(textureH, static_cast<int>(std::ceil(rect.getMaxY()))));
    auto* first = reinterpret_cast<const uint32_t*>(texture.getData().data()) + static_cast<size_t>(y0) * textureW + x0;
    // The cast is there to fit TexelArea; the texture's texels are read and not written.
    TexelArea area{const_cast<uint32_t*>(first), x1 - x0, y1 - y0, textureW};
    // Destination pixels of the box (from its corner) -> local points -> texels of the area.
    const Affine texel{quad.texPerX.x, quad.texPerX.y, quad.texPerY.x, quad.texPerY.y,
        quad.texOrigin.x - x0, quad.texOrigin.y - y0};
    const Affine fromBox{1, 0, 0, 1, static_cast<double>(box.x0), static_cast<double>(box.y0)};
    // Applied right to left. Subtracting x0 and y0 above makes the result relative to the area's
    // first texel.
    Affine s = compose(texel, compose(toLocal, fromBox));
    // May replace both s and area, so it must come before the angle test and before the picture is
    // wrapped.
    orientUpright(s, area, box);
    // pixman's general affine path reads its own byte order twice as fast as ours: a picture
    // turned at an angle is copied into that order first (tinted on the way when it is tinted).
    const double tiny = 1e-6 * std::max(std::fabs(s.a), std::fabs(s.d));
    const bool turned = std::fabs(s.b) > tiny || std::fabs(s.c) > tiny;
    const bool reorder = turned && covers(area, box);
    bool opaque = quad.opaque;
    // The x8 format makes pixman read alpha as full, which lets it simplify the compositing.
    pixman_image_t* picture = m_images.bits(opaque ? PIXMAN_x8b8g8r8 : PIXMAN_a8b8g8r8, area.width, area.height,
        area.bits, area.stride * 4);
    if (tinted || reorder) {
        // m_oriented cannot be source and destination at once: when orientUpright has filled it, s
        // is no longer turned, so reorder is false. A tinted copy goes to the other buffer.
        std::vector<uint32_t>& scratch = tinted ? m_tinted : m_oriented;
        scratch.resize(static_cast<size_t>(area.width) * area.height);
        pixman_image_t* copy = m_images.bits(reorder ? PIXMAN_a8r8g8b8 : PIXMAN_a8b8g8r8, area.width, area.height,
            scratch.data(), area.width * 4);
        pixman_image_t* factors = nullptr;
        if (tinted) {
            // Each channel times its own factor (component alpha); the opacity goes into alpha.
            const uint8_t bytes[4] = {toByte(color[0]), toByte(color[1]), toByte(color[2]), toByte(color[3])};
            factors = m_images.solid(bytes, true);
            // A tint with alpha below 255 makes even an opaque texture translucent.
            opaque = opaque && bytes[3] == 255;
        }
        // Read as it stands: a repeat left from an earlier draw sends pixman down a slow path.
        pixman_image_set_repeat(picture, PIXMAN_REPEAT_NONE);
        // Without a tint factors is null and this is a plain change of byte order.
        pixman_image_composite32(PIXMAN_OP_SRC, picture, factors, copy, 0, 0, 0, 0, 0, 0, area.width, area.height);
        const pixman_format_code_t format = reorder ? (opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8)
                                                    : (opaque ? PIXMAN_x8b8g8r8 : PIXMAN_a8b8g8r8);
        // The same memory again, now labelled with the format that tells whether its alpha
        // matters.
        picture = m_images.bits(format, area.width, area.height, scratch.data(), area.width * 4);
    }
    pixman_image_set_repeat(picture, PIXMAN_REPEAT_PAD);
    Source source;
    source.image = picture;
    double dx = 0;
    double dy = 0;
    const bool unitScale = std::fabs(s.a - 1) < 1e-6 && std::fabs(s.d - 1) < 1e-6 && std::fabs(s.b) < 1e-6 &&
        std::fabs(s.c) < 1e-6;
    if (unitScale && nearInteger(s.tx, dx) && nearInteger(s.ty, dy)) {
        // Texel for pixel: pixman copies without filtering (its fast paths).
        source.x = static_cast<int>(dx);
        source.y = static_cast<int>(dy);
        return source;
    }
    // pixman takes 16.16 fixed point, so 0.5 becomes 32768. Its matrix is row by row, which puts c
    // beside a. The shift is part of the transform, so source.x and source.y stay 0.
    const auto fixed = [](double value) { return static_cast<pixman_fixed_t>(std::lround(value * 65536.0)); };
    pixman_transform_t transform = {{{fixed(s.a), fixed(s.c), fixed(s.tx)}, {fixed(s.b), fixed(s.d), fixed(s.ty)},
        {0, 0, pixman_fixed_1}}};
    m_images.transform(picture, transform);
    return source;
}

namespace {

// Where texel k of a row or column of the turned copy comes from along one axis of the area:
// the same index (1), counted from the far end (-1), or nothing (0, the other axis supplies it).
int fromIndex(int sign, int k)
{
    // Counting back gives -k - 1, and the caller adds the side's length: k = 3 on a side of 10
    // reads texel 6.
    return sign > 0 ? k : sign < 0 ? -k - 1 : 0;
}

} // namespace

// The limit is four texels per box pixel: a 100x50 box justifies copying up to 20000.
bool Canvas::covers(const TexelArea& area, const PixelBox& box)
{
    // Copying an area much larger than what is drawn of it would cost more than it saves.
    return static_cast<long>(area.width) * area.height <= 4L * (box.x1 - box.x0) * (box.y1 - box.y0);
}

void Canvas::orientUpright(Affine& s, TexelArea& area, const PixelBox& box)
{
    // area = L * upright + t, with L a quarter turn and/or mirror: which one the box reads.
    const double tiny = 1e-6 * std::max(std::max(std::fabs(s.a), std::fabs(s.b)), std::max(std::fabs(s.c), std::fabs(s.d)));
    int l00 = 0;
    int l01 = 0;
    int l10 = 0;
    int l11 = 0;
    // The signs of the two dominant coefficients give L. If neither pair is negligible L stays
    // zero, meaning an angle that is not a quarter turn.
    if (std::fabs(s.b) <= tiny && std::fabs(s.c) <= tiny) {
        l00 = s.a > 0 ? 1 : -1;
        l11 = s.d > 0 ? 1 : -1;
    } else if (std::fabs(s.a) <= tiny && std::fabs(s.d) <= tiny) {
        l01 = s.c > 0 ? 1 : -1;
        l10 = s.b > 0 ? 1 : -1;
    }
    const bool upright = l00 == 1 && l11 == 1;
    // Turned at an angle, already upright, or mostly outside the box: pixman maps it as it is.
    if ((l00 == 0 && l01 == 0) || upright || !covers(area, box)) {
        return;
    }
    // A quarter turn swaps the copy's sides.
    const int width = l00 != 0 ? area.width : area.height;
    const int height = l00 != 0 ? area.height : area.width;
    // Negative directions yield indices below zero; adding the side's length brings them back into
    // the area. A picture 32 wide and mirrored in x has tx = 32, so column 0 of the copy reads
    // texel 31.
    const int tx = (l00 < 0 ? width : 0) + (l01 < 0 ? height : 0);
    const int ty = (l10 < 0 ? width : 0) + (l11 < 0 ? height : 0);
    m_oriented.resize(static_cast<size_t>(width) * height);
    for (int j = 0; j < height; ++j) {
        uint32_t* out = &m_oriented[static_cast<size_t>(j) * width];
        int ax = fromIndex(l01, j) + tx + (l00 < 0 ? -1 : 0);
        int ay = fromIndex(l11, j) + ty + (l10 < 0 ? -1 : 0);
        for (int i = 0; i < width; ++i, ax += l00, ay += l10) {
            // Reads with the area's stride, since it may be part of a wider texture, and writes
            // rows without gaps.
            out[i] = area.bits[static_cast<size_t>(ay) * area.stride + ax];
        }
    }
    // s' = L^T (s - t): the box now reads the upright copy.
    const Affine turned{l00 * s.a + l10 * s.b, l01 * s.a + l11 * s.b, l00 * s.c + l10 * s.d, l01 * s.c + l11 * s.d,
        l00 * (s.tx - tx) + l10 * (s.ty - ty), l01 * (s.tx - tx) + l11 * (s.ty - ty)};
    s = turned;
    area = TexelArea{m_oriented.data(), width, height, width};
}

// Picks the cheapest route that gives the right pixels: a plain fill for an unmasked solid colour,
// one pixman composite for supported blends, and blendGeneric for the rest. Quads that cover no
// pixel return early.
void Canvas::draw(const CanvasQuad& quad)
{
    // Comes before any image is requested, so no image pointer obtained during this draw is held
    // across it.
    m_images.trim();
    Affine toLocal;
    PixelBox box;
    bool rectangle = false;
    if (!mapping(quad, toLocal) || !cover(quad, toLocal, box, rectangle)) {
        return;
    }
    float color[4];
    effectiveColor(quad, color);
    const bool textured = quad.texture && !quad.texture->isEmpty();
    // The colour is premultiplied, so equal channels mean plain opacity: (0.5, 0.5, 0.5, 0.5)
    // needs a mask of 128, while (0.5, 0, 0, 0.5) must multiply the texels.
    const bool tinted = textured && (color[0] != color[3] || color[1] != color[3] || color[2] != color[3]);
    // Opacity goes into the mask unless the colour already carries it.
    const uint8_t coverage = textured && !tinted ? toByte(color[3]) : 255;
    pixman_image_t* mask = nullptr;
    if (!rectangle || quad.mask) {
        mask = makeMask(quad, toLocal, box, coverage);
    } else if (coverage < 255) {
        const uint8_t opacity[4] = {0, 0, 0, coverage};
        // A full rectangle needs no per-pixel mask; one alpha value for the whole box is enough.
        mask = m_images.solid(opacity, false);
    }
    pixman_op_t op = PIXMAN_OP_OVER;
    const bool direct = pixmanOperator(quad.blend, op);
    const uint8_t solid[4] = {toByte(color[0]), toByte(color[1]), toByte(color[2]), toByte(color[3])};
    if (!textured && !mask && direct) {
        const pixman_color_t fill = pixmanColor(solid);
        const pixman_box32_t pixels{box.x0, box.y0, box.x1, box.y1};
        pixman_image_fill_boxes(op, m_target, &fill, 1, &pixels);
        return;
    }
    Source source;
    if (textured) {
        source = makeTextureSource(quad, color, toLocal, box, tinted);
    } else {
        source.image = m_images.solid(solid, false);
    }
    if (direct) {
        // The mask starts at 0, 0 because it was built with the box's corner as its origin.
        pixman_image_composite32(op, source.image, mask, m_target, source.x, source.y, 0, 0, box.x0, box.y0,
            box.x1 - box.x0, box.y1 - box.y0);
    } else {
        // The last argument says whether m_mask was filled for this draw. With a uniform opacity
        // it was not and may hold an earlier draw's shape.
        blendGeneric(quad, source, mask, box, !rectangle || quad.mask);
    }
}

// First reduces source and mask to one premultiplied picture in m_blended, then applies the blend
// factors to each pixel of the spans. It relies on m_spans still describing box.
void Canvas::blendGeneric(const CanvasQuad& quad, const Source& source, pixman_image* mask, const PixelBox& box,
    bool shaped)
{
    const int width = box.x1 - box.x0;
    const int height = box.y1 - box.y0;
    // No clearing needed: the SRC composite below overwrites every pixel.
    m_blended.resize(static_cast<size_t>(width) * height);
    pixman_image_t* scratch = m_images.bits(PIXMAN_a8b8g8r8, width, height, m_blended.data(), width * 4);
    pixman_image_composite32(PIXMAN_OP_SRC, source.image, mask, scratch, source.x, source.y, 0, 0, 0, 0, width,
        height);
    const int maskStride = (width + 3) & ~3;
    const float k = 1.0f / 255;
    for (int row = box.y0; row < box.y1; ++row) {
        const int* span = &m_spans[static_cast<size_t>(row - box.y0) * 2];
        for (int x = span[0]; x < span[1]; ++x) {
            const size_t at = static_cast<size_t>(row - box.y0) * width + (x - box.x0);
            // Skipping matters because a transparent source is not neutral for every function:
            // with a destination factor of ZERO it would erase pixels outside the shape.
            if (shaped && m_mask[static_cast<size_t>(row - box.y0) * maskStride + (x - box.x0)] == 0) {
                continue;
            }
            const auto* s = reinterpret_cast<const uint8_t*>(&m_blended[at]);
            uint8_t* pixel = m_image.pixel(x, row);
            const float src[4] = {s[0] * k, s[1] * k, s[2] * k, s[3] * k};
            // Copied before the loop writes, since the destination factors must see the old pixel
            // in every channel.
            const float dst[4] = {pixel[0] * k, pixel[1] * k, pixel[2] * k, pixel[3] * k};
            for (int c = 0; c < 4; ++c) {
                // With MULTIPLY, a source channel of 0.5 at alpha 1 over 0.8 gives 0.5 * 0.8 + 0.8
                // * 0 = 0.4.
                pixel[c] = toByte(src[c] * factor(quad.blend.src, src, dst, c) +
                    dst[c] * factor(quad.blend.dst, src, dst, c));
            }
        }
    }
}

// Errs towards false, which just means that earlier drawing may show. It runs cover and so
// overwrites m_spans; it must not be called between a draw's cover and the steps that read the
// spans.
bool Canvas::hidesEverything(const CanvasQuad& quad)
{
    // With source alpha 1, SRC_ALPHA equals ONE and ONE_MINUS_SRC_ALPHA equals ZERO, so the
    // destination drops out.
    const bool replaces = (quad.blend.src == BlendFactor::ONE || quad.blend.src == BlendFactor::SRC_ALPHA) &&
        (quad.blend.dst == BlendFactor::ONE_MINUS_SRC_ALPHA || quad.blend.dst == BlendFactor::ZERO);
    const bool solid = !quad.texture || (quad.opaque && !quad.texture->isEmpty());
    if (!replaces || !solid || quad.mask || quad.color[3] < 1) {
        return false;
    }
    const Rect bounds = quad.transform.applyToRect(Rect(0, 0, quad.width, quad.height));
    // A cheap test first: bounds that miss part of the canvas rule the quad out without working
    // through its rows.
    if (bounds.getMinX() > 0 || bounds.getMinY() > 0 || bounds.getMaxX() < getWidth() ||
        bounds.getMaxY() < getHeight()) {
        return false;
    }
    Affine toLocal;
    PixelBox box;
    bool rectangle = false;
    if (!mapping(quad, toLocal) || !cover(quad, toLocal, box, rectangle)) {
        return false;
    }
    // The box was cut to the clip, so a clip smaller than the canvas also gives false.
    return rectangle && box.x0 == 0 && box.y0 == 0 && box.x1 == getWidth() && box.y1 == getHeight();
}

bool Canvas::mapping(const CanvasQuad& quad, Affine& toLocal) const
{
    if (quad.width <= 0 || quad.height <= 0) {
        return false;
    }
    const AffineTransform& m = quad.transform;
    // A flattened quad covers nothing; a broken one (not finite) is not drawn either.
    const double det = static_cast<double>(m.a) * m.d - static_cast<double>(m.b) * m.c;
    // An infinite or NaN value in a, b, c or d makes det non-finite too, so just the translation
    // needs its own check.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12 || !std::isfinite(m.tx) || !std::isfinite(m.ty)) {
        return false;
    }
    const double tx = m.tx;
    const double ty = m.ty;
    const Affine inverse{m.d / det, -m.b / det, -m.c / det, m.a / det, (m.c * ty - m.d * tx) / det,
        (m.b * tx - m.a * ty) / det};
    // Destination pixels count rows from the top; canvas points have y up.
    const Affine flip{1, 0, 0, -1, 0, static_cast<double>(getHeight())};
    // The flip applies first: on a canvas 100 high, the centre of row 0 at 0.5 becomes y = 99.5
    // before the inverse takes it to local space.
    toLocal = compose(inverse, flip);
    return true;
}

// Applies r first, then l.
Canvas::Affine Canvas::compose(const Affine& l, const Affine& r)
{
    return Affine{l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b, l.a * r.c + l.c * r.d, l.b * r.c + l.d * r.d,
        l.a * r.tx + l.c * r.ty + l.tx, l.b * r.tx + l.d * r.ty + l.ty};
}

Image Canvas::straightAlphaImage() const
{
    // Works on a copy; the canvas stays premultiplied and can be drawn on further.
    Image out = m_image;
    std::vector<uint8_t>& data = out.getData();
    for (size_t i = 0; i < data.size(); i += 4) {
        const int alpha = data[i + 3];
        // Alpha 0 would divide by zero, and at 255 both forms are the same.
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. The limit catches a channel larger than its alpha, which would otherwise wrap
            // around in the byte.
            data[i + c] = static_cast<uint8_t>(std::min(255, (data[i + c] * 255 + alpha / 2) / alpha));
        }
    }
    return out;
}

bool Canvas::saveToPNG(const std::string& path) const
{
    return straightAlphaImage().saveToPNG(path);
}

} // namespace engine
