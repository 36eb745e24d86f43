#pragma once

namespace engine {

class Scene;

// What the director draws the running scene into at the end of a frame. The director does not own it.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual void drawScene(Scene* scene) = 0;
};

} // namespace engine
