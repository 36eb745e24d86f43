// Frames of the software renderer, each against pixman compositing the same pictures directly
// (no scene graph, no renderer) in the same run: the loading screen, a battle-like frame and ten
// thousand small sprites; radial cool-downs over skill buttons against the buttons alone.
// Run: build/release/bench_Renderer (docs/renderer.md).
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/Image.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color4B.h"
#include "engine/core/Director.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Times the engine's software renderer on scenes painted in code and, for several of them,
// composites the same texels by hand with bare pixman calls. Scene builders register textures in
// the texture cache by name and build a node tree; Direct wraps the texels of those textures as
// pixman pictures and lays them down in the tree's draw order. Scene positions count y up from the
// bottom while Direct counts rows from the top, so its callers flip y with kHeight. Scene
// benchmarks call setUp first and tearDown last, because they share the Director, texture cache
// and autorelease pool.
const int kWidth = 960;
const int kHeight = 640;

// A picture painted by colour(x, y) (y from the top), straight alpha.
Image paint(int width, int height, const std::function<Color4B(int, int)>& colour)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = colour(x, y);
            // The channels go out in memory order red, green, blue, alpha, the same order in which
            // a little-endian machine stores the PIXMAN_a8b8g8r8 words used by Direct.
            uint8_t* p = image.pixel(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return image;
}

// Registered in the texture cache under its name, as a package picture would be.
Texture2D* cached(const std::string& name, int width, int height, const std::function<Color4B(int, int)>& colour)
{
    // Nodes can then load the picture by this name, as loadTexture("bench/loading_bg.png") does.
    // The entry stays until tearDown empties the cache, so a benchmark that runs later paints and
    // registers its pictures anew.
    return TextureCache::getInstance()->addImage(paint(width, height, colour), name);
}

// Builds an autoreleased texture outside the cache, so two calls never share one.
Texture2D* gradient(int width, int height)
{
    Texture2D* texture = new Texture2D();
    texture->initWithImage(paint(width, height, [](int x, int y) {
        // The casts keep the low eight bits, so the ramp starts again every 256 texels: x = 300
        // gives red 44.
        return Color4B(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 128, 255);
    }));
    texture->autorelease();
    return texture;
}

// A rounded blob: opaque inside, fading edge, transparent corners.
Color4B blob(int x, int y, int width, int height, const Color3B& rgb)
{
    // Texel centres are mapped to -1..1 on both axes, so a picture that is not square gets an
    // ellipse rather than a circle.
    const float dx = (x + 0.5f - width / 2.0f) / (width / 2.0f);
    const float dy = (y + 0.5f - height / 2.0f) / (height / 2.0f);
    const float d = std::sqrt(dx * dx + dy * dy);
    // Alpha is full up to 0.8 of the radius, falls linearly to zero at the rim and stays zero
    // beyond it: d = 0.9 gives (1 - 0.9) * 5 = 0.5, about 127 of 255. The colour is kept even
    // where alpha is zero.
    const float alpha = d < 0.8f ? 1 : d < 1 ? (1 - d) * 5 : 0;
    return Color4B(rgb, static_cast<uint8_t>(alpha * 255));
}

