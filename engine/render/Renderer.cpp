/*
 * Draws in two passes. record() visits a node tree while the draw and clip calls append commands,
 * already mapped to canvas coordinates; flush() then replays them on the canvas. nodeDrawnAt()
 * walks the same kind of list to answer a query instead of painting. m_recording decides whether a
 * call is appended or goes straight to the canvas, and the order of the commands is the paint
 * order.
 */
#include "engine/render/Renderer.h"

#include "engine/render/QuadHit.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

Renderer::Renderer(int width, int height) : m_canvas(width, height)
{
    setDesignSize(static_cast<float>(m_canvas.getWidth()), static_cast<float>(m_canvas.getHeight()));
}

// Takes the smaller of the two ratios so the whole design fits, then splits the leftover space
// evenly. A 400x400 design on an 800x600 canvas gets scale 1.5 and offsets 100 and 0. A size that
// is not positive keeps the previous mapping, which also avoids dividing by zero.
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
    record(scene, AffineTransform::identity());
    flush(true);
}

void Renderer::drawNode(Node* node, const AffineTransform& parentToWorld)
{
    // A call made during a visit joins the recording under way, keeping its place in the paint
    // order. Calling record() here would discard the commands gathered so far.
    if (m_recording) {
        if (node) {
            node->visit(this, parentToWorld);
        }
        return;
    }
    record(node, parentToWorld);
    flush(false);
}

// Later quads paint over earlier ones, so the last one that hides the point wins. Must not be
// called during a visit, because record() empties the command list. The frame statistics stay as
// they were.
Node* Renderer::nodeDrawnAt(Node* root, const Point& world)
{
    record(root, AffineTransform::identity());
    const Point at = m_worldToCanvas.apply(world);
    // The centre of the pixel the point falls in, which is what a draw covers or not.
    const Point centre(std::floor(at.x) + 0.5f, std::floor(at.y) + 0.5f);
    std::vector<Rect> clips{Rect(0, 0, static_cast<float>(m_canvas.getWidth()),
        static_cast<float>(m_canvas.getHeight()))};
    Node* top = nullptr;
    for (const Command& command : m_commands) {
        if (command.kind == Command::Kind::PUSH_CLIP) {
            // Each entry is already cut by the clips around it, so testing the top one covers them
            // all.
            clips.push_back(clips.back().intersection(command.clip));
        } else if (command.kind == Command::Kind::POP_CLIP) {
            // The canvas rectangle stays at the bottom, so clips.back() is valid even after an
            // unmatched pop.
            if (clips.size() > 1) {
                clips.pop_back();
            }
        } else if (quadHidesPoint(command.quad, clips.back(), centre)) {
            top = command.node;
        }
    }
    m_commands.clear();
    return top;
}

void Renderer::record(Node* node, const AffineTransform& parentToWorld)
{
    m_commands.clear();
    m_recording = true;
    if (node) {
        node->visit(this, parentToWorld);
    }
    m_recording = false;
}

// With clear false the quads go over what the canvas already holds. With clear true the clear is
// still skipped when a quad hides everything.
void Renderer::flush(bool clear)
{
    m_stats = FrameStats();
    const long masksBefore = m_canvas.coverageMasks();
    bool hidesAll = false;
    const size_t first = firstVisible(hidesAll);
    if (clear && !hidesAll) {
        m_canvas.clear(m_clearColor);
        m_stats.cleared = true;
    }
    for (size_t i = 0; i < m_commands.size(); ++i) {
        const Command& command = m_commands[i];
        // Clips are replayed even before the first visible quad, so each pop still meets its push.
        if (command.kind == Command::Kind::PUSH_CLIP) {
            m_canvas.pushClip(command.clip);
        } else if (command.kind == Command::Kind::POP_CLIP) {
            m_canvas.popClip();
        } else if (i < first) {
            ++m_stats.hidden;
        } else {
            m_canvas.draw(command.quad);
            ++m_stats.drawn;
        }
    }
    // The canvas keeps a running count, so the difference is this pass's share.
    m_stats.masked = static_cast<int>(m_canvas.coverageMasks() - masksBefore);
    m_commands.clear();
}

