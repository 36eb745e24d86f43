#pragma once

#include "engine/base/Array.h"
#include "game/common/DataProperty.h"

#include <string>
#include <vector>

class VZDropItemData;

// Position of a drop record in its mission's drop list (copper and experience come from 0).
typedef int DROP_ITEM_TYPE;

// What a killed monster leaves: experience, copper and items that one roll turns into ids.
class VZDropData : public engine::Ref {
public:
    static VZDropData* create();
    virtual bool init();

    QV_PROPERTY(DROP_ITEM_TYPE, ItemType)
    QV_PROPERTY_READONLY(std::string, ID)
    QV_PROPERTY_READONLY(int, Exp)
    QV_PROPERTY_READONLY(int, CopperMax)
    QV_PROPERTY_READONLY(int, CopperMin)
    QV_PROPERTY_READONLY(int, DropType)
    QV_PROPERTY_READONLY(std::string, Items)
    QV_PROPERTY_READONLY(int, ProbBase)
    QV_PROPERTY_READONLY(int, TotalProb)
    QV_PROPERTY_READONLY(engine::Array*, ArrayDropItems)
    QV_PROPERTY_READONLY(int, MonsterLevel)
    QV_PROPERTY_READONLY(int, CopperNum)

public:
    // A "drop_group" row; with heroCopy the first item becomes the fought hero's soul item.
    void initWithID(const std::string& groupId, bool heroCopy);
    // An "Endless_group" row (end-mode waves).
    void initWithEndModeID(const std::string& groupId);
    // The monster level and score of a tower mode's group table; false without a row.
    bool initWithEndless(const std::string& name, int kind, int mode);
    // Takes the first "id;probability" entry off the text.
    VZDropItemData* initItems(std::string& text);
    // The coins of a roll from 0 to 9: CopperMax spread from -5 % to +4 %.
    int coinsOfRoll(int roll) const;
    static const int kTopCoinRoll = 9;
    // One roll of the items; reseeds the process-wide generator after every draw.
    std::vector<int> randomItems();

    VZDropData();
    ~VZDropData() override;

private:
    bool readRow(const std::string& table, const std::string& groupId, bool endMode);
    void readItems(std::string items);
    int drawRoll();
};
