#pragma once

#include "engine/base/Dictionary.h"
#include "game/common/DataProperty.h"

#include <string>
#include <vector>

class VZAttrItemData;

// An attribute growth group (table "attr_group"): per attribute type a base and a growth per
// level, turned into values by level and star level. The items are keyed by attribute type.
class VZAttrGroupData : public engine::Ref {
public:
    static VZAttrGroupData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ID)

public:
    // Stores the id and reads the group's row; an empty id reads nothing.
    void initWith(const std::string& id);
    // value = trunc((base + S x star base + (L - 1) x (growth + S x star growth)) x m), S the
    // saved star of the hero whose id is the group id.
    void updateWithLV(int level, float multiplier);
    // The same with a given star level in place of the saved one.
    void updateWithLVAndStar(int level, int stars, float multiplier);
    // value = trunc(base + (L - 1) x growth), scaled by the end-mode percentages of the running
    // mission for mission type 3.
    void updateHeroWithLV(int level, int missionType);
    // value = trunc(base + L x growth) (monsters levelled by a tower drop).
    void updateEndModeWithLV(int level);
    // The values one saved hero would have with `starDelta` stars more (a new dictionary).
    engine::Dictionary* getAttrByStarLV(int starDelta) const;

    const std::vector<int>& getTypes() const { return m_types; }
    engine::Dictionary* getItems() const { return m_items; }

    VZAttrGroupData();
    ~VZAttrGroupData() override;

private:
    VZAttrItemData* itemAt(size_t index);

    std::vector<int> m_types;
    std::vector<float> m_bases;
    std::vector<float> m_growths;
    engine::Dictionary* m_items;
};
