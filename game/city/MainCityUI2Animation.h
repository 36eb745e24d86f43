#pragma once

#include "engine/base/Ref.h"

#include <rapidjson/document.h>

#include <string>

// One armature of the city's background ("data/main_city_ani.txt"): where it stands in the
// city's inner container and what it plays. Every value of an entry is a JSON text.
class MainCityUI2Animation : public engine::Ref {
public:
    // Nothing when a key is missing or a number does not read.
    static MainCityUI2Animation* create(const rapidjson::Value& value);

    MainCityUI2Animation();
    ~MainCityUI2Animation() override;

    virtual bool init(const rapidjson::Value& value);
    virtual std::string getExportJson() const { return m_exportJson; }
    virtual std::string getPlist() const { return m_plist; }
    virtual std::string getPng() const { return m_png; }
    virtual std::string getName() const { return m_name; }
    virtual int getX() const { return m_x; }
    virtual int getY() const { return m_y; }
    virtual int getZOrder() const { return m_zOrder; }

protected:
    // The text member key; false when it is missing or no text.
    static bool readText(const rapidjson::Value& value, const char* key, std::string& out);
    static bool readInt(const rapidjson::Value& value, const char* key, int& out);
    static bool readFloat(const rapidjson::Value& value, const char* key, float& out);

private:
    std::string m_exportJson;
    std::string m_plist;
    std::string m_png;
    std::string m_name;
    int m_x = 0;
    int m_y = 0;
    int m_zOrder = 0;
};
