/*
 * Turns a language tag or locale name into one of the game's language numbers. current() asks the
 * Java host first and falls back to the process environment when that gives an empty text.
 * fromTag() splits the text into lower-case parts, looks up the first one, and uses the remaining
 * parts only to choose between the two Chinese scripts.
 */
#include "engine/platform/DeviceLanguage.h"

#include "engine/platform/JniHelper.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

namespace engine {

namespace {

const char* const kGlueClass = "com/hollimar/engine/GameRenderer";

// "zh_TW.UTF-8" is cut at the dot and gives "zh", "tw". Even an empty tag gives one empty part, so
// parts[0] and parts.begin() + 1 are valid for callers.
std::vector<std::string> subtags(const std::string& tag)
{
    std::string lower = tag.substr(0, tag.find_first_of(".@"));
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= lower.size()) {
        const size_t end = std::min(lower.find_first_of("-_", start), lower.size());
        parts.push_back(lower.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

LanguageType chinese(const std::vector<std::string>& parts)
{
    const auto has = [&parts](const char* subtag) {
        return std::find(parts.begin() + 1, parts.end(), subtag) != parts.end();
    };
    // A script part outranks the region: "zh-Hans-HK" is Simplified although "hk" alone would mean
    // Traditional.
    if (has("hant")) {
        return kLanguageTraditionalChinese;
    }
    if (has("hans")) {
        return kLanguageChinese;
    }
    return has("tw") || has("hk") || has("mo") ? kLanguageTraditionalChinese : kLanguageChinese;
}

std::string hostLanguageTag()
{
    JniMethodInfo info;
    if (!JniHelper::getJavaVM()
        || !JniHelper::getStaticMethodInfo(info, kGlueClass, "getLanguageTag", "()Ljava/lang/String;")) {
        return "";
    }
    jstring answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    // A pending exception must be cleared before jstring2string makes further JNI calls. The
    // answer is then null and the tag empty, which leads to the process locale.
    JniHelper::clearException(info.env);
    const std::string tag = JniHelper::jstring2string(answer);
    info.env->DeleteLocalRef(answer);
    info.env->DeleteLocalRef(info.classID);
    return tag;
}

std::string processLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset, and the next name is tried.
        if (value && *value) {
            return value;
        }
    }
    return "";
}

} // namespace

LanguageType DeviceLanguage::current()
{
    const std::string tag = hostLanguageTag();
    return fromTag(tag.empty() ? processLocale() : tag);
}

LanguageType DeviceLanguage::fromTag(const std::string& tag)
{
    static const std::map<std::string, LanguageType> languages = {
        {"zh", kLanguageChinese}, {"fr", kLanguageFrench}, {"it", kLanguageItalian},
        {"de", kLanguageGerman}, {"es", kLanguageSpanish}, {"ru", kLanguageRussian},
        {"ko", kLanguageKorean}, {"ja", kLanguageJapanese}, {"hu", kLanguageHungarian},
        {"pt", kLanguagePortuguese}, {"ar", kLanguageArabic}, {"th", kLanguageThai},
        {"vi", kLanguageVietnamese}, {"tr", kLanguageTurkish}, {"no", kLanguageNorwegian},
        {"nb", kLanguageNorwegian}, {"nn", kLanguageNorwegian}, {"fi", kLanguageFinnish},
        {"id", kLanguageIndonesian}, {"in", kLanguageIndonesian}, {"hi", kLanguageHindi},
    };
    const std::vector<std::string> parts = subtags(tag);
    const auto it = languages.find(parts[0]);
    // Names outside the table, such as "C" from a plain locale, end here.
    if (it == languages.end()) {
        return kLanguageEnglish;
    }
    return it->second == kLanguageChinese ? chinese(parts) : it->second;
}

} // namespace engine
