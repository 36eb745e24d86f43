#pragma once

#include "engine/base/Ref.h"

// Temporary stand-in until the tower modes exist: of a tower mode's saved floor store only the
// inspire level of the current run, kept in memory (0 until set).
class EndlessFloorUserData : public engine::Ref {
public:
    explicit EndlessFloorUserData(int mode);
    ~EndlessFloorUserData() override;

    virtual int getInspireLevel() const { return m_inspireLevel; }
    virtual void setInspireLevel(int level) { m_inspireLevel = level; }
    int getMode() const { return m_mode; }

private:
    int m_mode;
    int m_inspireLevel = 0;
};

// The store of mode 5 or 6, created on first use and never destroyed; none for other modes.
EndlessFloorUserData* getEndlessFloorUserData(int mode);
