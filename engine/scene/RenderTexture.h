#pragma once

#include "engine/base/Color4B.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Renderer;
class Sprite;
class Texture2D;

// An off-screen picture: nodes drawn into it between begin() and end() (or with renderNode),
// shown by its sprite and saved as a PNG file in the writable directory. Drawing uses world
// coordinates, so a window-sized render texture of the running scene is a screenshot.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);

    ~RenderTexture() override;
    bool init(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    // Draws the node as part of the scene (its parents' transforms included).
    void renderNode(Node* node);
    // Draws the running scene.
    void renderRunningScene();
    void end();

    Sprite* getSprite() const { return m_sprite; }
    Renderer* getRenderer() const { return m_renderer; }
    // A relative name is taken below the writable directory; false when it cannot be written.
    bool saveToFile(const std::string& name) const;

private:
    Renderer* m_renderer = nullptr;
    Sprite* m_sprite = nullptr;
    Texture2D* m_texture = nullptr;
};

} // namespace engine