// pixman doing a frame's compositing by hand: the floor the renderer is measured against.
class Direct {
public:
    // The target image is a view on m_pixels, not a copy of it, so the vector must keep its size
    // and storage for as long as m_target exists.
    Direct() : m_pixels(static_cast<size_t>(kWidth) * kHeight)
    {
        m_target = pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, m_pixels.data(), kWidth * 4);
    }
    // Drops this object's reference on each picture and on the target. Pixman does not own texel
    // memory that was handed to it, so this may run after tearDown has removed the textures.
    ~Direct()
    {
        for (pixman_image_t* picture : m_pictures) {
            pixman_image_unref(picture);
        }
        pixman_image_unref(m_target);
    }

    const uint32_t* pixels() const { return m_pixels.data(); }

    // A rectangle of a texture (texels, from the top-left) as a pixman picture.
    pixman_image_t* picture(const Texture2D* texture, int x, int y, int width, int height)
    {
        // The picture points straight into the texture's image, so that image must outlive every
        // composite that reads it. Pixman asks for a mutable pointer, hence the const_cast; these
        // pictures serve as sources and are not written.
        const Image& image = texture->getImage();
        auto* bits = reinterpret_cast<uint32_t*>(const_cast<uint8_t*>(image.getData().data())) +
            static_cast<size_t>(y) * image.getWidth() + x;
        // The stride is that of the whole image, not of the rectangle. The digit at x = 90 of the
        // 150-wide sheet starts 90 texels in, and each row still steps 600 bytes. The x8 format
        // tells pixman to ignore alpha, so an opaque texture can be composited without blending.
        pixman_image_t* picture = pixman_image_create_bits(
            texture->isOpaque() ? PIXMAN_x8b8g8r8 : PIXMAN_a8b8g8r8, width, height, bits, image.getWidth() * 4);
        // Direct owns the picture from here on: callers use the pointer but must not unref it.
        m_pictures.push_back(picture);
        return picture;
    }
    pixman_image_t* picture(const Texture2D* texture)
    {
        return picture(texture, 0, 0, texture->getPixelsWide(), texture->getPixelsHigh());
    }

    void fill(const uint8_t premultiplied[4], pixman_op_t op = PIXMAN_OP_SRC, int x = 0, int y = 0,
        int width = kWidth, int height = kHeight)
    {
        // Pixman colours have 16 bits a channel; multiplying by 257 maps 0..255 exactly onto
        // 0..65535 (255 * 257 = 65535). The colour must already be multiplied by its alpha.
        const pixman_color_t color{static_cast<uint16_t>(premultiplied[0] * 257),
            static_cast<uint16_t>(premultiplied[1] * 257), static_cast<uint16_t>(premultiplied[2] * 257),
            static_cast<uint16_t>(premultiplied[3] * 257)};
        // The box's right and bottom edges are exclusive, so x + width and y + height need no
        // minus one.
        const pixman_box32_t box{x, y, x + width, y + height};
        pixman_image_fill_boxes(op, m_target, &color, 1, &box);
    }

    // Texel for pixel at (x, y), rows from the top.
    void blit(pixman_image_t* picture, int x, int y, int width, int height, pixman_op_t op = PIXMAN_OP_OVER)
    {
        // A picture keeps the transform that place() set on it, so it is cleared here; otherwise
        // an earlier turn or scale would carry over into this copy.
        pixman_image_set_transform(picture, nullptr);
        pixman_image_composite32(op, picture, nullptr, m_target, 0, 0, 0, 0, x, y, width, height);
    }

    // Each channel times its own factor first, then blitted.
    void blitTinted(pixman_image_t* picture, const uint8_t factors[4], int x, int y, int width, int height)
    {
        // The scratch buffer is a member, so its storage is reused from call to call and grows
        // only for a larger picture. Stale contents do no harm, because the first pass writes with
        // SRC and replaces each pixel.
        m_scratch.resize(static_cast<size_t>(width) * height);
        pixman_image_t* scratch =
            pixman_image_create_bits(PIXMAN_a8b8g8r8, width, height, m_scratch.data(), width * 4);
        pixman_image_t* tint = solid(factors);
        // With component alpha the mask multiplies each channel by its own value instead of
        // scaling the whole pixel by the mask's alpha. Factors {97, 255, 70, 255} turn a white
        // texel into (97, 255, 70). The factors must be premultiplied, since the second pass
        // blends the result with OVER.
        pixman_image_set_component_alpha(tint, 1);
        pixman_image_composite32(PIXMAN_OP_SRC, picture, tint, scratch, 0, 0, 0, 0, 0, 0, width, height);
        pixman_image_composite32(PIXMAN_OP_OVER, scratch, nullptr, m_target, 0, 0, 0, 0, x, y, width, height);
        pixman_image_unref(tint);
        pixman_image_unref(scratch);
    }

    // The picture (width x height texels) scaled, turned clockwise by degrees about its centre and
    // centred at (cx, cy), rows from the top; bilinear, transparent outside.
    void place(pixman_image_t* picture, int width, int height, double cx, double cy, double sx, double sy,
        double degrees, pixman_op_t op = PIXMAN_OP_OVER, uint8_t opacity = 255)
    {
        // Neither scale may be zero, since both are divided by below. A negative scale mirrors: sx
        // = -1 makes a = -1 at zero degrees, so texels are read from right to left.
        const double r = degrees * M_PI / 180;
        const double cs = std::cos(r);
        const double sn = std::sin(r);
        // dest = centre + R * S * (texel - size / 2); the inverse maps dest to texel.
        const double a = cs / sx;
        // The inverse rotation comes first and the scales divide afterwards, which is why a and c
        // share sx while b and d share sy.
        const double b = -sn / sy;
        const double c = sn / sx;
        const double d = cs / sy;
        // Half the extent of the turned rectangle's bounding box. A 24 x 12 picture turned by 90
        // degrees gives halfW = 6 and halfH = 12. The absolute values keep the box positive for
        // mirrored pictures.
        const double halfW = (std::fabs(cs * sx) * width + std::fabs(sn * sy) * height) / 2;
        const double halfH = (std::fabs(sn * sx) * width + std::fabs(cs * sy) * height) / 2;
        // Rounding outward keeps partly covered border pixels in the box; those outside the
        // picture read as transparent.
        const int x0 = static_cast<int>(std::floor(cx - halfW));
        const int y0 = static_cast<int>(std::floor(cy - halfH));
        const int x1 = static_cast<int>(std::ceil(cx + halfW));
        const int y1 = static_cast<int>(std::ceil(cy + halfH));
        // Pixman matrices hold 16.16 fixed point, so 1.0 becomes 65536.
        const auto fixed = [](double v) { return static_cast<pixman_fixed_t>(std::lround(v * 65536)); };
        // The composite starts at source position (0, 0) for destination (x0, y0), so the offset
        // from the centre goes into the translation. For a 128-wide role at cx = 90.5, x0 is 26,
        // ox is -64.5 and the translation is -64.5 + 64 = -0.5 texel.
        const double ox = x0 - cx;
        const double oy = y0 - cy;
        pixman_transform_t t = {{{fixed(a), fixed(c), fixed(a * ox + c * oy + width / 2.0)},
            {fixed(b), fixed(d), fixed(b * ox + d * oy + height / 2.0)}, {0, 0, pixman_fixed_1}}};
        pixman_image_set_transform(picture, &t);
        pixman_image_set_filter(picture, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        const uint8_t alpha[4] = {0, 0, 0, opacity};
        // Opacity becomes a solid mask whose alpha scales the whole source pixel. At full opacity
        // no mask is made, which spares pixman the extra multiplication.
        pixman_image_t* mask = opacity < 255 ? solid(alpha) : nullptr;
        pixman_image_composite32(op, picture, mask, m_target, 0, 0, 0, 0, x0, y0, x1 - x0, y1 - y0);
        if (mask) {
            pixman_image_unref(mask);
        }
    }

private:
    // The caller receives its own reference and has to unref it; blitTinted() and place() do so
    // after compositing.
    static pixman_image_t* solid(const uint8_t c[4])
    {
        const pixman_color_t color{static_cast<uint16_t>(c[0] * 257), static_cast<uint16_t>(c[1] * 257),
            static_cast<uint16_t>(c[2] * 257), static_cast<uint16_t>(c[3] * 257)};
        return pixman_image_create_solid_fill(&color);
    }

    // Zeroed at construction and never cleared between iterations, so each frame composited into
    // it has to cover the window itself, with a fill or an opaque first picture.
    std::vector<uint32_t> m_pixels;
    std::vector<uint32_t> m_scratch;
    pixman_image_t* m_target = nullptr;
    std::vector<pixman_image_t*> m_pictures;
};

