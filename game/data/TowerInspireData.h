#pragma once

#include "engine/base/Ref.h"

// Temporary stand-in until the tower modes exist: the inspire record of a level, the row of
// "Endless_Boost" whose upgradeLv equals it; only its attack and defence percentage is read.
class TowerInspireData : public engine::Ref {
public:
    // None when the table has no row of that level.
    static TowerInspireData* create(int level);
    virtual bool init(int level);

    virtual int getInspireValue() const { return m_inspireValue; }

    TowerInspireData();
    ~TowerInspireData() override;

private:
    int m_inspireValue = 100;
};
