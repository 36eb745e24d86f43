#pragma once

#include "game/ui/animation/FrameData.h"

#include <string>
#include <vector>

// One named animation of a key-frame animation file: its "ui_name" and key frames in file order.
class FrameDataList {
public:
    FrameDataList();
    virtual ~FrameDataList();

    // Reads "ui_name" and "frames"; true when there is at least one key frame.
    bool initData(const rapidjson::Value& json);
    int frameCount() const { return static_cast<int>(m_frames.size()); }
    // Copies the key frame at that position.
    bool indexData(int index, FrameData& out) const;
    // Copies the first key frame with that frame number.
    bool frameData(int frameNumber, FrameData& out) const;
    // The key frames that have a value for the track, in file order.
    std::vector<FrameData> frameAction(const std::string& trackName) const;
    virtual const std::string& getUIName() const { return m_uiName; }

protected:
    std::string m_uiName;
    std::vector<FrameData> m_frames;
};
