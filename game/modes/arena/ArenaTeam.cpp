/*
 * Clears and searches the slots of a team, where an empty heroId marks a slot without a hero.
 */
#include "game/modes/arena/ArenaTeam.h"

void ArenaTeam::resetSlots()
{
    for (ArenaTeamSlot& each : slots) {
        each = ArenaTeamSlot();
        each.hp = 1;
        each.atk = 1;
        each.df = 1;
        each.crit = 1;
    }
}

ArenaTeamSlot* ArenaTeam::slot(int number)
{
    // The range test comes before the cast, so number 0 yields null instead of wrapping to a huge
    // index.
    return number >= 1 && number <= 3 ? &slots[static_cast<size_t>(number - 1)] : nullptr;
}

std::string ArenaTeam::heroIdByOrder(int order) const
{
    for (const ArenaTeamSlot& each : slots) {
        if (!each.heroId.empty() && each.order == order) {
            return each.heroId;
        }
    }
    return "";
}

bool ArenaTeam::hasHero() const
{
    for (const ArenaTeamSlot& each : slots) {
        if (!each.heroId.empty()) {
            return true;
        }
    }
    return false;
}
