/*
 * Reads configuration files as JSON and looks up texts, numbers and arrays, giving a default,
 * false or null when something is absent or of the wrong kind. readJsonDocument() loads and
 * parses; the readJson functions do that anew on each call and copy their result out before the
 * document goes away. The platform readers step through the names from OSType2() and AppType2() on
 * the way to the value. Lookups through member() log what is missing, while jsonText(), jsonInt()
 * and jsonArray() stay silent.
 */
#include "game/common/JsonConfig.h"

#include "engine/base/String.h"
#include "game/common/Log.h"
#include "game/common/RapidData.h"

#include <rapidjson/error/en.h>

#include <cstdlib>

namespace {

const char* const kGameInfo = "data/game_info.txt";
const char* const kHeroInfo = "data/hero_info.txt";

// The member `name` of an object, logged when it is missing.
const rapidjson::Value* member(const rapidjson::Value* value, const std::string& name,
                               const std::string& logName)
{
    // Null in gives null out, so lookups can be nested and only the first missing level is logged:
    // with "android" absent, the steps for "free" and the key stay quiet.
    if (!value) {
        return nullptr;
    }
    if (value->IsObject()) {
        const auto found = value->FindMember(name.c_str());
        if (found != value->MemberEnd()) {
            return &found->value;
        }
    }
    Log::sharedLog()->logInfo(3, "%s checkObjectExist(%s) is not exist.\n", logName.c_str(),
                              name.c_str());
    return nullptr;
}

// Member texts only: a member of another kind counts as missing.
const rapidjson::Value* textMember(const rapidjson::Value* value, const std::string& name,
                                   const std::string& logName)
{
    // A member of the wrong kind gives null without a log line, since member() did find it.
    const rapidjson::Value* found = member(value, name, logName);
    return found && found->IsString() ? found : nullptr;
}

} // namespace

bool readJsonDocument(const std::string& file, bool unscrambling, rapidjson::Document& document)
{
    std::string text;
    if (!readRapidData(file, text, unscrambling)) {
        return false;
    }
    // Parse() copies the strings into the document, so text may go out of scope, but pointers into
    // the document last only as long as it does.
    document.Parse(text.c_str());
    if (document.HasParseError()) {
        Log::sharedLog()->logInfo(3, "GetParseError(%s) %s\n", file.c_str(),
                                  rapidjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    return true;
}

std::string jsonText(const rapidjson::Value& object, const char* key, const std::string& defaultValue)
{
    if (!object.IsObject()) {
        return defaultValue;
    }
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : defaultValue;
}

int jsonInt(const rapidjson::Value& object, const char* key, int defaultValue)
{
    if (!object.IsObject()) {
        return defaultValue;
    }
    const auto found = object.FindMember(key);
    // IsInt() holds only for integers that fit an int, so 2.0, 3000000000 and the text "5" all
    // give the default.
    return found != object.MemberEnd() && found->value.IsInt() ? found->value.GetInt() : defaultValue;
}

const rapidjson::Value* jsonArray(const rapidjson::Value& object, const char* key)
{
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto found = object.FindMember(key);
    // The pointer refers into object, which must outlive it. Null means absent or not an array,
    // while an empty array gives a valid pointer.
    return found != object.MemberEnd() && found->value.IsArray() ? &found->value : nullptr;
}

std::string OSType2()
{
    return "android";
}

std::string AppType2()
{
    return "free";
}

bool readJson(const std::string& file, const std::string& section, const std::string& key,
              std::string& out)
{
    rapidjson::Document document;
    if (!readJsonDocument(file, true, document)) {
        return false;
    }
    const rapidjson::Value* found = textMember(member(&document, section, file), key, section);
    if (!found) {
        return false;
    }
    out = found->GetString();
    return true;
}

std::string readJson(const std::string& file, const std::string& key)
{
    rapidjson::Document document;
    if (!readJsonDocument(file, true, document)) {
        return std::string();
    }
    return readJsonPlatformAppTypeByKey(document, key, std::string(), file);
}

bool readJsonDict(const std::string& file, const std::string& section,
                  engine::Dictionary* dictionary)
{
    rapidjson::Document document;
    if (!readJsonDocument(file, true, document)) {
        return false;
    }
    const rapidjson::Value* found = member(&document, section, file);
    if (!found || !found->IsObject()) {
        return false;
    }
    // Adds to what the dictionary already holds; members that are not texts are skipped without
    // failing the call.
    for (const auto& entry : found->GetObject()) {
        if (entry.value.IsString()) {
            dictionary->setObject(engine::String::create(entry.value.GetString()),
                                  entry.name.GetString());
        }
    }
    return true;
}

std::string readJsonPlatformAppTypeByKey(const rapidjson::Value& value, const std::string& key,
                                         const std::string& defaultValue,
                                         const std::string& logName)
{
    // For the key "url" the whole path is value["android"]["free"]["url"].
    const rapidjson::Value* edition =
        member(member(&value, OSType2(), logName), AppType2(), logName);
    const rapidjson::Value* found = textMember(edition, key, logName);
    return found ? found->GetString() : defaultValue;
}

std::string readJsonPlatformAppType(const rapidjson::Value& value, const std::string& defaultValue,
                                    const std::string& logName)
{
    // Here the edition's name leads straight to the text: {"android":{"free":"x"}} gives "x".
    const rapidjson::Value* platform = member(&value, OSType2(), logName);
    const rapidjson::Value* found = textMember(platform, AppType2(), logName);
    return found ? found->GetString() : defaultValue;
}

const rapidjson::Value* readJsonPlatformAppTypeArray(const rapidjson::Value& value)
{
    // RapidJSON asserts when HasMember() is called on a value that is not an object, hence the
    // order of the tests.
    if (!value.IsObject() || !value.HasMember(OSType2().c_str())) {
        return nullptr;
    }
    return jsonArray(value[OSType2().c_str()], AppType2().c_str());
}

std::string readHeroJson(const std::string& key)
{
    return readJson(kHeroInfo, key);
}

std::string readGameJson(const std::string& key)
{
    return readJson(kGameInfo, key);
}

int readGameJsonInt(const std::string& key, int defaultValue)
{
    const std::string text = readGameJson(key);
    // A missing key and an empty text both give the default, but text without leading digits gives
    // 0 through atoi.
    return text.empty() ? defaultValue : std::atoi(text.c_str());
}
