/*
 * Turns one JSON entry into a record of an armature's files, name, position and z order. init
 * chains the readers and stops at the first value that is missing or malformed, so an entry is
 * taken whole or not at all. readInt and readFloat fetch their value through readText, because
 * numbers come as texts such as "120".
 */
#include "game/city/MainCityUI2Animation.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

MainCityUI2Animation* MainCityUI2Animation::create(const rapidjson::Value& value)
{
    auto* animation = new MainCityUI2Animation();
    if (!animation->init(value)) {
        delete animation;
        return nullptr;
    }
    animation->autorelease();
    return animation;
}

MainCityUI2Animation::MainCityUI2Animation()
{
    VZLeakUtils::share()->addClass("MainCityUI2Animation");
}

MainCityUI2Animation::~MainCityUI2Animation()
{
    VZLeakUtils::share()->removeClass("MainCityUI2Animation");
}

bool MainCityUI2Animation::init(const rapidjson::Value& value)
{
    // The readers write straight into the fields, so a failure halfway leaves the record partly
    // filled; create then deletes it.
    return readText(value, "json", m_exportJson) && readText(value, "plist", m_plist) &&
        readText(value, "png", m_png) && readText(value, "name", m_name) && readInt(value, "x", m_x) &&
        readInt(value, "y", m_y) && readInt(value, "z_order", m_zOrder);
}

bool MainCityUI2Animation::readText(const rapidjson::Value& value, const char* key, std::string& out)
{
    if (!value.IsObject() || !value.HasMember(key) || !value[key].IsString()) {
        Log::sharedLog()->logInfo(3, "MainCityUI2Animation: entry without the text \"%s\"", key);
        return false;
    }
    out = value[key].GetString();
    return true;
}

bool MainCityUI2Animation::readInt(const rapidjson::Value& value, const char* key, int& out)
{
    std::string text;
    if (!readText(value, key, text)) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text.c_str(), &end, 10);
    // strtol on "" also stops at the terminator and gives 0, hence the separate check for an empty
    // text. "12px" stops at the p and fails. The bounds keep the cast to int exact.
    if (text.empty() || *end != '\0' || errno != 0 || number < -1000000 || number > 1000000) {
        Log::sharedLog()->logInfo(3, "MainCityUI2Animation: \"%s\" is no whole number: %s", key, text.c_str());
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

bool MainCityUI2Animation::readFloat(const rapidjson::Value& value, const char* key, float& out)
{
    std::string text;
    if (!readText(value, key, text)) {
        return false;
    }
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    // "1e99" overflows to infinity, and strtof also accepts "inf" and "nan"; isfinite turns all
    // three away.
    if (text.empty() || *end != '\0' || !std::isfinite(number)) {
        Log::sharedLog()->logInfo(3, "MainCityUI2Animation: \"%s\" is no number: %s", key, text.c_str());
        return false;
    }
    out = number;
    return true;
}
