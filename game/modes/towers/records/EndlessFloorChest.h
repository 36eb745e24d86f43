#pragma once

#include "engine/base/Ref.h"
#include "game/common/EndlessChestLocalData.h"

#include <string>
#include <vector>

// The chests that won missions of one floor drop, per mission type, from the mode's floor-chest
// file: a ";"-list of up to three used entries, each "type,min,max" or "min,max" (the type is then
// the entry's position, 1 to 3).
class EndlessFloorChest : public engine::Ref {
public:
    // The lists of floor `floor` (counted from 1); none when the file, its "floor" member or the
    // floor's description is missing.
    static EndlessFloorChest* create(int floor, int mode);
    virtual bool init(int floor, int mode);

    // Type 0 reads the Normal list, 1 the Elite list, every other type the Boss list; each entry's
    // count is drawn between its minimum and maximum.
    std::vector<EndlessChestLocalData> getFloorChest(int type) const;

    EndlessFloorChest();
    ~EndlessFloorChest() override;

private:
    std::string m_normal;
    std::string m_elite;
    std::string m_boss;
};
