#pragma once

#include "game/data/hub/UserData.h"

#include <string>
#include <vector>

class BackPackItemData;
class RoleData;

namespace engine {
class Dictionary;
}

// What the save holds in memory of the changes a transaction can make: the currencies, the
// player row, the backpack rows and which heroes are owned. When the transaction is rolled back,
// restore() puts memory back as it was, so that memory keeps what the disk keeps.
class SaveMemory {
public:
    explicit SaveMemory(UserData* save);
    ~SaveMemory();
    SaveMemory(const SaveMemory&) = delete;
    SaveMemory& operator=(const SaveMemory&) = delete;

    void restore();

private:
    // One backpack row's values, to be written back into the same row object.
    struct RowValues {
        BackPackItemData* row;
        int itemId;
        int count;
        int level;
        std::string heroId;
        int equipIndex;
    };

    void restoreBackpack();
    void restoreHeroes();

    UserData* m_save;
    HeldCurrencies m_currencies;
    engine::Dictionary* m_rows = nullptr;
    std::vector<RowValues> m_values;
    std::vector<RoleData*> m_owned;
};
