#pragma once

#include "game/ui/animation/FrameDataList.h"

#include <string>

namespace engine {
class Node;
}

// A key-frame animation read from a JSON data file (docs/key-frame-animations.md) and played on
// any node as parallel move, rotate and scale tracks. Made on the stack: initData, then, when it
// succeeds, runActions.
class FrameAction : public FrameDataList {
public:
    FrameAction();
    ~FrameAction() override;

    // Loads the first animation named uiName; false (the node keeps its state) for a missing
    // file, a parse error, a missing or non-positive "frame_rate" or no such animation.
    bool initData(const std::string& file, const std::string& uiName);
    // Snaps the node to the first key frame, then runs the tracks; flip mirrors y about 640;
    // removeAtEnd removes the node when the longest track is over.
    void runActions(engine::Node* node, bool flip, bool removeAtEnd);

    float getFrameTime() const { return m_frameTime; }

private:
    // Runs the track and answers its length.
    float runTrack(engine::Node* node, const std::string& trackName, bool flip) const;

    float m_frameTime;
    std::string m_requestedName;
};
