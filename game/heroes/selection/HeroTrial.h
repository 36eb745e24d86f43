#pragma once

class RoleData;
class RoleInfoItemData;

// Starts the trial battle of a hero the player does not own (mission "4001" with that hero alone):
// the hero's rows become the temporary trial hero, the trial flag is set and the root scene plays
// the mission. Refused, with a system remind, while a co-op link is up.
void startHeroTrial(RoleData* role, RoleInfoItemData* info);