// Gives the Director the same window size as the Renderer and Direct targets; it is called before
// a scene is laid out.
void setUp()
{
    Director::getInstance()->setWinSize(Size(kWidth, kHeight));
}

// Releases the reference the scene builder retained, then the cached textures, then whatever still
// waits in the pool. The scene may be null for a benchmark that built none. Node and texture
// pointers kept in LoadingScreen or Battle must not be used afterwards.
void tearDown(Scene* scene)
{
    if (scene) {
        scene->release();
    }
    TextureCache::getInstance()->removeAllTextures();
    AutoreleasePool::getInstance()->clear();
}

// The loading screen as the game lays it out: an opaque black layer, the full-screen background,
// the bar's frame and its filled part, the percent in digits of a number sheet, a tinted tip.
struct LoadingScreen {
    // Of these pointers only the scene is retained by the struct. The textures stay alive through
    // the cache and the tip through its parent scene, until tearDown.
    Scene* scene = nullptr;
    Texture2D* background = nullptr;
    Texture2D* frame = nullptr;
    Texture2D* bar = nullptr;
    Texture2D* digits = nullptr;
    Texture2D* sign = nullptr;
    LabelTTF* tip = nullptr;

    LoadingScreen()
    {
        background = cached("bench/loading_bg.png", kWidth, kHeight, [](int x, int y) {
            return Color4B(static_cast<uint8_t>(32 + x / 8), static_cast<uint8_t>(48 + y / 8), 80, 255);
        });
        frame = cached("bench/loading_frame.png", 600, 24, [](int x, int y) {
            const bool edge = x < 2 || y < 2 || x >= 598 || y >= 22;
            return edge ? Color4B(64, 64, 64, 255) : Color4B(0, 0, 0, 96);
        });
        // Every fiftieth texel starts a two-texel stripe with alpha 160, so the bar is not opaque
        // and has to be blended.
        bar = cached("bench/loading_bar.png", 600, 24, [](int x, int y) {
            return Color4B(48, static_cast<uint8_t>(160 + y * 3), 96, x % 50 < 2 ? 160 : 255);
        });
        // Ten cells of 15 x 19 texels, the digit 0 first; digit n therefore starts at x = 15 * n.
        digits = cached("bench/num_loading.png", 150, 19,
            [](int x, int y) { return ((x % 15) * 3 + y) % 5 < 2 ? Color4B(255, 220, 120, 255) : Color4B(0, 0, 0, 0); });
        sign = cached("bench/num_loading_fuhao.png", 15, 19,
            [](int x, int y) { return (x + y) % 4 < 2 ? Color4B(255, 220, 120, 255) : Color4B(0, 0, 0, 0); });
        scene = Scene::create();
        // The created scene is autoreleased, so it is retained before the pool is cleared at the
        // end of the constructor; its children survive through the scene.
        scene->retain();
        scene->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
        ui::ImageView* backgroundView = ui::ImageView::create();
        backgroundView->loadTexture("bench/loading_bg.png");
        backgroundView->setAnchorPoint(Point(0, 0));
        scene->addChild(backgroundView, 1);
        ui::ImageView* frameView = ui::ImageView::create();
        frameView->loadTexture("bench/loading_frame.png");
        frameView->setAnchorPoint(Point(0, 0));
        // The anchor is the bottom-left corner, so the 24-high frame has its top at row 640 - 106
        // - 24 = 510, which composite() writes as kHeight - 130.
        frameView->setPosition(Point(180, 106));
        scene->addChild(frameView, 2);
        ui::LoadingBar* barView = ui::LoadingBar::create();
        barView->loadTexture("bench/loading_bar.png");
        // 60 percent of the 600-texel bar is 360 texels, the width that the pixman side cuts from
        // the same texture.
        barView->setPercent(60);
        barView->setAnchorPoint(Point(0, 0));
        barView->setPosition(Point(180, 106));
        scene->addChild(barView, 3);
        LabelAtlas* percent = LabelAtlas::create("60", "bench/num_loading.png", 15, 19, '0');
        // With height 19 the top row is 640 - 71 - 19 = 550, or kHeight - 90. The two digits stand
        // at x = 465 and 480, and the sign follows at 495.
        percent->setPosition(Point(465, 71));
        scene->addChild(percent, 4);
        ui::ImageView* signView = ui::ImageView::create();
        signView->loadTexture("bench/num_loading_fuhao.png");
        signView->setAnchorPoint(Point(0, 0));
        signView->setPosition(Point(495, 71));
        scene->addChild(signView, 4);
        tip = LabelTTF::create("Tip: heroes of the same camp fight better side by side", "Arial", 24,
            Size(kWidth, 0), TextHAlign::Center);
        tip->setColor(Color3B(97, 255, 70));
        // Anchored at its top-left corner, so the text starts 40 rows above the window's bottom
        // edge whatever its height.
        tip->setAnchorPoint(Point(0, 1));
        tip->setPosition(Point(0, 40));
        scene->addChild(tip, 5);
        AutoreleasePool::getInstance()->clear();
    }

