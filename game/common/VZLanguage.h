#pragma once

#include "engine/base/Dictionary.h"
#include "engine/scene/Layer.h"

#include <string>

// Localised texts by their Chinese source key, from the "language" table of the static-data
// database (DataHooks::gameInfoDB, the data hub's), loaded at first use. An unknown key is its own text; a "↓" in a text stays in it and
// marks where the showing screen breaks the line.
class VZLanguage : public engine::Layer {
public:
    static VZLanguage* share();
    bool init() override;

    virtual engine::Dictionary* getDicItems() const { return m_DicItems; }
    virtual void setDicItems(engine::Dictionary* items)
    {
        engine::assignRetained(m_DicItems, items);
    }

    // The key's text in the device language, or the key itself (logged at level 3 as
    // "VZLanguage::getString()   no row:<key>").
    std::string getString(const std::string& key);
    // Looks up `text`; the number beside it is not used.
    std::string getStringFrom(const std::string& number, const std::string& text);
    int getCurrentLanguage();
    bool isIndiaLanguage();
    std::string convertString(const std::string& text);
    std::string convertString2(const std::string& text);

    VZLanguage();
    ~VZLanguage() override;

private:
    engine::Dictionary* m_DicItems;
};
