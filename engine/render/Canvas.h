#pragma once

#include "engine/assets/Image.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/render/BlendFunc.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Effects the renderer applies in place of the shader programs the game selects by name.
enum class DrawEffect { NONE, DARKEN };

// One textured (or solid) quad: the local rectangle (0,0)-(width,height), y up, mapped to the
// canvas by an affine transform; texel coordinates are an affine function of the local point.
struct CanvasQuad {
    const Image* texture = nullptr; // premultiplied texels; nullptr draws the colour alone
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
    // Optional: draws only local points for which it answers true (radial progress).
    std::function<bool(float, float)> mask;

    // Maps the local rectangle onto a texel rectangle of the texture: rect is the frame's
    // untrimmed area in texels (origin top-left, size as displayed); a rotated frame is stored
    // turned 90 degrees clockwise, occupying rect.size.height x rect.size.width texels.
    void mapTexture(const Rect& rect, bool rotated, bool flipX, bool flipY);
};

// The software render target: an RGBA image (premultiplied) with a stack of clipping rectangles.
// Pixel (x, row) covers canvas points x..x+1 and height-row-1..height-row; a pixel is drawn
// when its centre lies inside the quad. Sampling is bilinear.
class Canvas {
public:
    Canvas(int width, int height);

    int getWidth() const { return m_image.getWidth(); }
    int getHeight() const { return m_image.getHeight(); }
    const Image& image() const { return m_image; }

    void clear(const Color4B& color);
    void draw(const CanvasQuad& quad);
    // Clipping rectangles in canvas points (y up); a pushed one is intersected with the current.
    void pushClip(const Rect& rect);
    void popClip();

    // The pixels with straight alpha, as image files carry them.
    Image straightAlphaImage() const;
    bool saveToPNG(const std::string& path) const;

private:
    struct PixelBox {
        int x0, y0, x1, y1; // rows y0..y1-1 from the top, columns x0..x1-1
    };
    PixelBox currentClip() const;

    Image m_image;
    std::vector<PixelBox> m_clips;
};

} // namespace engine
