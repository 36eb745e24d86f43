#pragma once

#include <rapidjson/document.h>

#include <string>

// A look of a rewarded-video button: a row of "ad_ui" in "data/ad.txt".
struct ADUi {
    std::string resImage; // "normal;pressed" background images
    std::string resTxt;   // caption key of the localised texts; empty: no caption
    std::string resAni;   // "armature file;armature name" played on the button; empty: none
    std::string id;

    bool initData(const rapidjson::Value& object);
};

// The first look with this id; false when there is none or the file cannot be read.
bool getADUi(const std::string& id, ADUi& out);
