/*
 * Draws nodes into a canvas of its own and shows the picture through a child sprite. Clearing and
 * drawing work on the renderer's canvas, and end() initialises the texture from that canvas again.
 * Saving goes through the renderer, so it does not depend on end(). Since begin() clears nothing,
 * drawing adds to the earlier picture unless a clear comes first.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/base/Console.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace engine {

namespace {

uint8_t toByte(float value)
{
    // Clamping comes before scaling, so 1.5 becomes 255 instead of wrapping; 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<uint8_t>(std::lround(std::fmin(1.0f, std::fmax(0.0f, value)) * 255));
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height)
{
    return createWithInit<RenderTexture>(width, height);
}

RenderTexture::~RenderTexture()
{
    delete m_renderer;
    if (m_sprite) {
        m_sprite->release();
    }
    if (m_texture) {
        m_texture->release();
    }
}

bool RenderTexture::init(int width, int height)
{
    // A refused size leaves all three pointers null, which the destructor accepts.
    if (width <= 0 || height <= 0 || !Node::init()) {
        return false;
    }
    m_renderer = new Renderer(width, height);
    m_renderer->canvas().clear(Color4B(0, 0, 0, 0));
    m_texture = new Texture2D();
    m_texture->initWithPremultipliedImage(m_renderer->canvas().image());
    m_sprite = Sprite::createWithTexture(m_texture);
    // The sprite arrives auto-released, so it needs this reference to last until the destructor;
    // the texture made with new is already owned.
    m_sprite->retain();
    addChild(m_sprite);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    m_anchorPoint = Point(0.5f, 0.5f);
    // The sprite's anchor is its centre, so a 200 by 100 picture puts it at (100, 50) to fill the
    // content.
    m_sprite->setPosition(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
    return true;
}

void RenderTexture::begin() {}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    m_renderer->canvas().clear(Color4B(toByte(r), toByte(g), toByte(b), toByte(a)));
}

void RenderTexture::renderNode(Node* node)
{
    if (!node) {
        return;
    }
    const Node* parent = node->getParent();
    // The parent's world transform is passed in, as drawing starts at this node and not at the
    // root; a node without a parent starts from the identity.
    m_renderer->drawNode(node, parent ? parent->nodeToWorldTransform() : AffineTransform::identity());
}

void RenderTexture::renderRunningScene()
{
    renderNode(Director::getInstance()->getRunningScene());
}

void RenderTexture::end()
{
    m_texture->initWithPremultipliedImage(m_renderer->canvas().image());
}

bool RenderTexture::saveToFile(const std::string& name) const
{
    const std::string path =
        !name.empty() && name[0] == '/' ? name : FileUtils::getInstance()->getWritablePath() + name;
    if (!m_renderer->saveToPNG(path)) {
        Console::log("render texture: cannot save %s", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
