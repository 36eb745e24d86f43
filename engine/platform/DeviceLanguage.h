#pragma once

#include <string>

namespace engine {

// The device language as the game numbers it; anything unknown counts as English.
enum LanguageType {
    kLanguageEnglish = 0,
    kLanguageChinese = 1,
    kLanguageFrench = 2,
    kLanguageItalian = 3,
    kLanguageGerman = 4,
    kLanguageSpanish = 5,
    kLanguageRussian = 6,
    kLanguageKorean = 7,
    kLanguageJapanese = 8,
    kLanguageHungarian = 9,
    kLanguagePortuguese = 10,
    kLanguageArabic = 11,
    kLanguageTraditionalChinese = 12,
    kLanguageThai = 13,
    kLanguageVietnamese = 14,
    kLanguageTurkish = 15,
    kLanguageNorwegian = 16,
    kLanguageFinnish = 17,
    kLanguageIndonesian = 18,
    kLanguageHindi = 19,
};

// Static-only.
class DeviceLanguage {
public:
    // The host's language tag when a Java VM is there, else the process locale (LC_ALL,
    // LC_MESSAGES, LANG).
    static LanguageType current();
    // A language tag or locale name: "zh-Hant-TW", "zh_TW.UTF-8", "pt-BR", "in".
    static LanguageType fromTag(const std::string& tag);

    DeviceLanguage() = delete;
};

} // namespace engine
