#pragma once

#include "game/common/DataProperty.h"

#include <string>
#include <vector>

// One row of "Base_value": what each star of the hero ID adds to the first three attributes of
// the hero's attribute group and to the damage and growth of its four skills.
class UpStarRoleData : public engine::Ref {
public:
    static UpStarRoleData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(int, QDamage)
    QV_PROPERTY(int, WDamage)
    QV_PROPERTY(int, EDamage)
    QV_PROPERTY(int, RDamage)
    QV_PROPERTY(int, QGrow)
    QV_PROPERTY(int, WGrow)
    QV_PROPERTY(int, EGrow)
    QV_PROPERTY(int, RGrow)

public:
    // Per attribute position in the hero's group: added per star to the base and to the growth.
    std::vector<float> StarBase;
    std::vector<float> StarGrowth;

    // Reads a Base_value row from its first cell on; the cursor ends on the next row.
    void initWith(char** cells, int& column);

    UpStarRoleData();
    ~UpStarRoleData() override;
};
