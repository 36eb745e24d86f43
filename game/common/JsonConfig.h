#pragma once

#include "engine/base/Dictionary.h"

#include <rapidjson/document.h>

#include <string>

// Readers of the JSON data files among the resources (stored scrambled, read through
// readRapidData). The general configuration files "data/game_info.txt" and "data/hero_info.txt"
// keep their texts under the platform section and, inside it, the edition section.

// Reads a data file through readRapidData and parses it; a parse error is logged
// ("GetParseError(file) message"). False when the file is missing, empty or does not parse.
bool readJsonDocument(const std::string& file, bool unscrambling, rapidjson::Document& document);

// The text member key of an object; the default when the value is no object or the member is
// missing or no text.
std::string jsonText(const rapidjson::Value& object, const char* key, const std::string& defaultValue = "");
// The integer member key of an object; the default when it is missing or no integer.
int jsonInt(const rapidjson::Value& object, const char* key, int defaultValue = 0);
// The array member key of an object; nothing when it is missing or no array.
const rapidjson::Value* jsonArray(const rapidjson::Value& object, const char* key);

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
// value["android"]["free"] as an array; nothing when it is missing or no array.
const rapidjson::Value* readJsonPlatformAppTypeArray(const rapidjson::Value& value);
// value["android"]["free"] as a text, else the default.
std::string readJsonPlatformAppType(const rapidjson::Value& value, const std::string& defaultValue,
                                    const std::string& logName);

std::string readHeroJson(const std::string& key);
std::string readGameJson(const std::string& key);
// The integer value of readGameJson(key), or the default when that text is empty.
int readGameJsonInt(const std::string& key, int defaultValue);