    // The same pixels through pixman alone.
    void composite(Direct& direct, pixman_image_t* const pictures[6]) const
    {
        // The pictures must come in this order: background, frame, shown part of the bar, digit 6,
        // digit 0, sign. The tip is not among them, because it needs a tint and the caller blits
        // it afterwards.
        const uint8_t black[4] = {0, 0, 0, 255};
        direct.fill(black);
        direct.blit(pictures[0], 0, 0, kWidth, kHeight, PIXMAN_OP_SRC);
        direct.blit(pictures[1], 180, kHeight - 130, 600, 24);
        direct.blit(pictures[2], 180, kHeight - 130, 360, 24);
        direct.blit(pictures[3], 465, kHeight - 90, 15, 19);
        direct.blit(pictures[4], 480, kHeight - 90, 15, 19);
        direct.blit(pictures[5], 495, kHeight - 90, 15, 19);
    }
};

// Pixels whose centres the label's content (w x h, top-left at a whole pixel) covers.
void tipSize(const LabelTTF* tip, int& width, int& height)
{
    // Both lines count pixel centres and differ only when a centre falls exactly on the edge. A
    // width of 10.5 gives ceil(10) = 10 and leaves out the centre at 10.5, while a height of 10.5
    // gives floor(10) + 1 = 11 and takes it in.
    const Size& size = tip->getContentSize();
    width = static_cast<int>(std::ceil(size.width - 0.5f));
    height = static_cast<int>(std::floor(size.height - 0.5f)) + 1;
}

void loadingScreenFrame(benchmark::State& state)
{
    setUp();
    LoadingScreen screen;
    Renderer renderer(kWidth, kHeight);
    // The scene never changes between iterations, so the quad counts read from the last frame hold
    // for each of them.
    for (auto _ : state) {
        renderer.drawScene(screen.scene);
        benchmark::DoNotOptimize(renderer.canvas().image().getData().data());
    }
    state.counters["quads_drawn"] = renderer.lastFrameStats().drawn;
    state.counters["quads_hidden"] = renderer.lastFrameStats().hidden;
    tearDown(screen.scene);
}

// Compositing the loading screen by hand; also counts the pixels that differ from the renderer's.
void loadingScreenPixman(benchmark::State& state)
{
    setUp();
    LoadingScreen screen;
    Direct direct;
    // The order has to match the indices in LoadingScreen::composite(). Wrapping the textures
    // happens once, before the loop, and is not timed.
    pixman_image_t* const pictures[6] = {direct.picture(screen.background), direct.picture(screen.frame),
        direct.picture(screen.bar, 0, 0, 360, 24), direct.picture(screen.digits, 90, 0, 15, 19),
        direct.picture(screen.digits, 0, 0, 15, 19), direct.picture(screen.sign)};
    pixman_image_t* tip = direct.picture(screen.tip->getTexture());
    const uint8_t tint[4] = {97, 255, 70, 255};
    int tipW = 0;
    int tipH = 0;
    tipSize(screen.tip, tipW, tipH);
    for (auto _ : state) {
        screen.composite(direct, pictures);
        direct.blitTinted(tip, tint, 0, kHeight - 40, tipW, tipH);
        benchmark::DoNotOptimize(direct.pixels());
    }
    // The renderer draws once outside the timed loop, and its image is compared with the last
    // hand-made frame. Pixels are compared as whole 32-bit words, so a difference of one step in
    // one channel, alpha included, counts; 0 means the two frames are identical.
    Renderer renderer(kWidth, kHeight);
    renderer.drawScene(screen.scene);
    const auto* drawn = reinterpret_cast<const uint32_t*>(renderer.canvas().image().getData().data());
    int differing = 0;
    for (size_t i = 0; i < static_cast<size_t>(kWidth) * kHeight; ++i) {
        differing += drawn[i] != direct.pixels()[i] ? 1 : 0;
    }
    state.counters["pixels_differing"] = differing;
    tearDown(screen.scene);
}

} // namespace

