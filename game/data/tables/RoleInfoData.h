#pragma once

#include "engine/base/Array.h"
#include "game/data/tables/RoleInfoItemData.h"

#include <string>

// The hero catalogue, read anew from "roleinfo" by every create().
class RoleInfoData : public engine::Ref {
public:
    static RoleInfoData* create();
    virtual bool init();

    virtual engine::Array* getArrayItemsData() const { return m_ArrayItemsData; }
    virtual void setArrayItemsData(engine::Array* items)
    {
        engine::assignRetained(m_ArrayItemsData, items);
    }

    // The first entry whose ID equals the id exactly, or none.
    RoleInfoItemData* getRoleInfoItemData(const std::string& heroId) const;
    // Whether an id from outside is a digit id of a catalogue hero.
    static bool isCatalogueHero(const std::string& heroId);

    RoleInfoData();
    ~RoleInfoData() override;

private:
    engine::Array* m_ArrayItemsData;
};
