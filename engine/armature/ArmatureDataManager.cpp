/*
 * Turns armature export files, which are JSON, into the plain structs that armatures and bones
 * work from, and finds them again by name. Small readers at the top pull typed values out of a
 * JSON object and give a default when a key is missing or has the wrong type, so an incomplete
 * file still loads. addArmatureFileInfo builds a file's whole content first, then swaps it in
 * under its path and loads its atlases. Lookups hand out pointers that share ownership of that
 * content.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/WholeNumber.h"
#include "engine/platform/ConsoleLog.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace engine {

namespace {

using Json = rapidjson::Value;

// Null stands for a missing key as well as for a value that is not an object, so the readers below
// need only one check.
const Json* member(const Json& object, const char* key)
{
    if (!object.IsObject()) {
        return nullptr;
    }
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

float number(const Json& object, const char* key, float fallback)
{
    const Json* value = member(object, key);
    return value && value->IsNumber() ? value->GetFloat() : fallback;
}

// A number that WholeNumber::toInt yields no int for gives the fallback, just as a missing or
// non-numeric value does.
int integer(const Json& object, const char* key, int fallback)
{
    const Json* value = member(object, key);
    if (!value || !value->IsNumber()) {
        return fallback;
    }
    return WholeNumber::toInt(value->GetDouble(), (std::string("armature: ") + key).c_str()).value_or(fallback);
}

// Takes both spellings of a flag: true or a nonzero number gives true, false or 0 gives false, and
// other types such as strings give the fallback.
bool flag(const Json& object, const char* key, bool fallback)
{
    const Json* value = member(object, key);
    if (value && value->IsBool()) {
        return value->GetBool();
    }
    return value && value->IsNumber() ? value->GetDouble() != 0 : fallback;
}

// Copies by stored length into a string of its own, so the result stays valid after the JSON
// document is gone.
std::string text(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : std::string();
}

// Calls read for each object element of the named array.
template <typename Read>
void eachObject(const Json& object, const char* key, Read read)
{
    const Json* array = member(object, key);
    if (!array || !array->IsArray()) {
        return;
    }
    for (const Json& element : array->GetArray()) {
        if (element.IsObject()) {
            read(element);
        }
    }
}

// The defaults form the neutral pose: offsets are added to the bone's own, so they start at 0, and
// scales are multiplied, so they start at 1.
BonePose readPose(const Json& object)
{
    BonePose pose;
    pose.x = number(object, "x", 0);
    pose.y = number(object, "y", 0);
    pose.scaleX = number(object, "cX", 1);
    pose.scaleY = number(object, "cY", 1);
    pose.skewX = number(object, "kX", 0);
    pose.skewY = number(object, "kY", 0);
    return pose;
}

ArmatureData readArmature(const Json& object)
{
    ArmatureData armature;
    armature.name = text(object, "name");
    eachObject(object, "bone_data", [&](const Json& boneObject) {
        BoneData bone;
        bone.name = text(boneObject, "name");
        bone.parent = text(boneObject, "parent");
        bone.z = integer(boneObject, "z", 0);
        bone.pose = readPose(boneObject);
        eachObject(boneObject, "display_data", [&](const Json& displayObject) {
            bone.displays.push_back(DisplayData{text(displayObject, "name"), integer(displayObject, "displayType", 0)});
        });
        armature.bones.push_back(bone);
    });
    return armature;
}

MovementData readMovement(const Json& object)
{
    MovementData movement;
    movement.name = text(object, "name");
    // A negative length in the file is stored as 0, so -5 becomes 0.
    movement.duration = std::max(0, integer(object, "dr", 0));
    movement.durationTo = integer(object, "to", 0);
    movement.durationTween = integer(object, "drTW", 0);
    movement.loop = flag(object, "lp", false);
    movement.tweenEasing = integer(object, "twE", 0);
    movement.scale = number(object, "sc", 1);
    eachObject(object, "mov_bone_data", [&](const Json& boneObject) {
        MovementBoneData bone;
        bone.name = text(boneObject, "name");
        eachObject(boneObject, "frame_data", [&](const Json& frameObject) {
            FrameData frame;
            frame.frameIndex = integer(frameObject, "fi", 0);
            frame.displayIndex = integer(frameObject, "dI", 0);
            frame.z = integer(frameObject, "z", 0);
            frame.tweenFrame = flag(frameObject, "tweenFrame", true);
            frame.pose = readPose(frameObject);
            frame.event = text(frameObject, "evt");
            bone.frames.push_back(frame);
        });
        // Puts the key frames in ascending order whatever the file does: indices 10, 0, 5 become
        // 0, 5, 10. The stable sort leaves frames with equal indices in file order.
        std::stable_sort(bone.frames.begin(), bone.frames.end(),
            [](const FrameData& a, const FrameData& b) { return a.frameIndex < b.frameIndex; });
        movement.bones.push_back(bone);
    });
    return movement;
}

// Keeps the trailing slash so that a file name can be appended directly: "a/b/hero.json" gives
// "a/b/", and a bare name gives an empty string.
std::string folderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withoutExtension(const std::string& name)
{
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Each atlas pairs a plist with a picture of the same name, so "hero.plist" goes with "hero.png".
// An atlas that is not found is logged and skipped, and the others still load.
void loadAtlases(const Json& document, const std::string& folder)
{
    const Json* plists = member(document, "config_file_path");
    if (!plists || !plists->IsArray()) {
        return;
    }
    for (const Json& plist : plists->GetArray()) {
        if (!plist.IsString()) {
            continue;
        }
        std::string path = folder + plist.GetString();
        if (!FileUtils::getInstance()->isFileExist(path)) {
            consoleLog("ArmatureDataManager: atlas %s not found", path.c_str());
            continue;
        }
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path, withoutExtension(path) + ".png");
    }
}

} // namespace

// Created on first use and not deleted, so it can still be reached from destructors that run at
// program exit.
ArmatureDataManager* ArmatureDataManager::getInstance()
{
    static ArmatureDataManager* instance = new ArmatureDataManager();
    return instance;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath)
{
    std::string json = FileUtils::getInstance()->getStringFromFile(configFilePath);
    if (json.empty()) {
        consoleLog("ArmatureDataManager: cannot read %s", configFilePath.c_str());
        return false;
    }
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) {
        consoleLog("ArmatureDataManager: %s is not a JSON object", configFilePath.c_str());
        return false;
    }
    auto content = std::make_shared<FileContent>();
    FileContent& file = *content;
    eachObject(document, "armature_data", [&](const Json& object) { file.armatures.push_back(readArmature(object)); });
    eachObject(document, "animation_data", [&](const Json& object) {
        AnimationData animation;
        animation.name = text(object, "name");
        eachObject(object, "mov_data", [&](const Json& movement) { animation.movements.push_back(readMovement(movement)); });
        file.animations.push_back(animation);
    });
    eachObject(document, "texture_data", [&](const Json& object) {
        file.textures.push_back(TextureData{text(object, "name"), number(object, "width", 0), number(object, "height", 0),
            number(object, "pX", 0.5f), number(object, "pY", 0.5f)});
    });
    // Runs only once the file has been read and parsed, so a failed reload leaves the earlier data
    // in place. Removing before appending keeps one entry per path, and the place at the end gives
    // this file precedence in find.
    removeArmatureFileInfo(configFilePath);
    m_files.emplace_back(configFilePath, std::move(content));
    // The folder comes from the resolved path, because the file may have been found through a
    // search path and its atlases lie beside it there.
    loadAtlases(document, folderOf(FileUtils::getInstance()->fullPathForFilename(configFilePath)));
    return true;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string&, const std::string&, const std::string& configFilePath)
{
    return addArmatureFileInfo(configFilePath);
}

// Drops only the manager's share of the content, which lives on while pointers handed out by find
// are held. Paths are compared as text, and an unknown one changes nothing.
void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath)
{
    m_files.erase(std::remove_if(m_files.begin(), m_files.end(),
                      [&](const auto& entry) { return entry.first == configFilePath; }),
        m_files.end());
}

bool ArmatureDataManager::hasArmatureFileInfo(const std::string& configFilePath) const
{
    return std::any_of(m_files.begin(), m_files.end(), [&](const auto& entry) { return entry.first == configFilePath; });
}

// Walks the files from last added to first, and each file's list from its start. The pointer
// returned points at the single item but shares ownership of the whole FileContent, so the item
// outlives removal of its file. This relies on the lists not changing once stored, since growing a
// vector would move its items.
template <typename T>
std::shared_ptr<const T> ArmatureDataManager::find(const std::string& name, std::vector<T> FileContent::*list) const
{
    for (auto it = m_files.rbegin(); it != m_files.rend(); ++it) {
        for (const T& data : (*it->second).*list) {
            if (data.name == name) {
                return std::shared_ptr<const T>(it->second, &data);
            }
        }
    }
    return nullptr;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const
{
    return find(name, &FileContent::armatures);
}

std::shared_ptr<const AnimationData> ArmatureDataManager::getAnimationData(const std::string& name) const
{
    return find(name, &FileContent::animations);
}

std::shared_ptr<const TextureData> ArmatureDataManager::getTextureData(const std::string& name) const
{
    return find(name, &FileContent::textures);
}

} // namespace engine
