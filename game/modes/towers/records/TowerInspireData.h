#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One level of the endless tower's inspire, the paid boost of a run: the row of "Endless_Boost"
// whose upgradeLv equals the level. Its value is the heroes' starting life percent and the attack
// and defence percent of the run's battles; the level is bought with ConsumItemCount of
// ConsumItemID.
class TowerInspireData : public engine::Ref {
public:
    // None when the table has no row of that level.
    static TowerInspireData* create(int level);
    virtual bool init(int level);

    QV_PROPERTY(int, Lv)
    QV_PROPERTY(int, InspireValue)
    QV_PROPERTY(std::string, PercentString)
    QV_PROPERTY(int, ConsumItemID)
    QV_PROPERTY(int, ConsumItemCount)

public:
    TowerInspireData();
    ~TowerInspireData() override;
};
