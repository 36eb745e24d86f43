#pragma once

#include "game/modes/towers/records/EndlessDefines.h"

// The per-mode rule of the tower stores: one instance per mode, made on first use (the endless
// class with mode 5, its season class for mode 6), initialised once through its virtual init,
// never destroyed; none for any other mode. The result of init is not checked: a store whose
// table could not be read stays in place and holds no data. The slot is filled before init runs,
// so an init that asks for its own mode gets the same instance.
template <typename Endless, typename Season>
Endless* getTowerInstance(int mode)
{
    static Endless* slots[2] = {nullptr, nullptr};
    if (mode != kEndlessMode && mode != kSeasonMode) {
        return nullptr;
    }
    Endless*& slot = slots[mode - kEndlessMode];
    if (!slot) {
        slot = mode == kEndlessMode ? new Endless(kEndlessMode) : new Season();
        slot->init();
    }
    return slot;
}
