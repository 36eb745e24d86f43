/*
 * Turns one key frame's JSON object into stored texts, and turns those texts into engine values on
 * demand. initData fills the texts; afterwards action builds a timed step towards this frame,
 * while attachNode writes the same values to a node at once. Both use the same two converters, so
 * a step ends exactly where a snap would put the node. Flipping changes positions only; rotation
 * and scale ignore it.
 */
#include "game/ui/animation/FrameData.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/scene/Node.h"
#include "game/ui/widgets/WidgetHelpers.h"

#include <cstdlib>

namespace {

// A value of another JSON type counts as absent: "rotate": 90 gives an empty text, "rotate": "90"
// gives 90.
std::string textMember(const rapidjson::Value& json, const char* name)
{
    auto member = json.FindMember(name);
    if (member == json.MemberEnd() || !member->value.IsString()) {
        return "";
    }
    return member->value.GetString();
}

engine::Point framePoint(const std::string& text, bool flip)
{
    engine::Point point = pointFromString(text);
    if (flip) {
        // Only y is mirrored: a y of 100 becomes 540, and x stays.
        point.y = kFrameFlipHeight - point.y;
    }
    return point;
}

// Text that does not start with a number gives 0, as atof reports no error.
float frameNumber(const std::string& text)
{
    return static_cast<float>(std::atof(text.c_str()));
}

} // namespace

bool FrameData::initData(const rapidjson::Value& json)
{
    if (!json.IsObject()) {
        return true;
    }
    auto frame = json.FindMember("frame");
    // A fractional number such as 3.5 is not an int, so m_frame keeps its value.
    if (frame != json.MemberEnd() && frame->value.IsInt()) {
        m_frame = frame->value.GetInt();
    }
    m_rotate = textMember(json, "rotate");
    m_move = textMember(json, "move");
    m_scale = textMember(json, "scale");
    return true;
}

std::string FrameData::actionData(const std::string& trackName) const
{
    if (trackName == "rotate") {
        return m_rotate;
    }
    if (trackName == "move") {
        return m_move;
    }
    if (trackName == "scale") {
        return m_scale;
    }
    return "";
}

// An empty text is not caught here and would count as 0 for rotate or scale, so pass frames picked
// by FrameDataList::frameAction. An unknown track gives null.
engine::FiniteTimeAction* FrameData::action(const std::string& trackName, float duration, bool flip) const
{
    if (trackName == "rotate") {
        return engine::RotateTo::create(duration, frameNumber(m_rotate));
    }
    if (trackName == "scale") {
        return engine::ScaleTo::create(duration, frameNumber(m_scale));
    }
    if (trackName == "move") {
        return engine::MoveTo::create(duration, framePoint(m_move, flip));
    }
    return nullptr;
}

bool FrameData::attachNode(engine::Node* node, bool flip) const
{
    if (!node) {
        return false;
    }
    // A track without a text leaves that property of the node as it is.
    if (!m_rotate.empty()) {
        node->setRotation(frameNumber(m_rotate));
    }
    if (!m_scale.empty()) {
        node->setScale(frameNumber(m_scale));
    }
    if (!m_move.empty()) {
        node->setPosition(framePoint(m_move, flip));
    }
    return true;
}
