/*
 * Looks up a movement by exact name; the first match wins, and no match gives null.
 */
#include "engine/armature/ArmatureData.h"

namespace engine {

const MovementData* AnimationData::movement(const std::string& movementName) const
{
    for (const MovementData& data : movements) {
        if (data.name == movementName) {
            return &data;
        }
    }
    return nullptr;
}

} // namespace engine