// Returns the index of the last quad that hides the whole canvas. With quads A, B and C where only
// B does, the result is 1: A is skipped, B and C are drawn. hidesAll tells a hiding quad at index
// 0 from none at all, as both return 0.
size_t Renderer::firstVisible(bool& hidesAll)
{
    // Only a quad outside every recorded clip can hide the whole canvas.
    int depth = 0;
    size_t first = 0;
    hidesAll = false;
    for (size_t i = 0; i < m_commands.size(); ++i) {
        const Command& command = m_commands[i];
        if (command.kind == Command::Kind::PUSH_CLIP) {
            ++depth;
        } else if (command.kind == Command::Kind::POP_CLIP) {
            depth = std::max(0, depth - 1);
        } else if (depth == 0 && m_canvas.hidesEverything(command.quad)) {
            first = i;
            hidesAll = true;
        }
    }
    return first;
}

void Renderer::drawImage(const AffineTransform& nodeToWorld, const ImageDraw& draw)
{
    if (draw.local.size.width <= 0 || draw.local.size.height <= 0 || draw.opacity == 0) {
        return;
    }
    CanvasQuad quad;
    quad.texture = draw.texture;
    // A quad spans from 0 to its width and height, so the local rectangle's origin moves into the
    // transform; maskOrigin carries the same origin to bring mask lookups back to node space.
    quad.transform = nodeToWorld * AffineTransform::translation(draw.local.origin.x, draw.local.origin.y);
    quad.width = draw.local.size.width;
    quad.height = draw.local.size.height;
    quad.mapTexture(draw.texels, draw.rotated, draw.flipX, draw.flipY);
    // Colour is premultiplied: full red at opacity 51 gives alpha 0.2 and a red of 0.2.
    const float alpha = draw.opacity / 255.0f;
    quad.color[0] = draw.color.r / 255.0f * alpha;
    quad.color[1] = draw.color.g / 255.0f * alpha;
    quad.color[2] = draw.color.b / 255.0f * alpha;
    quad.color[3] = alpha;
    quad.blend = draw.blend;
    quad.effect = draw.effect;
    quad.opaque = draw.opaque;
    quad.mask = draw.mask;
    quad.maskOrigin = draw.local.origin;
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
    // Keeping SRC_ALPHA would apply the opacity twice: at 0.5, white would contribute 0.25 instead
    // of 0.5.
    if (blend.src == BlendFactor::SRC_ALPHA) {
        draw.blend.src = BlendFactor::ONE;
    }
    drawImage(nodeToWorld, draw);
}

void Renderer::drawQuad(CanvasQuad quad)
{
    quad.transform = m_worldToCanvas * quad.transform;
    if (!m_recording) {
        m_canvas.draw(quad);
        return;
    }
    m_commands.emplace_back();
    m_commands.back().quad = std::move(quad);
    m_commands.back().node = m_drawingNode;
}

// The rectangle is mapped when the call is made, so the recorded clip needs no transform at
// replay.
void Renderer::pushClip(const AffineTransform& nodeToWorld, const Rect& local)
{
    const Rect clip = (m_worldToCanvas * nodeToWorld).applyToRect(local);
    if (!m_recording) {
        m_canvas.pushClip(clip);
        return;
    }
    m_commands.emplace_back();
    m_commands.back().kind = Command::Kind::PUSH_CLIP;
    m_commands.back().clip = clip;
}

void Renderer::popClip()
{
    if (!m_recording) {
        m_canvas.popClip();
        return;
    }
    m_commands.emplace_back();
    m_commands.back().kind = Command::Kind::POP_CLIP;
}

} // namespace engine
