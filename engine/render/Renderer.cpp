#include "engine/render/Renderer.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Renderer::Renderer(int width, int height) : m_canvas(width, height)
{
    setDesignSize(static_cast<float>(m_canvas.getWidth()), static_cast<float>(m_canvas.getHeight()));
}

void Renderer::setDesignSize(float width, float height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    const float canvasW = static_cast<float>(m_canvas.getWidth());
    const float canvasH = static_cast<float>(m_canvas.getHeight());
    const float scale = std::min(canvasW / width, canvasH / height);
    m_worldToCanvas = AffineTransform::translation((canvasW - width * scale) / 2,
                          (canvasH - height * scale) / 2) *
        AffineTransform::scaling(scale, scale);
}

void Renderer::drawScene(Scene* scene)
{
    m_canvas.clear(m_clearColor);
    if (scene) {
        drawNode(scene, AffineTransform::identity());
    }
}

void Renderer::drawNode(Node* node, const AffineTransform& parentToWorld)
{
    if (node) {
        node->visit(this, parentToWorld);
    }
}

void Renderer::drawImage(const AffineTransform& nodeToWorld, const ImageDraw& draw)
{
    if (draw.local.size.width <= 0 || draw.local.size.height <= 0 || draw.opacity == 0) {
        return;
    }
    CanvasQuad quad;
    quad.texture = draw.texture;
    quad.transform = nodeToWorld * AffineTransform::translation(draw.local.origin.x, draw.local.origin.y);
    quad.width = draw.local.size.width;
    quad.height = draw.local.size.height;
    quad.mapTexture(draw.texels, draw.rotated, draw.flipX, draw.flipY);
    const float alpha = draw.opacity / 255.0f;
    quad.color[0] = draw.color.r / 255.0f * alpha;
    quad.color[1] = draw.color.g / 255.0f * alpha;
    quad.color[2] = draw.color.b / 255.0f * alpha;
    quad.color[3] = alpha;
    quad.blend = draw.blend;
    quad.effect = draw.effect;
    if (draw.mask) {
        const Point origin = draw.local.origin;
        const std::function<bool(float, float)> mask = draw.mask;
        quad.mask = [origin, mask](float x, float y) { return mask(x + origin.x, y + origin.y); };
    }
    drawQuad(std::move(quad));
}

void Renderer::drawColor(const AffineTransform& nodeToWorld, const Rect& local, const Color3B& color,
    uint8_t opacity, const BlendFunc& blend)
{
    ImageDraw draw;
    draw.local = local;
    draw.color = color;
    draw.opacity = opacity;
    // A solid colour is premultiplied here, so the normal straight-alpha blend becomes ONE.
    draw.blend = blend;
    if (blend.src == BlendFactor::SRC_ALPHA) {
        draw.blend.src = BlendFactor::ONE;
    }
    drawImage(nodeToWorld, draw);
}

void Renderer::drawQuad(CanvasQuad quad)
{
    quad.transform = m_worldToCanvas * quad.transform;
    m_canvas.draw(quad);
}

void Renderer::pushClip(const AffineTransform& nodeToWorld, const Rect& local)
{
    m_canvas.pushClip((m_worldToCanvas * nodeToWorld).applyToRect(local));
}

void Renderer::popClip()
{
    m_canvas.popClip();
}

} // namespace engine