BENCHMARK(loadingScreenFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(loadingScreenPixman)->Unit(benchmark::kMillisecond);

namespace {

// The role sheet is one row of eight 128 x 128 cells, 1024 texels wide.
const int kRoleFrames = 8;
const int kRoleSize = 128;

// A battle as the game draws one: three map layers (an opaque sky, two parallax layers), ten
// animated roles from a sheet (some facing left), twenty small projectiles (turned, half of them
// additive), thirty floating numbers (tinted, fading, moving up) and a HUD (a 9-slice panel, two
// bars, four portraits, four skill buttons, two labels).
struct Battle {
    Scene* scene = nullptr;
    Texture2D* sky = nullptr;
    Texture2D* far = nullptr;
    Texture2D* near = nullptr;
    Texture2D* roles = nullptr;
    Texture2D* shot = nullptr;
    Texture2D* panel = nullptr;
    Texture2D* hp = nullptr;
    Texture2D* portrait = nullptr;
    Texture2D* button = nullptr;
    // Plain pointers in creation order, kept alive by the scene. composite() reads positions,
    // flips and colours from them, and pictures() lists its entries in the same order.
    std::vector<Sprite*> roleSprites;
    std::vector<Sprite*> shots;
    std::vector<LabelTTF*> numbers;
    std::vector<LabelTTF*> hudLabels;

    Battle()
    {
        sky = cached("bench/sky.png", kWidth, kHeight,
            [](int x, int y) { return Color4B(static_cast<uint8_t>(60 + x / 16), 120, static_cast<uint8_t>(200 - y / 8), 255); });
        far = cached("bench/far.png", 1920, 320, [](int x, int y) {
            return y > 160 + static_cast<int>(60 * std::sin(x / 90.0)) ? Color4B(70, 90, 110, 255) : Color4B(0, 0, 0, 0);
        });
        // The ground's upper edge is a sawtooth: it steps down one row every seven texels, from 80
        // to 119, and jumps back after 280 texels.
        near = cached("bench/near.png", 1920, 240, [](int x, int y) {
            return y > 80 + (x / 7) % 40 ? Color4B(90, 70, 40, 255) : Color4B(0, 0, 0, 0);
        });
        // The blob repeats in each cell, while red falls with x across the sheet (200 at the left,
        // 73 at the right), so the frames have one shape but different colours.
        roles = cached("bench/roles.png", kRoleSize * kRoleFrames, kRoleSize, [](int x, int y) {
            return blob(x % kRoleSize, y, kRoleSize, kRoleSize, Color3B(static_cast<uint8_t>(200 - x / 8), 80, 60));
        });
        shot = cached("bench/shot.png", 24, 12, [](int x, int y) { return blob(x, y, 24, 12, Color3B(255, 180, 40)); });
        panel = cached("bench/panel.png", 48, 48, [](int x, int y) {
            const bool edge = x < 6 || y < 6 || x >= 42 || y >= 42;
            return edge ? Color4B(120, 100, 60, 255) : Color4B(20, 20, 30, 200);
        });
        hp = cached("bench/hp.png", 300, 16, [](int, int y) { return Color4B(200, static_cast<uint8_t>(40 + y * 8), 40, 255); });
        portrait = cached("bench/portrait.png", 64, 64,
            [](int x, int y) { return Color4B(static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), 90, 255); });
        button = cached("bench/button.png", 96, 96, [](int x, int y) { return blob(x, y, 96, 96, Color3B(80, 140, 220)); });
        scene = Scene::create();
        scene->retain();
        addMap();
        addRoles();
        addShots();
        addNumbers();
        addHud();
        // Making it the running scene lets mainLoop() step and draw it. In return, both benchmarks
        // that build a Battle must end the Director before tearDown.
        Director::getInstance()->runWithScene(scene);
        AutoreleasePool::getInstance()->clear();
    }

    void addMap()
    {
        Sprite* skySprite = Sprite::createWithTexture(sky);
        skySprite->setAnchorPoint(Point(0, 0));
        scene->addChild(skySprite, -3);
        Sprite* farSprite = Sprite::createWithTexture(far);
        farSprite->setAnchorPoint(Point(0, 0));
        // The layer is wider than the window and shifted left by 240, so texels 240 to 1199 show.
        // Its top row is 640 - 200 - 320 = 120, written as kHeight - 520 in composite().
        farSprite->setPosition(-240, 200);
        scene->addChild(farSprite, -2);
        Sprite* nearSprite = Sprite::createWithTexture(near);
        nearSprite->setAnchorPoint(Point(0, 0));
        nearSprite->setPosition(-480, 0);
        scene->addChild(nearSprite, -1);
    }

    void addRoles()
    {
        std::vector<SpriteFrame*> frames;
        for (int i = 0; i < kRoleFrames; ++i) {
            frames.push_back(SpriteFrame::create(roles, Rect(static_cast<float>(i * kRoleSize), 0, kRoleSize, kRoleSize)));
        }
        for (int i = 0; i < 10; ++i) {
            Sprite* role = Sprite::createWithSpriteFrame(frames[0]);
            // Quarter and half pixel positions keep most roles off the pixel grid, so they need
            // bilinear sampling instead of a plain copy.
            role->setPosition(90.5f + i * 85.25f, 150.5f + (i % 3) * 20.25f);
            role->setFlipX(i % 2 == 1);
            role->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.1f))));
            scene->addChild(role);
            roleSprites.push_back(role);
        }
    }

    void addShots()
    {
        for (int i = 0; i < 20; ++i) {
            Sprite* sprite = Sprite::createWithTexture(shot);
            sprite->setPosition(120.0f + i * 37.5f, 260.0f + (i % 5) * 30.5f);
            sprite->setRotation(static_cast<float>(i * 17));
            // Alternating blend modes makes neighbouring shots switch between additive and normal;
            // composite() repeats the same even and odd rule.
            if (i % 2 == 0) {
                sprite->setBlendFunc(BlendFunc::ADDITIVE);
            }
            sprite->runAction(RepeatForever::create(RotateBy::create(1, 90)));
            scene->addChild(sprite, 2);
            shots.push_back(sprite);
        }
    }

    void addNumbers()
    {
        for (int i = 0; i < 30; ++i) {
            LabelTTF* label = LabelTTF::create(std::to_string(100 + i * 37), "Arial", 20);
            label->enableStroke(Color3B(0, 0, 0), 1);
            label->setColor(i % 2 ? Color3B(255, 60, 40) : Color3B(255, 230, 80));
            label->setPosition(60.0f + i * 29.5f, 300.0f + (i % 6) * 25.0f);
            // Opacity falls from 255 for the first label to 139 for the last, so all but the first
            // are blended with partial opacity.
            label->setOpacity(static_cast<uint8_t>(255 - i * 4));
            // Each number rises 30 points in a second, then a move of zero duration puts it back,
            // so the loop does not drift out of the window.
            label->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(1, Point(0, 30)), MoveBy::create(0, Point(0, -30))})));
            scene->addChild(label, 3);
            numbers.push_back(label);
        }
    }

    void addHud()
    {
        // The inner rectangle leaves 12-texel borders. At 960 x 80 the corners keep their size and
        // the centre stretches from 24 x 24 to 936 x 56.
        Scale9Sprite* top = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(panel, Rect(0, 0, 48, 48)),
            Rect(12, 12, 24, 24));
        top->setPreferredSize(Size(kWidth, 80));
        top->setAnchorPoint(Point(0, 1));
        top->setPosition(0, kHeight);
        scene->addChild(top, 10);
        for (int i = 0; i < 2; ++i) {
            ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(hp));
            bar->setType(ProgressTimer::Type::BAR);
            // A midpoint at the left edge and a change rate along x alone make the bar fill from
            // left to right.
            bar->setMidpoint(Point(0, 0.5f));
            bar->setBarChangeRate(Point(1, 0));
            // The bars stand at 70 and 45 percent; of 300 texels that is 210 and 135, the widths
            // cut in pictures() and blitted in composite().
            bar->setPercentage(70.0f - i * 25);
            bar->setAnchorPoint(Point(0, 0));
            bar->setPosition(100.0f + i * 420, kHeight - 50.0f);
            scene->addChild(bar, 11);
        }
        for (int i = 0; i < 4; ++i) {
            Sprite* face = Sprite::createWithTexture(portrait);
            face->setAnchorPoint(Point(0, 0));
            face->setPosition(20.0f + i * 74, 20);
            scene->addChild(face, 11);
            Sprite* skill = Sprite::createWithTexture(button);
            skill->setAnchorPoint(Point(0, 0));
            skill->setPosition(520.0f + i * 106, 10);
            scene->addChild(skill, 11);
        }
        const char* texts[] = {"Wave 3/10", "Score 123456"};
        for (int i = 0; i < 2; ++i) {
            LabelTTF* label = LabelTTF::create(texts[i], "Arial", 22);
            label->setAnchorPoint(Point(0, 1));
            label->setPosition(20.0f + i * 760, kHeight - 8.0f);
            scene->addChild(label, 12);
            hudLabels.push_back(label);
        }
    }

    // The same compositing through pixman alone, at the scene's first frame.
    void composite(Direct& direct, const std::vector<pixman_image_t*>& pictures) const
    {
        // next walks the list that pictures() built, so both methods must keep one order: three
        // map layers, ten roles, the shot, thirty numbers, nine panel pieces, two bars, portrait,
        // button, two labels, 59 entries in all.
        size_t next = 0;
        // The opaque sky covers the whole window with SRC and replaces the previous frame, so no
        // fill is needed first.
        direct.blit(pictures[next++], 0, 0, kWidth, kHeight, PIXMAN_OP_SRC);
        direct.blit(pictures[next++], 0, kHeight - 520, kWidth, 320);
        direct.blit(pictures[next++], 0, kHeight - 240, kWidth, 240);
        for (size_t i = 0; i < roleSprites.size(); ++i) {
            const Sprite* role = roleSprites[i];
            direct.place(pictures[next++], kRoleSize, kRoleSize, role->getPositionX(), kHeight - role->getPositionY(),
                role->isFlipX() ? -1 : 1, 1, 0);
        }
        for (size_t i = 0; i < shots.size(); ++i) {
            const Sprite* sprite = shots[i];
            direct.place(pictures[next], 24, 12, sprite->getPositionX(), kHeight - sprite->getPositionY(), 1, 1,
                sprite->getRotation(), i % 2 == 0 ? PIXMAN_OP_ADD : PIXMAN_OP_OVER);
        }
        // The twenty shots share one picture, so the index moves on once, after the loop.
        ++next;
        for (const LabelTTF* label : numbers) {
            const Texture2D* texture = label->getTexture();
            const Color3B color = label->getColor();
            const uint8_t alpha = label->getOpacity();
            // The colour is multiplied by the opacity to give the premultiplied factors that
            // blitTinted() needs. For the last label, opacity 139 and colour (255, 60, 40) give
            // (139, 32, 21, 139).
            const uint8_t tint[4] = {static_cast<uint8_t>(color.r * alpha / 255),
                static_cast<uint8_t>(color.g * alpha / 255), static_cast<uint8_t>(color.b * alpha / 255), alpha};
            const Size& size = label->getContentSize();
            // Labels are placed by their centre; half the content size leads to the top-left
            // corner, and the cast drops the fraction so that the text is copied on whole pixels.
            direct.blitTinted(pictures[next++], tint, static_cast<int>(label->getPositionX() - size.width / 2),
                static_cast<int>(kHeight - label->getPositionY() - size.height / 2), texture->getPixelsWide(),
                texture->getPixelsHigh());
        }
        // HUD: the panel's nine pieces, the bars' shown parts, portraits, buttons and labels.
        const int pieces[3][2] = {{0, 12}, {12, 936}, {948, 12}};
        // Each pair is a start and a length in window pixels: 12 + 936 + 12 = 960 across and 12 +
        // 56 + 12 = 80 down.
        const int rows[3][2] = {{0, 12}, {12, 56}, {68, 12}};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // Target length over source length: the middle column is stretched 936 / 24 = 39
                // times, while the corners stay at 1.
                const double sx = pieces[col][1] / (col == 1 ? 24.0 : 12.0);
                const double sy = rows[row][1] / (row == 1 ? 24.0 : 12.0);
                const int w = col == 1 ? 24 : 12;
                const int h = row == 1 ? 24 : 12;
                direct.place(pictures[next + row * 3 + col], w, h, pieces[col][0] + pieces[col][1] / 2.0,
                    rows[row][0] + rows[row][1] / 2.0, sx, sy, 0);
            }
        }
        next += 9;
        direct.blit(pictures[next++], 100, 34, 210, 16);
        direct.blit(pictures[next++], 520, 34, 135, 16);
        for (int i = 0; i < 4; ++i) {
            // The portrait is opaque and can overwrite with SRC; the button has a soft edge and
            // transparent corners and must be blended.
            direct.blit(pictures[next], 20 + i * 74, kHeight - 84, 64, 64, PIXMAN_OP_SRC);
            direct.blit(pictures[next + 1], 520 + i * 106, kHeight - 106, 96, 96);
        }
        next += 2;
        for (int i = 0; i < 2; ++i) {
            const Texture2D* texture = hudLabels[i]->getTexture();
            direct.blit(pictures[next++], 20 + i * 760, 8, texture->getPixelsWide(), texture->getPixelsHigh());
        }
    }

    std::vector<pixman_image_t*> pictures(Direct& direct) const
    {
        // The two parallax layers are cut to the 960 texels that show in the window, so
        // composite() can blit them at x = 0.
        std::vector<pixman_image_t*> list = {direct.picture(sky), direct.picture(far, 240, 0, kWidth, 320),
            direct.picture(near, 480, 0, kWidth, 240)};
        // Ten roles over eight cells: roles 8 and 9 take cells 0 and 1 again. Each role has its
        // own list entry all the same, because composite() advances once per role.
        for (int i = 0; i < 10; ++i) {
            list.push_back(direct.picture(roles, (i % kRoleFrames) * kRoleSize, 0, kRoleSize, kRoleSize));
        }
        list.push_back(direct.picture(shot));
        for (const LabelTTF* label : numbers) {
            list.push_back(direct.picture(label->getTexture()));
        }
        // Start and length of each cut in the 48-texel panel, the same 12, 24, 12 split as the
        // Scale9Sprite's inner rectangle.
        const int cuts[3][2] = {{0, 12}, {12, 24}, {36, 12}};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                list.push_back(direct.picture(panel, cuts[col][0], cuts[row][0], cuts[col][1], cuts[row][1]));
            }
        }
        list.push_back(direct.picture(hp, 0, 0, 210, 16));
        list.push_back(direct.picture(hp, 0, 0, 135, 16));
        list.push_back(direct.picture(portrait));
        list.push_back(direct.picture(button));
        for (const LabelTTF* label : hudLabels) {
            list.push_back(direct.picture(label->getTexture()));
        }
        return list;
    }
};

