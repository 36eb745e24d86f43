#pragma once

#include "engine/base/Dictionary.h"

// The monsters one mission uses, by monster id, filled by its monster groups.
class VZMissionCache : public engine::Ref {
public:
    static VZMissionCache* create();
    virtual bool init();

    virtual engine::Dictionary* getDicMonsterDataCache() const { return m_monsters; }

    VZMissionCache();
    ~VZMissionCache() override;

private:
    engine::Dictionary* m_monsters = nullptr;
};
