#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture2D;

// A parent for sprites of one texture, drawn with the batch's own blend function. The capacity
// is only a hint here: drawing is per sprite in software.
class SpriteBatchNode : public Node {
public:
    static const unsigned int kDefaultCapacity = 29;

    // nullptr (logged) when the file cannot be loaded.
    static SpriteBatchNode* create(const std::string& file, unsigned int capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned int capacity = kDefaultCapacity);

    ~SpriteBatchNode() override;
    bool init(Texture2D* texture, unsigned int capacity);

    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    unsigned int getCapacity() const { return m_capacity; }
    virtual void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    virtual const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    Texture2D* m_texture = nullptr;
    unsigned int m_capacity = kDefaultCapacity;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
