#pragma once

#include <rapidjson/document.h>

#include <string>

namespace engine {
class FiniteTimeAction;
class Node;
}

// Key-frame positions are mirrored about this height when an animation plays flipped.
const float kFrameFlipHeight = 640;

// One key frame of a key-frame animation file: its place on the timeline and the optional
// "rotate", "move" and "scale" texts (empty when absent).
class FrameData {
public:
    // Always true; missing fields keep their defaults.
    bool initData(const rapidjson::Value& json);
    // The track's text; empty for a name that is not a track.
    std::string actionData(const std::string& trackName) const;
    // The step of the track that ends at this frame.
    engine::FiniteTimeAction* action(const std::string& trackName, float duration, bool flip) const;
    // Applies this frame's values at once; false for no node.
    bool attachNode(engine::Node* node, bool flip) const;

    int getFrame() const { return m_frame; }

private:
    int m_frame = 0;
    std::string m_rotate;
    std::string m_move;
    std::string m_scale;
};