// One whole frame: actions step (frames change, shots turn, numbers rise), then the scene draws.
void battleFrame(benchmark::State& state)
{
    setUp();
    Battle battle;
    Renderer renderer(kWidth, kHeight);
    Director* director = Director::getInstance();
    // With a render target set, mainLoop() draws the running scene after stepping it, so one call
    // is a whole frame.
    director->setRenderTarget(&renderer);
    for (auto _ : state) {
        // The time step is fixed at a thirtieth of a second, so how far the animation gets depends
        // on the number of iterations and not on the machine's speed.
        director->mainLoop(1.0f / 30);
        benchmark::DoNotOptimize(renderer.canvas().image().getData().data());
    }
    state.counters["quads_drawn"] = renderer.lastFrameStats().drawn;
    state.counters["quads_hidden"] = renderer.lastFrameStats().hidden;
    // The renderer is local to this function, so the Director must let go of it before the
    // function returns. The loop then runs once more after end(), with a zero time step and
    // nothing to draw to, before tearDown releases the scene.
    director->setRenderTarget(nullptr);
    director->end();
    director->mainLoop(0);
    tearDown(battle.scene);
}

void battlePixman(benchmark::State& state)
{
    setUp();
    Battle battle;
    Direct direct;
    // The label pictures point into the labels' current textures, so the texts must not change
    // while the loop runs. No frame is stepped here, so the nodes keep the positions they were
    // created with.
    const std::vector<pixman_image_t*> pictures = battle.pictures(direct);
    for (auto _ : state) {
        battle.composite(direct, pictures);
        benchmark::DoNotOptimize(direct.pixels());
    }
    Director::getInstance()->end();
    Director::getInstance()->mainLoop(0);
    tearDown(battle.scene);
}

} // namespace

