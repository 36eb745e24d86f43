#pragma once

// The battle as the probes' drivers see it, shared by the probes that fight.
class VZMissionManager;

namespace jvmprobe {

// The state of the started battle, none while a battle loads or none runs.
VZMissionManager* runningBattle();

// Asked before each frame while a battle loads: until it runs, every frame begins with the same
// chance, so the battle starts alike however long its loading took. Whether it runs.
bool seededUntilRunning();

} // namespace jvmprobe
