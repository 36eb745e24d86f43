/*
 * Turns one frame's plist dictionary into plain fields that the battle reads: sprite names, sound,
 * rectangles and throw values. initWith handles what is stored per frame. Speed, rotation, alpha,
 * scale and reaction index arrive instead as track strings shared by successive frames, so each
 * apply call cuts one element off the caller's string and must be made once per frame, in play
 * order. A frame with a sound also places an entry in the shared sound cache, which unloadData
 * takes out again.
 */
#include "game/data/hub/VZAnimateFrameData.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/String.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/PlistValues.h"
#include "game/data/hub/VZHit.h"

#include <cstdlib>

namespace {

const float kUnchanged = -9999.0f;

// The first element of the track (up to the separator); the track keeps what follows.
std::string takeElement(std::string& track, char separator)
{
    // With '|', "1,2|a,0" returns "1,2" and leaves "a,0"; the next call returns "a,0" and leaves
    // an empty track. A call on an empty track returns an empty element, which atof reads as 0.
    const size_t end = track.find(separator);
    const std::string element = track.substr(0, end);
    track = end == std::string::npos ? std::string() : track.substr(end + 1);
    return element;
}

// An "x,y" pair; a component "a" keeps `keep`.
void readPair(const std::string& element, float keep, float& x, float& y)
{
    const size_t comma = element.find(',');
    const std::string first = element.substr(0, comma);
    const std::string second = comma == std::string::npos ? std::string() : element.substr(comma + 1);
    // Only the exact text "a" keeps the given value; other text that is not a number becomes 0.
    // With keep -9999, "a,3" gives x = -9999 and y = 3, while an element without a comma sets y to
    // 0.
    x = first == "a" ? keep : static_cast<float>(std::atof(first.c_str()));
    y = second == "a" ? keep : static_cast<float>(std::atof(second.c_str()));
}

} // namespace

VZAnimateFrameData::VZAnimateFrameData()
    : m_throwRect(-9999.0f, -9999.0f, 0.0f, 0.0f)
{
    VZLeakUtils::share()->addClass("VZAnimateFrameData");
}

VZAnimateFrameData::~VZAnimateFrameData()
{
    // The hit is the one object retained here. The animation is a plain back pointer, so it is not
    // released and must not be used once the animation is gone.
    if (m_hit) {
        m_hit->release();
    }
    VZLeakUtils::share()->removeClass("VZAnimateFrameData");
}

VZAnimateFrameData* VZAnimateFrameData::create()
{
    return engine::createWithInit<VZAnimateFrameData>();
}

bool VZAnimateFrameData::init()
{
    return true;
}

void VZAnimateFrameData::setHit(VZHit* hit)
{
    engine::assignRetained(m_hit, hit);
}

void VZAnimateFrameData::initWith(engine::Dictionary* frame, const std::string& roleId)
{
    m_roleId = roleId;
    if (PlistValues::has(frame, "fn")) {
        const std::string name = PlistValues::text(frame, "fn");
        // One file name serves three layers: role "r1" with "a.png" gives "r1_role/a.png",
        // "r1_effup/a.png" and "r1_effdown/a.png". Without the key all three names stay empty.
        m_roleFrameName = roleId + "_role/" + name;
        m_effectUpFrameName = roleId + "_effup/" + name;
        m_effectDownFrameName = roleId + "_effdown/" + name;
    }
    if (PlistValues::has(frame, "fx")) {
        // Only emptiness is tested, so the content of a non-empty text makes no difference.
        m_flipAllowed = !PlistValues::text(frame, "fx").empty();
    }
    if (PlistValues::has(frame, "lv")) {
        m_beAttackLevel = PlistValues::decimal(frame, "lv");
    }
    if (PlistValues::has(frame, "hid")) {
        m_hitName = PlistValues::text(frame, "hid");
    }
    if (PlistValues::has(frame, "s")) {
        m_soundName = PlistValues::text(frame, "s");
        if (m_soundName.empty()) {
            return;
        }
        // The stored path is both the cache key and what unloadData later needs, so frames naming
        // the same sound share one cache entry.
        m_soundPath = "sound/role/" + roleId + "/" + m_soundName + ".mp3";
        engine::SimpleAudioEngine::getInstance()->preloadEffect(m_soundPath);
        DataCacheManager::shareManager()->getDicSoundCache()->setObject(
            engine::String::create(m_soundPath), m_soundPath);
    }
    if (engine::Dictionary* rect = PlistValues::dictionaryAt(frame, "ar")) {
        m_attackRect = PlistValues::rect(rect);
    }
    if (engine::Dictionary* rect = PlistValues::dictionaryAt(frame, "br")) {
        m_bodyRect = PlistValues::rect(rect);
    }
    if (engine::Dictionary* rect = PlistValues::dictionaryAt(frame, "tr")) {
        m_throwRect = PlistValues::rect(rect);
    }
    if (PlistValues::has(frame, "t")) {
        m_throwId = PlistValues::text(frame, "t");
    }
    if (engine::Dictionary* point = PlistValues::dictionaryAt(frame, "tp")) {
        m_throwPoint = PlistValues::point(point);
    }
    if (PlistValues::has(frame, "c")) {
        m_animationStatus = PlistValues::text(frame, "c");
    }
}

void VZAnimateFrameData::applySpeed(std::string& track)
{
    readPair(takeElement(track, '|'), kUnchanged, m_speedX, m_speedY);
}

void VZAnimateFrameData::applyRotation(std::string& track)
{
    // Rotation elements are separated by commas. Speed and scale need '|' because a comma already
    // divides their pairs.
    m_rotation = static_cast<float>(std::atof(takeElement(track, ',').c_str()));
}

void VZAnimateFrameData::applyAlpha(std::string& track)
{
    // The track holds percentages and the field the 0 to 255 range: "50" becomes 127.5.
    m_alpha = static_cast<float>(std::atof(takeElement(track, '|').c_str()) / 100.0 * 255.0);
}

void VZAnimateFrameData::applyScale(std::string& track)
{
    // An "a" means normal size, 1.0, not the scale of the preceding frame.
    readPair(takeElement(track, '|'), 1.0f, m_scaleX, m_scaleY);
}

void VZAnimateFrameData::applyBeAttackIndex(std::string& track)
{
    // The track counts from 1 and the field from 0: "3" is stored as 2, and an exhausted track
    // gives -1.
    m_beAttackIndex = static_cast<int>(std::atof(takeElement(track, ',').c_str()) - 1.0);
}

void VZAnimateFrameData::unloadData()
{
    // An empty path means initWith registered no sound. Otherwise the entry is removed for every
    // frame that shares this path.
    if (m_soundPath.empty()) {
        return;
    }
    engine::SimpleAudioEngine::getInstance()->unloadEffect(m_soundPath);
    DataCacheManager::shareManager()->getDicSoundCache()->removeObjectForKey(m_soundPath);
    Log::sharedLog()->logInfo(3, "DicSoundCache remove:%s", m_soundPath.c_str());
}