BENCHMARK(battleFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(battlePixman)->Unit(benchmark::kMillisecond);

namespace {

// A background picture, a dimming layer and fifty turned sprites.
void fullWindowFrame(benchmark::State& state)
{
    setUp();
    Scene* scene = Scene::create();
    scene->retain();
    Sprite* background = Sprite::createWithTexture(gradient(kWidth, kHeight));
    background->setAnchorPoint(Point(0, 0));
    scene->addChild(background);
    // A translucent layer over the whole window makes the renderer blend each background pixel.
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 96), kWidth, kHeight));
    Texture2D* icon = gradient(64, 64);
    for (int i = 0; i < 50; ++i) {
        Sprite* sprite = Sprite::createWithTexture(icon);
        // Ten columns and five rows: sprite 37 stands in column 7, row 3, at (670, 390), turned by
        // 259 degrees.
        sprite->setPosition(static_cast<float>(40 + (i % 10) * 90), static_cast<float>(60 + (i / 10) * 110));
        sprite->setRotation(static_cast<float>(i * 7));
        scene->addChild(sprite);
    }
    Renderer renderer(kWidth, kHeight);
    for (auto _ : state) {
        renderer.drawScene(scene);
        benchmark::DoNotOptimize(renderer.canvas().image().getData().data());
    }
    tearDown(scene);
}

// A counter label updated every frame, as score and timer labels are.
void labelUpdate(benchmark::State& state)
{
    LabelTTF* label = LabelTTF::create("0", "Arial", 24);
    // The label has no parent to hold it, so it is retained here and released after the loop. No
    // scene is drawn, which is why setUp and tearDown are not called.
    label->retain();
    label->enableStroke(Color3B(0, 0, 0), 2);
    int value = 0;
    for (auto _ : state) {
        // The number grows with each iteration, so the text never repeats and a result kept for an
        // earlier string cannot be reused. The last character adds a glyph outside the Latin
        // range.
        label->setString("Score " + std::to_string(++value) + " 分");
        benchmark::DoNotOptimize(label->getContentSize());
    }
    label->release();
    AutoreleasePool::getInstance()->clear();
}

} // namespace

