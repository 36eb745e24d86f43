#pragma once

#include "engine/base/Dictionary.h"

#include <rapidjson/document.h>

#include <string>

// Readers of the JSON data files among the resources (stored scrambled, read through
// readRapidData). The general configuration files "data/game_info.txt" and "data/hero_info.txt"
// keep their texts under the platform section and, inside it, the edition section.

// The platform section name: "android".
std::string OSType2();
// The edition section name: "free".
std::string AppType2();

// out := root[section][key]; false (out unchanged) when the file, the section or the key is
// missing or the file does not parse.
bool readJson(const std::string& file, const std::string& section, const std::string& key,
              std::string& out);
// root["android"]["free"][key]; empty on any failure.
std::string readJson(const std::string& file, const std::string& key);
// Copies every text member of root[section] into the dictionary as string objects.
bool readJsonDict(const std::string& file, const std::string& section,
                  engine::Dictionary* dictionary);
// value["android"]["free"][key], else the default.
std::string readJsonPlatformAppTypeByKey(const rapidjson::Value& value, const std::string& key,
                                         const std::string& defaultValue,
                                         const std::string& logName);
// value["android"]["free"] as a text, else the default.
std::string readJsonPlatformAppType(const rapidjson::Value& value, const std::string& defaultValue,
                                    const std::string& logName);

std::string readHeroJson(const std::string& key);
std::string readGameJson(const std::string& key);
// The integer value of readGameJson(key), or the default when that text is empty.
int readGameJsonInt(const std::string& key, int defaultValue);
