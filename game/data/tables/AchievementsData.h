/*
 * Declares the achievement list that create() fills in full; the retaining property keeps its
 * array alive along with this object.
 */
#pragma once

#include "engine/base/Array.h"
#include "game/common/DataProperty.h"
#include "game/data/tables/AchievementsItemData.h"

// The achievement catalogue, in table order.
class AchievementsData : public engine::Ref {
public:
    static AchievementsData* create();
    virtual bool init();

    QV_PROPERTY_RETAIN(engine::Array, ArrayAchievementsData)

public:
    AchievementsData();
    ~AchievementsData() override;
};