BENCHMARK(fullWindowFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(labelUpdate)->Unit(benchmark::kMicrosecond);

namespace {

const int kSmallSprites = 10000;
const int kSmallSize = 16;

// Where small sprite i lies: its bottom-left corner on whole pixels, spread over the window.
Point smallSpriteCorner(int i)
{
    // The remainders stop at 943 and 623, so a 16-pixel sprite never crosses the window's edge.
    // Sprite 100 lands at (3700 % 944, 5300 % 624) = (868, 308).
    return Point(static_cast<float>((i * 37) % (kWidth - kSmallSize)), static_cast<float>((i * 53) % (kHeight - kSmallSize)));
}

// Ten thousand small sprites of one picture (coins, sparks, icons), each on whole pixels.
void smallSprites(benchmark::State& state)
{
    setUp();
    Scene* scene = Scene::create();
    scene->retain();
    Texture2D* coin = cached("bench/coin.png", kSmallSize, kSmallSize,
        [](int x, int y) { return blob(x, y, kSmallSize, kSmallSize, Color3B(250, 200, 40)); });
    for (int i = 0; i < kSmallSprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(coin);
        // With the anchor at the corner, the whole-number position is the sprite's own edge, so
        // texels and pixels line up.
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(smallSpriteCorner(i));
        scene->addChild(sprite);
    }
    AutoreleasePool::getInstance()->clear();
    Renderer renderer(kWidth, kHeight);
    for (auto _ : state) {
        renderer.drawScene(scene);
        benchmark::DoNotOptimize(renderer.canvas().image().getData().data());
    }
    // The flags multiply the value by the iterations, divide by the time and invert the result,
    // which leaves seconds per sprite: a frame of 10 ms shows as 1 microsecond.
    state.counters["per_sprite"] = benchmark::Counter(static_cast<double>(kSmallSprites),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Reported next to the measurement for comparison and not checked here; 1.5 microseconds a
    // sprite is 15 ms a frame.
    state.counters["goal_per_sprite_us"] = 1.5;
    tearDown(scene);
}

// The reference: the same pictures composited by pixman directly.
void smallSpritesPixman(benchmark::State& state)
{
    setUp();
    Texture2D* coin = cached("bench/coin.png", kSmallSize, kSmallSize,
        [](int x, int y) { return blob(x, y, kSmallSize, kSmallSize, Color3B(250, 200, 40)); });
    Direct direct;
    pixman_image_t* picture = direct.picture(coin);
    const uint8_t black[4] = {0, 0, 0, 255};
    for (auto _ : state) {
        // Clearing the target belongs to the timed work, since the sprites do not replace the
        // whole previous frame.
        direct.fill(black);
        for (int i = 0; i < kSmallSprites; ++i) {
            const Point corner = smallSpriteCorner(i);
            // The corner is the sprite's bottom-left, so the top row is the window height less the
            // sprite's size and y: sprite 100 starts at row 640 - 16 - 308 = 316.
            direct.blit(picture, static_cast<int>(corner.x), kHeight - kSmallSize - static_cast<int>(corner.y),
                kSmallSize, kSmallSize);
        }
        benchmark::DoNotOptimize(direct.pixels());
    }
    state.counters["per_sprite"] = benchmark::Counter(static_cast<double>(kSmallSprites),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // No scene was built, so only the cached texture and the pool are cleared.
    tearDown(nullptr);
}

} // namespace

BENCHMARK(smallSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(smallSpritesPixman)->Unit(benchmark::kMillisecond);

namespace {

const int kCooldowns = 8;

// Skill buttons of the HUD: a picture each, with a radial cool-down over it, or (the reference)
// without one.
Scene* skillButtons(bool cooling)
{
    Texture2D* button = cached("bench/skill.png", 96, 96, [](int x, int y) { return blob(x, y, 96, 96, Color3B(80, 140, 220)); });
    Scene* scene = Scene::create();
    scene->retain();
    for (int i = 0; i < kCooldowns; ++i) {
        const Point position(60.0f + i * 110, 320);
        Sprite* face = Sprite::createWithTexture(button);
        face->setPosition(position);
        scene->addChild(face);
        // The reference scene stops here with the same faces in the same places, so the difference
        // between the two benchmarks is the cost of the eight timers.
        if (!cooling) {
            continue;
        }
        Sprite* shade = Sprite::createWithTexture(button);
        shade->setColor(Color3B(60, 60, 60));
        ProgressTimer* timer = ProgressTimer::create(shade);
        timer->setType(ProgressTimer::Type::RADIAL);
        // The timers run from 10 to 87 percent in steps of 11, so each shows a different sector
        // and none is empty or full.
        timer->setPercentage(10.0f + i * 11);
        timer->setPosition(position);
        scene->addChild(timer, 1);
    }
    // The scene was retained above, so it survives this; the caller owns that reference and gives
    // it back through tearDown.
    AutoreleasePool::getInstance()->clear();
    return scene;
}

void drawScene(benchmark::State& state, Scene* scene)
{
    // The renderer is built before the loop and goes away on return, while the scene stays with
    // the caller.
    Renderer renderer(kWidth, kHeight);
    for (auto _ : state) {
        renderer.drawScene(scene);
        benchmark::DoNotOptimize(renderer.canvas().image().getData().data());
    }
    // Quads drawn through a mask in the last frame; comparing the two scenes shows how many the
    // timers account for.
    state.counters["quads_masked"] = renderer.lastFrameStats().masked;
}

void radialCooldowns(benchmark::State& state)
{
    setUp();
    Scene* scene = skillButtons(true);
    drawScene(state, scene);
    tearDown(scene);
}

void radialCooldownsButtonsOnly(benchmark::State& state)
{
    setUp();
    Scene* scene = skillButtons(false);
    drawScene(state, scene);
    tearDown(scene);
}

} // namespace

BENCHMARK(radialCooldowns)->Unit(benchmark::kMicrosecond);
BENCHMARK(radialCooldownsButtonsOnly)->Unit(benchmark::kMicrosecond);
