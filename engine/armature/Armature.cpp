/*
 * Builds a tree of bone nodes from named armature data and advances its animation from the frame
 * loop. Updates are scheduled only between onEnter and onExit, so the animation stands still
 * outside the running scene.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/platform/ConsoleLog.h"

namespace engine {

Armature* Armature::create(const std::string& name)
{
    return createWithInit<Armature>(name);
}

Armature::Armature() = default;

Armature::~Armature()
{
    if (m_animation) {
        m_animation->release();
    }
}

bool Armature::init(const std::string& name)
{
    if (!Node::init()) {
        return false;
    }
    m_data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!m_data) {
        consoleLog("Armature: no armature data named %s", name.c_str());
        return false;
    }
    setName(name);
    for (const BoneData& boneData : m_data->bones) {
        Bone* bone = Bone::create(boneData);
        // A parent is found only if it was built earlier, so parents must precede their children
        // in the data. A bone whose parent isn't found hangs directly on the armature.
        auto parent = m_bones.find(boneData.parent);
        Node* holder = parent != m_bones.end() ? static_cast<Node*>(parent->second) : this;
        holder->addChild(bone, boneData.z);
        m_bones[boneData.name] = bone;
    }
    m_animation = new ArmatureAnimation(this, ArmatureDataManager::getInstance()->getAnimationData(name));
    return true;
}

Bone* Armature::getBone(const std::string& name) const
{
    auto it = m_bones.find(name);
    return it == m_bones.end() ? nullptr : it->second;
}

void Armature::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Armature::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void Armature::update(float dt)
{
    // Event callbacks run inside the update and may drop the last outside reference. This one
    // keeps the armature alive until they return, so the release must come last.
    retain();
    m_animation->update(dt);
    release();
}

} // namespace engine
