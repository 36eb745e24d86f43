#pragma once

// What the data records need of the running battle, which lives in a subsystem above them: the
// battle layer registers itself here while it exists.
class BattleAttrPercent {
public:
    virtual ~BattleAttrPercent() = default;

    // The battle layer has its battle manager.
    virtual bool hasMissionManager() const = 0;
    // The battle manager has the running mission's data.
    virtual bool hasMissionData() const = 0;
    // The running mission's end-mode percentage of attribute type 0 attack, 1 defence, 2 life.
    virtual int getEndModeAttrPer(int type) const = 0;

    // The running battle, or none outside a battle.
    static BattleAttrPercent* current();
    static void setCurrent(BattleAttrPercent* battle);

    // The percentage of any attribute type of the running mission: 100 for other types.
    static int percentOf(int type);
};
