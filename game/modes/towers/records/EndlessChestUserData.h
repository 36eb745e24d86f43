#pragma once

#include "game/common/EndlessChestLocalData.h"
#include "game/modes/towers/records/EndlessSaveTable.h"

#include <string>
#include <vector>

// The chest bag of one tower: a count per chest type in the mode's chest table ("type", "count"),
// a row for every type ever touched. A count that cannot be read changes nothing: the operation
// answers false with a log line, and no row is added.
class EndlessChestUserData {
public:
    explicit EndlessChestUserData(int mode);
    virtual ~EndlessChestUserData();

    // Creates the table when missing; true when it exists.
    virtual bool init();
    // The bag's limit; -1: none.
    virtual int getMaxCount();
    // Logs every row.
    virtual void dump();
    // Refreshes whether chests may drop; nothing in the endless tower.
    virtual void checkDropChest(const std::string& caller);
    // Whether chests may drop.
    virtual bool getDropChest() { return m_dropChest != 0; }

    int getMode() const { return m_mode; }
    // The type's count; a type without a row gets one at 0. Count 0 when it cannot be read.
    EndlessChestLocalData getChest(int type);
    // Adds the record's count to its type; with notify posts "EVENT_SEASON_CHEST_CHANGE".
    bool addChest(const EndlessChestLocalData& chest, bool notify);
    // Takes the record's count off its type; false when the type holds fewer.
    bool subChest(const EndlessChestLocalData& chest, bool notify);
    // Sets the count of every listed type to 0, all of them or none.
    bool sellChests(const std::vector<EndlessChestLocalData>& chests);
    // Every row, ordered by type; rows with count 0 included.
    std::vector<EndlessChestLocalData> getAllChest(bool descending);
    int getAllChestCount();
    bool hasNewChest();

protected:
    int m_dropChest = 1;

private:
    // The type's stored count, its row made at 0 when missing; false when it cannot be read.
    bool readCount(int type, int& count);
    bool writeCount(int type, int count, bool notify);

    int m_mode;
    EndlessSaveTable m_table;
};

// The chest bag of mode 5 or 6 (the per-mode rule of getTowerInstance); none for another mode.
EndlessChestUserData* getEndlessChestUserData(int mode);
