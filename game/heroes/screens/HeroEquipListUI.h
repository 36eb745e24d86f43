/*
 * Hands the list to ScreenWrapper under its own name with centred placement and adds no behaviour
 * beyond that.
 */
#pragma once

#include "game/heroes/screens/HeroEquipList.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the equipment list for UI 305.
class HeroEquipListUI : public ScreenWrapper<HeroEquipList> {
public:
    static HeroEquipListUI* create() { return make<HeroEquipListUI>(); }

    explicit HeroEquipListUI(HeroEquipList* screen)
        : ScreenWrapper(screen, "HeroEquipListUI", UIPlacement::Centred)
    {
    }
};
