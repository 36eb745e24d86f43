/*
 * Turns one animation's dictionary entry into flags, an attack record and a list of frame objects.
 * create gives an empty object, and initWith then fills it. The attack record is shared through
 * the cache under a key made of role and animation name, while the frames belong to this object.
 * unloadData takes the record out of the cache again.
 */
#include "game/data/hub/VZAnimateData.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/PlistValues.h"
#include "game/data/hub/VZAnimateFrameData.h"
#include "game/data/hub/VZAttackHurtData.h"

namespace {

// Only the exact text "true" sets a flag; a missing key keeps it.
void readFlag(const engine::Dictionary* entry, const char* key, bool& flag)
{
    if (PlistValues::has(entry, key)) {
        flag = PlistValues::text(entry, key) == "true";
    }
}

// Tracks in the order they are applied to a frame.
enum Track { kSpeed, kRotation, kAlpha, kScale, kIndex, kTrackCount };
// Indexed by Track, so the order here has to match the enum.
const char* const kTrackKeys[kTrackCount] = {"sd", "r", "alpha", "scale", "in"};

} // namespace

VZAnimateData::VZAnimateData()
{
    engine::assignRetained(m_frames, engine::Array::create());
    VZLeakUtils::share()->addClass("VZAnimateData");
}

VZAnimateData::~VZAnimateData()
{
    // Released without a null test because the constructor has already set the array; m_entry
    // stays null until initWith receives an entry.
    m_frames->release();
    if (m_entry) {
        m_entry->release();
    }
    VZLeakUtils::share()->removeClass("VZAnimateData");
}

VZAnimateData* VZAnimateData::create()
{
    return engine::createWithInit<VZAnimateData>();
}

bool VZAnimateData::init()
{
    return true;
}

void VZAnimateData::initWith(engine::Dictionary* entry, const std::string& name,
                             const std::string& roleId)
{
    // With no entry nothing is set, so the frame list stays empty and unloadData has nothing to
    // remove.
    if (!entry) {
        return;
    }
    engine::assignRetained(m_entry, entry);
    readFlag(entry, "isr", m_roleFrames);
    readFlag(entry, "ip", m_effectUp);
    readFlag(entry, "id", m_effectDown);

    // Role "r1" with animation "run" gives "r1_run". The key is kept because unloadData needs the
    // same one to remove the record.
    m_attackKey = roleId + "_" + name;
    engine::Dictionary* attacks = DataCacheManager::shareManager()->getDicAttackDataCache();
    VZAttackHurtData* attack = static_cast<VZAttackHurtData*>(attacks->objectForKey(m_attackKey));
    // The first animation with this key builds the record and caches it; later ones with the same
    // role and name get that same object.
    if (!attack) {
        attack = VZAttackHurtData::create();
        attack->initWith(roleId, name);
        attacks->setObject(attack, m_attackKey);
    }
    m_attackData = attack;

    // A missing "an", or one that is not an array, leaves the animation without frames, though its
    // flags and attack record are already set.
    if (engine::Array* frames = dynamic_cast<engine::Array*>(entry->objectForKey("an"))) {
        readFrames(frames, name, roleId);
    }
}

void VZAnimateData::readFrames(engine::Array* frames, const std::string& name,
                               const std::string& roleId)
{
    // Declared outside the loop so that a track's last value carries over to later frames. With
    // "sd" given as "2", absent, then "3", the three frames get speeds 2, 2 and 3.
    std::string tracks[kTrackCount];
    for (engine::Ref* element : *frames) {
        engine::Dictionary* dictionary = dynamic_cast<engine::Dictionary*>(element);
        if (!dictionary) {
            continue;
        }
        VZAnimateFrameData* frame = VZAnimateFrameData::create();
        frame->initWith(dictionary, roleId);
        frame->m_animationName = name;
        m_frames->addObject(frame);
        frame->setAnimateData(this);
        for (int track = 0; track < kTrackCount; ++track) {
            const std::string given = PlistValues::text(dictionary, kTrackKeys[track]);
            // An empty value counts as absent, so a frame can replace a carried value but not
            // clear it.
            if (!given.empty()) {
                tracks[track] = given;
            }
        }
        // A track that no frame has given yet is not applied, which leaves the frame with what its
        // own initWith set.
        if (!tracks[kSpeed].empty()) frame->applySpeed(tracks[kSpeed]);
        if (!tracks[kRotation].empty()) frame->applyRotation(tracks[kRotation]);
        if (!tracks[kAlpha].empty()) frame->applyAlpha(tracks[kAlpha]);
        if (!tracks[kScale].empty()) frame->applyScale(tracks[kScale]);
        if (!tracks[kIndex].empty()) frame->applyBeAttackIndex(tracks[kIndex]);
    }
}

// Frames and entry stay until destruction; only the attack record goes. Clearing the pointer at
// the end makes a repeated call do nothing.
void VZAnimateData::unloadData()
{
    if (!m_attackData) {
        return;
    }
    DataCacheManager::shareManager()->getDicAttackDataCache()->removeObjectForKey(m_attackKey);
    Log::sharedLog()->logInfo(3, "DicAttackDataCache remove:%s", m_attackKey.c_str());
    m_attackData = nullptr;
}
