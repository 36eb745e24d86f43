/*
 * Loads the key frames of one animation and hands out copies of them by position, by frame number
 * or by track. initData has to succeed before the lookups find anything, and they leave the output
 * argument untouched when they fail. File order is kept throughout; nothing sorts by frame number.
 */
#include "game/ui/animation/FrameDataList.h"

#include "game/common/VZLeakUtils.h"

FrameDataList::FrameDataList()
{
    VZLeakUtils::share()->addClass("FrameDataList");
}

FrameDataList::~FrameDataList()
{
    VZLeakUtils::share()->removeClass("FrameDataList");
}

bool FrameDataList::initData(const rapidjson::Value& json)
{
    // Cleared before any check, so a failed load leaves no frames of an earlier one.
    m_frames.clear();
    if (!json.IsObject()) {
        return false;
    }
    auto name = json.FindMember("ui_name");
    if (name != json.MemberEnd() && name->value.IsString()) {
        m_uiName = name->value.GetString();
    }
    auto frames = json.FindMember("frames");
    if (frames == json.MemberEnd() || !frames->value.IsArray()) {
        return false;
    }
    for (const rapidjson::Value& frame : frames->value.GetArray()) {
        FrameData data;
        // An entry that is not an object still adds a frame, with number 0 and no track texts.
        data.initData(frame);
        m_frames.push_back(data);
    }
    return !m_frames.empty();
}

bool FrameDataList::indexData(int index, FrameData& out) const
{
    if (index < 0 || index >= frameCount()) {
        return false;
    }
    out = m_frames[index];
    return true;
}

bool FrameDataList::frameData(int frameNumber, FrameData& out) const
{
    for (const FrameData& frame : m_frames) {
        if (frame.getFrame() == frameNumber) {
            out = frame;
            return true;
        }
    }
    return false;
}

std::vector<FrameData> FrameDataList::frameAction(const std::string& trackName) const
{
    std::vector<FrameData> track;
    for (const FrameData& frame : m_frames) {
        // An unknown track name has an empty text in every frame, so the result is empty.
        if (!frame.actionData(trackName).empty()) {
            track.push_back(frame);
        }
    }
    return track;
}
