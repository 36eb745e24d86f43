#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One row of the "language" table: a Chinese source key and its texts in every language.
class VZLanguageItem : public engine::Ref {
public:
    static VZLanguageItem* create();
    virtual bool init();

    QV_PROPERTY(std::string, Key)
    QV_PROPERTY(std::string, CN)
    QV_PROPERTY(std::string, ZhHant)
    QV_PROPERTY(std::string, EN)
    QV_PROPERTY(std::string, French)
    QV_PROPERTY(std::string, Italian)
    QV_PROPERTY(std::string, German)
    QV_PROPERTY(std::string, Spanish)
    QV_PROPERTY(std::string, Russian)
    QV_PROPERTY(std::string, Korean)
    QV_PROPERTY(std::string, Japanese)
    QV_PROPERTY(std::string, Hungarian)
    QV_PROPERTY(std::string, Portuguese)
    QV_PROPERTY(std::string, Arabic)
    QV_PROPERTY(std::string, Thai)
    QV_PROPERTY(std::string, Viet)
    QV_PROPERTY(std::string, Turkish)
    QV_PROPERTY(std::string, Norsk)
    QV_PROPERTY(std::string, Finnish)
    QV_PROPERTY(std::string, Indonesian)
    QV_PROPERTY(std::string, Pilipinas)

public:
    // Skips the row's first column and reads the 21 texts in table order (Finnish, Indonesian,
    // Norsk); the cursor ends on the next row.
    void initWith(char** cells, int& column);
    // The text for a device language number (English for any number without a column).
    std::string textFor(int language) const;

    VZLanguageItem();
    ~VZLanguageItem() override;
};
