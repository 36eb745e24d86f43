#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One screen-shake pattern (table "shake", read from its first column on). Move lists offsets
// "x,y" separated by "|".
class VZShakeData : public engine::Ref {
public:
    static VZShakeData* create();
    virtual bool init();

    QV_PROPERTY(std::string, MainKey)
    QV_PROPERTY(std::string, Type)
    QV_PROPERTY(std::string, Move)

public:
    void initWith(char** cells, int& column);

    VZShakeData();
    ~VZShakeData() override;
};
