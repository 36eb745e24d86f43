#pragma once

#include "engine/assets/Image.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/PixmanImages.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

union pixman_image;

namespace engine {

// Effects the renderer applies in place of the shader programs the game selects by name.
enum class DrawEffect { NONE, DARKEN };

// One textured (or solid) quad: the local rectangle (0,0)-(width,height), y up, mapped to the
// canvas by an affine transform; texel coordinates are an affine function of the local point.
struct CanvasQuad {
    const Image* texture = nullptr; // premultiplied texels; nullptr draws the colour alone
    bool opaque = false;            // every texel of the texture has alpha 255
    AffineTransform transform;      // local points -> canvas pixels (y up, origin bottom-left)
    float width = 0;
    float height = 0;
    Point texOrigin; // texel coordinate (x right, y down from the texture's top) at local (0,0)
    Point texPerX;   // change of the texel coordinate per local unit of x
    Point texPerY;   // ... and of y
    Rect texClamp;   // texel area samples stay inside (an atlas frame never bleeds)
    float color[4] = {1, 1, 1, 1}; // premultiplied multiplier
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    DrawEffect effect = DrawEffect::NONE;
    // Optional: draws only local points p for which mask(p + maskOrigin) answers true.
    std::function<bool(float, float)> mask;
    Point maskOrigin;

    // Maps the local rectangle onto a texel rectangle of the texture: rect is the frame's
    // untrimmed area in texels (origin top-left, size as displayed); a rotated frame is stored
    // turned 90 degrees clockwise, occupying rect.size.height x rect.size.width texels.
    void mapTexture(const Rect& rect, bool rotated, bool flipX, bool flipY);
};

// The software render target: an RGBA image (premultiplied) with a stack of clipping rectangles,
// composited through pixman. Pixel (x, row) covers canvas points x..x+1 and height-row-1..
// height-row; a pixel is drawn when its centre lies inside the quad. Sampling is bilinear.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int getWidth() const { return m_image.getWidth(); }
    int getHeight() const { return m_image.getHeight(); }
    const Image& image() const { return m_image; }

    void clear(const Color4B& color);
    void draw(const CanvasQuad& quad);
    // True when the quad paints every pixel of the canvas (under the current clip) with a colour
    // that does not depend on what was there: whatever was drawn before it cannot be seen.
    bool hidesEverything(const CanvasQuad& quad);
    // Clipping rectangles in canvas points (y up); a pushed one is intersected with the current.
    void pushClip(const Rect& rect);
    void popClip();
    // How many draws went through a coverage mask (a turned or shaped quad, or an edge between
    // pixel centres that is not straight), since the canvas was made: pixman's slower paths.
    long coverageMasks() const { return m_coverageMasks; }

    // The pixels with straight alpha, as image files carry them.
    Image straightAlphaImage() const;
    bool saveToPNG(const std::string& path) const;

private:
    struct PixelBox {
        int x0, y0, x1, y1; // rows y0..y1-1 from the top, columns x0..x1-1
    };
    // x' = a*x + c*y + tx, y' = b*x + d*y + ty, in double precision.
    struct Affine {
        double a, b, c, d, tx, ty;
    };
    // Texels in memory: the first one, the size, and texels from one row to the next.
    struct TexelArea {
        uint32_t* bits;
        int width;
        int height;
        int stride;
    };
    // A picture ready to composite: its pixman image and where the box's first pixel reads it.
    struct Source {
        pixman_image* image = nullptr;
        int x = 0;
        int y = 0;
    };

    static Affine compose(const Affine& l, const Affine& r);

    PixelBox currentClip() const;
    // Destination pixel coordinates (rows from the top) -> the quad's local points; false for a
    // quad that covers nothing or is not finite.
    bool mapping(const CanvasQuad& quad, Affine& toLocal) const;
    // The pixels whose centres the quad covers: the box they lie in and each row's columns
    // [x0, x1) in m_spans; answers false when there are none. `rectangle` tells whether every
    // row of the box is covered from x0 to x1.
    bool cover(const CanvasQuad& quad, const Affine& toLocal, PixelBox& box, bool& rectangle);
    pixman_image* makeMask(const CanvasQuad& quad, const Affine& toLocal, const PixelBox& box, uint8_t value);
    // The texture mapped onto the box (tinted first when the colour is not a plain opacity).
    Source makeTextureSource(const CanvasQuad& quad, const float color[4], const Affine& toLocal,
        const PixelBox& box, bool tinted);
    // A picture the box reads mirrored or turned by quarter turns is copied upright first (and s
    // changed to match), so that pixman takes its fast paths instead of its general one.
    void orientUpright(Affine& s, TexelArea& area, const PixelBox& box);
    // The area is not much larger than the box: a copy of it pays.
    static bool covers(const TexelArea& area, const PixelBox& box);
    // Blend functions pixman has no operator for: the source is composited into scratch space
    // and blended here with the fixed-function factors.
    void blendGeneric(const CanvasQuad& quad, const Source& source, pixman_image* mask, const PixelBox& box,
        bool shaped);

    Image m_image;
    pixman_image* m_target = nullptr;
    // The pictures, masks and colours of the draws, kept for the next ones.
    PixmanImages m_images;
    std::vector<PixelBox> m_clips;
    // Scratch space kept between draws: row spans, the coverage mask, tinted texels, upright or
    // reordered texels, the blended source.
    std::vector<int> m_spans;
    std::vector<uint8_t> m_mask;
    std::vector<uint32_t> m_tinted;
    std::vector<uint32_t> m_oriented;
    std::vector<uint32_t> m_blended;
    long m_coverageMasks = 0;
};

} // namespace engine
