#pragma once

#include <string>
#include <vector>

namespace engine {

// What an armature export file holds (docs/armature-format.md), as read by the data manager.

struct DisplayData {
    std::string name;
    int displayType = 0;
};

// A pose: offsets add to the bone's own, scales multiply it. Skews are in radians.
struct BonePose {
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float skewX = 0;
    float skewY = 0;
};

struct BoneData {
    std::string name;
    std::string parent;
    int z = 0;
    BonePose pose;
    std::vector<DisplayData> displays;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
};

struct FrameData {
    int frameIndex = 0;
    int displayIndex = 0;
    int z = 0;
    bool tweenFrame = true;
    BonePose pose;
    std::string event;
};

struct MovementBoneData {
    std::string name;
    std::vector<FrameData> frames;
};

struct MovementData {
    std::string name;
    int duration = 0;
    int durationTo = 0;
    int durationTween = 0;
    bool loop = false;
    int tweenEasing = 0;
    float scale = 1;
    std::vector<MovementBoneData> bones;
};

struct AnimationData {
    std::string name;
    std::vector<MovementData> movements;

    const MovementData* movement(const std::string& movementName) const;
};

struct TextureData {
    std::string name;
    float width = 0;
    float height = 0;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
};

} // namespace engine
