#pragma once

#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// One bone of an armature: a node placed by its own pose plus the current movement frame's, and
// showing one of its displays (a sprite frame of the atlas), or none.
class Bone : public Node {
public:
    static Bone* create(const BoneData& data);

    ~Bone() override;
    bool init(const BoneData& data);

    // -1 hides the bone's display; an index without a display shows nothing.
    void changeDisplayByIndex(int index);
    int getDisplayIndex() const { return m_displayIndex; }
    Node* getDisplayRenderNode() const;
    // The frame's pose on top of the bone's own.
    void applyPose(const BonePose& frame);

private:
    Sprite* displaySprite(int index);

    BoneData m_data;
    int m_displayIndex = -1;
    std::vector<Sprite*> m_sprites;
};

} // namespace engine
