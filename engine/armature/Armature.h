#pragma once

#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class ArmatureAnimation;
class Bone;

// A skeletal animation node built from the data manager's armature of that name: its bones are
// nodes (child bones inside their parents) and its animation plays the movements of the
// animation data of the same name, advanced from the frame loop while the armature runs.
class Armature : public Node {
public:
    static Armature* create(const std::string& name);

    Armature();
    ~Armature() override;
    bool init(const std::string& name);

    ArmatureAnimation* getAnimation() const { return m_animation; }
    Bone* getBone(const std::string& name) const;
    const std::map<std::string, Bone*>& getBoneDic() const { return m_bones; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    std::shared_ptr<const ArmatureData> m_data;
    std::map<std::string, Bone*> m_bones;
    ArmatureAnimation* m_animation = nullptr;
};

} // namespace engine
