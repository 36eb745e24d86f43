#pragma once

#include "engine/base/Dictionary.h"
#include "game/common/DataProperty.h"

#include <string>

// One row of "equipbase" or "seasonEquipbase": the base values and per-level increases of an
// equipment id by attribute index (0 attack, 1 defence, 2 life, 3 crit stored x 10000), and the
// totals for a level.
class EquipBaseData : public engine::Ref {
public:
    static EquipBaseData* create();
    virtual bool init();

    QV_PROPERTY(int, MainKey)
    QV_PROPERTY(int, ID)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(int, Star)
    QV_PROPERTY(int, EquipMaxLv)
    QV_PROPERTY(std::string, Value)
    QV_PROPERTY(std::string, ValueAdd)
    QV_PROPERTY(float, PriceModulus)
    QV_PROPERTY(int, BasePrice)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicEquipValues)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicEquipValuesAdd)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicEquipValuesTotal)

public:
    // Reads a row from its first cell (MainKey) on, then fills the base and increase values.
    void initWith(char** cells, int& column);
    // DicEquipValuesTotal for level `level`.
    void updateAttr(int level);
    // The same, scaled by the running battle's end-mode percentages; nothing outside a battle.
    void updateEndModeAttr(int level);
    // The total of one attribute index at a level, without touching DicEquipValuesTotal; 0 for
    // an index the row does not give.
    int valueAt(int type, int level) const;

    EquipBaseData();
    ~EquipBaseData() override;

private:
    int totalOf(intptr_t key, int base, int level) const;
};
