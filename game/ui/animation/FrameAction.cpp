/*
 * Reads one named animation from a JSON file and plays it on a node as engine actions. initData
 * must succeed first: it sets the time per frame and fills the frame list. runActions then puts
 * the node in the first frame's pose and starts one action per track, so move, rotate and scale
 * run side by side. The longest track decides when the node is removed, if that is asked for.
 */
#include "game/ui/animation/FrameAction.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "game/common/Log.h"
#include "game/common/RapidData.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/animation/RemoveSelf.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <vector>

namespace {

// The smallest time step; also the length of an animation without tracks.
const float kTimeEpsilon = 1.1920929e-7f;

// The track names passed to frameAction and FrameData::action; a track not listed here is not
// played.
const char* const kTracks[] = {"move", "rotate", "scale"};

void logParseError(const std::string& file, const char* error)
{
    Log::sharedLog()->logInfo(3, "GetParseError(%s) %s\n", file.c_str(), error);
}

} // namespace

FrameAction::FrameAction()
    : m_frameTime(kTimeEpsilon)
{
    VZLeakUtils::share()->addClass("FrameAction");
}

FrameAction::~FrameAction()
{
    VZLeakUtils::share()->removeClass("FrameAction");
}

// Returns true only when the file parses, has a usable rate and holds an animation whose ui_name
// equals uiName; the first match wins. Entries that are not objects or lack a string name are
// skipped.
bool FrameAction::initData(const std::string& file, const std::string& uiName)
{
    std::string text;
    if (!readRapidData(file, text, false)) {
        return false;
    }
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) {
        logParseError(file, rapidjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    if (!document.IsObject()) {
        logParseError(file, "the root is not an object");
        return false;
    }
    auto rate = document.FindMember("frame_rate");
    if (rate == document.MemberEnd() || !rate->value.IsNumber() || !(rate->value.GetDouble() > 0)) {
        // A zero or missing rate would make every step infinitely long.
        logParseError(file, "\"frame_rate\" must be a positive number");
        return false;
    }
    m_requestedName = uiName;
    // Seconds per frame: a frame_rate of 30 gives about 0.033.
    m_frameTime = static_cast<float>(1.0 / rate->value.GetDouble());
    auto animations = document.FindMember("animation");
    if (animations == document.MemberEnd() || !animations->value.IsArray()) {
        return false;
    }
    for (const rapidjson::Value& animation : animations->value.GetArray()) {
        if (!animation.IsObject()) {
            continue;
        }
        auto name = animation.FindMember("ui_name");
        if (name != animation.MemberEnd() && name->value.IsString() && uiName == name->value.GetString()) {
            return FrameDataList::initData(animation);
        }
    }
    return false;
}

void FrameAction::runActions(engine::Node* node, bool flip, bool removeAtEnd)
{
    // Guards front(), which is undefined on an empty list.
    if (m_frames.empty() || !node) {
        return;
    }
    // Comes before the tracks, because their steps start from the second frame and need the node
    // to be in the first one's pose.
    m_frames.front().attachNode(node, flip);
    float length = kTimeEpsilon;
    for (const char* track : kTracks) {
        length = std::max(length, runTrack(node, track, flip));
    }
    if (removeAtEnd) {
        // Runs beside the tracks as its own action and waits for the longest of them, so shorter
        // tracks do not end the animation early.
        node->runAction(engine::Sequence::create({engine::DelayTime::create(length), RemoveSelf::create()}));
    }
}

// Turns each pair of neighbouring frames into one step and returns the track's length in seconds.
// Frames 0, 10 and 25 at a rate of 30 give steps of 10/30 = 0.33 and 15/30 = 0.5 seconds, together
// about 0.83.
float FrameAction::runTrack(engine::Node* node, const std::string& trackName, bool flip) const
{
    const std::vector<FrameData> frames = frameAction(trackName);
    // A single frame has nothing to move towards, so the track adds no length.
    if (frames.size() < 2) {
        return 0;
    }
    std::vector<engine::FiniteTimeAction*> steps;
    float length = kTimeEpsilon;
    for (size_t i = 1; i < frames.size(); ++i) {
        const float duration = static_cast<float>(frames[i].getFrame() - frames[i - 1].getFrame()) * m_frameTime;
        // The step is made from the later frame, the one it leads to.
        steps.push_back(frames[i].action(trackName, duration, flip));
        length += duration;
    }
    // A lone step runs directly and needs no sequence around it.
    node->runAction(steps.size() == 1 ? steps.front() : engine::Sequence::create(steps));
    return length;
}
