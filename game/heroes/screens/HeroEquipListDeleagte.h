#pragma once

// What the equipment list tells the page it serves, and asks of it.
class HeroEquipListDeleagte {
public:
    virtual ~HeroEquipListDeleagte() = default;

    // An item was put into the slot; the page redraws itself.
    virtual bool onEquip(int slot) = 0;
    // The item of the slot was taken off; the page redraws itself.
    virtual bool unEquip(int slot) = 0;
    // The first slot 0 to 5 without an item, -1 when all six are taken.
    virtual int getgetEmptyEquipIndex() = 0;
};
