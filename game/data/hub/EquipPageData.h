#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

// One equipment page of a hero: its worn rows of one equipment star, keyed by slot.
class EquipPageData : public engine::Ref {
public:
    static EquipPageData* create();

    virtual bool init();
    ~EquipPageData() override;

    virtual engine::Dictionary* getDicEquips();
    virtual void setDicEquips(engine::Dictionary* value);

    EquipPageData();

private:
    engine::Dictionary* m_dicEquips = nullptr;
};
