#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "game/modes/towers/records/EndlessChestDataType.h"
#include "game/modes/towers/records/EndlessTowerChestItem.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

class EndlessChestDataItem;

// The chest catalogue of one tower, from its data file: the chest types ("chest") and the count
// ranges of their items ("chest_items"), loaded once.
class EndlessChestData : public engine::Ref {
public:
    explicit EndlessChestData(int mode);
    ~EndlessChestData() override;

    // True when the whole catalogue was read.
    virtual bool init();

    int getMode() const { return m_mode; }
    // A copy of the chest type; an empty type (boxType 0), logged, when there is none.
    EndlessChestDataType getDataType(int boxType) const;
    // The rewards of opening `times` chests of the type; an item without a count range is left
    // out in the endless tower and counts 1 in the season tower.
    std::vector<EndlessTowerChestItem> openChest(int boxType, int times) const;

private:
    bool readItems(const rapidjson::Value& items);
    void readTypes(const rapidjson::Value& types);
    const EndlessChestDataType* findType(int boxType) const;
    const EndlessChestDataItem* findItem(const std::string& itemId) const;

    std::vector<EndlessChestDataType> m_types;
    engine::Array* m_items = nullptr;
    int m_mode;
    std::string m_dataFile;
};

// The catalogue of mode 5 or 6 (the per-mode rule of getTowerInstance); none for another mode.
EndlessChestData* getEndlessChestData(int mode);
