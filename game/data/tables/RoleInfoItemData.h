#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One hero of the catalogue "roleinfo".
class RoleInfoItemData : public engine::Ref {
public:
    static RoleInfoItemData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(std::string, Image)
    QV_PROPERTY(std::string, Icon)
    QV_PROPERTY(std::string, Des)
    QV_PROPERTY(int, Star)
    QV_PROPERTY(int, PriceType)
    QV_PROPERTY(int, Price)
    QV_PROPERTY(int, IsSale)
    QV_PROPERTY(int, SaleSellNumber)
    QV_PROPERTY(int, IsFree)
    QV_PROPERTY(int, IsConvert)
    QV_PROPERTY(int, ConvertNum)
    QV_PROPERTY(int, IsGift)
    QV_PROPERTY(std::string, Owned)
    QV_PROPERTY(std::string, SoulStone)

public:
    // Reads a roleinfo row: the cursor stands on its key cell and ends on the next row. The row
    // has SaleSellNumber before IsSale.
    void initWith(char** cells, int& column);

    RoleInfoItemData();
    ~RoleInfoItemData() override;
};
