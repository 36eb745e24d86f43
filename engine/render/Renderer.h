#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/core/RenderTarget.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;
class Scene;

// How a node asks for a textured rectangle: the local rectangle it covers, the texel rectangle it
// shows (as the frame's untrimmed area; rotated frames are stored turned clockwise), flips, the
// displayed colour and opacity, the blend function and an effect.
struct ImageDraw {
    const Image* texture = nullptr; // premultiplied; nullptr draws the colour alone
    bool opaque = false;            // every texel of the texture has alpha 255
    Rect local;
    Rect texels;
    bool rotated = false;
    bool flipX = false;
    bool flipY = false;
    Color3B color;
    uint8_t opacity = 255;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    DrawEffect effect = DrawEffect::NONE;
    // Optional: only node-space points for which it answers true are drawn.
    std::function<bool(float, float)> mask;
};

// Draws the scene graph in software. As the director's render target it clears its canvas and
// visits the running scene each frame; nodes paint themselves from Node::draw through the calls
// below, in world coordinates (the window's design points, y up), which the renderer maps onto
// the canvas (the design size shown whole and centred, "show all").
//
// A visit only records what to draw; the canvas then draws it from the last quad that hides the
// whole canvas on (an opaque full-canvas picture or colour), so the clear and whatever lies
// under such a quad cost nothing.
class Renderer : public RenderTarget {
public:
    // What the last drawScene or drawNode did.
    struct FrameStats {
        int drawn = 0;   // quads drawn
        int hidden = 0;  // quads not drawn because a later one hides the whole canvas
        int masked = 0;  // quads drawn through a coverage mask (Canvas::coverageMasks)
        bool cleared = false;
    };

    Renderer(int width, int height);

    void drawScene(Scene* scene) override;
    // Draws a node (and its children) as if its parent's world transform were parentToWorld.
    void drawNode(Node* node, const AffineTransform& parentToWorld);
    const FrameStats& lastFrameStats() const { return m_stats; }
    // The node whose picture would show on top at a world point if the subtree were drawn now,
    // nullptr when none would: a test's look at what a player sees there. Pictures that only add
    // light and texels without alpha are seen through. Records the subtree as a frame does and
    // draws nothing.
    Node* nodeDrawnAt(Node* root, const Point& world);

    // The design size mapped onto the canvas; by default the canvas size itself.
    void setDesignSize(float width, float height);
    void setClearColor(const Color4B& color) { m_clearColor = color; }
    const AffineTransform& worldToCanvas() const { return m_worldToCanvas; }

    Canvas& canvas() { return m_canvas; }
    const Canvas& canvas() const { return m_canvas; }
    bool saveToPNG(const std::string& path) const { return m_canvas.saveToPNG(path); }

    // For Node::draw.
    void drawImage(const AffineTransform& nodeToWorld, const ImageDraw& draw);
    void drawColor(const AffineTransform& nodeToWorld, const Rect& local, const Color3B& color,
        uint8_t opacity, const BlendFunc& blend = BlendFunc::ALPHA_NON_PREMULTIPLIED);
    // A quad whose transform is node-to-world; the renderer adds the canvas mapping.
    void drawQuad(CanvasQuad quad);
    // Clips what follows to the bounding box of a local rectangle, until popClip().
    void pushClip(const AffineTransform& nodeToWorld, const Rect& local);
    void popClip();
    // Set by Node::visit around its draw: the node the quads that follow are drawn for. Between
    // beginPart and endPart the nodes visited are part of that node's picture and leave it set.
    Node* getDrawingNode() const { return m_drawingNode; }
    void setDrawingNode(Node* node) { m_drawingNode = node; }
    void beginPart() { ++m_parts; }
    void endPart() { --m_parts; }
    bool drawsPart() const { return m_parts > 0; }

private:
    struct Command {
        enum class Kind { QUAD, PUSH_CLIP, POP_CLIP };
        Kind kind = Kind::QUAD;
        CanvasQuad quad;
        Rect clip;
        Node* node = nullptr; // the node that asked for the quad
    };

    void record(Node* node, const AffineTransform& parentToWorld);
    // Draws the recorded commands (after the clear, when one is due) and forgets them.
    void flush(bool clear);
    size_t firstVisible(bool& hidesAll);

    Canvas m_canvas;
    AffineTransform m_worldToCanvas;
    Color4B m_clearColor{0, 0, 0, 255};
    // Kept between frames so that a steady scene records without allocating.
    std::vector<Command> m_commands;
    bool m_recording = false;
    Node* m_drawingNode = nullptr;
    int m_parts = 0;
    FrameStats m_stats;
};

} // namespace engine
