#pragma once

#include "engine/base/Array.h"
#include "game/common/DataProperty.h"

#include <string>
#include <vector>

// One shop chest of "chest": the currency and prices of a draw, the weights of the equipment
// qualities 1, 2, 3, ... and the star of the equipment it gives.
class ChestData : public engine::Ref {
public:
    static ChestData* create();
    virtual bool init();
    // Every chest, in table order.
    static engine::Array* getChestDatas();

    QV_PROPERTY(int, ID)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(std::string, Icon)
    QV_PROPERTY(std::string, Des)
    QV_PROPERTY(int, VirtualType)
    QV_PROPERTY(int, OnePrice)
    QV_PROPERTY(int, TenPrice)
    QV_PROPERTY(std::vector<int>, Probability)
    QV_PROPERTY(int, Star)

public:
    // Skips the key cell and reads the row; the cursor ends on the next row.
    void initWith(char** cells, int& column);
    // Reads the chest row whose id equals `chestId`, when there is one.
    void initWith(int chestId);

    ChestData();
    ~ChestData() override;
};
