#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>

class RoleData;
class RoleInfoItemData;
class VZRoleAttribute;

// An owned hero at run time: its saved row joined with its catalogue entry, skills, fight
// attributes and five equipment pages; keeps its combat power up to date.
class PlayerData : public engine::Ref {
public:
    static PlayerData* create();

    virtual bool init();
    ~PlayerData() override;

    virtual RoleData* getRoleData();
    virtual void setRoleData(RoleData* value);
    virtual RoleInfoItemData* getRoleInfoData();
    virtual void setRoleInfoData(RoleInfoItemData* value);
    virtual engine::Array* getArrayEquipPage();
    virtual void setArrayEquipPage(engine::Array* value);
    virtual VZRoleAttribute* getRoleAttribute();
    virtual void setRoleAttribute(VZRoleAttribute* value);
    virtual engine::Dictionary* getDicSkills();
    virtual void setDicSkills(engine::Dictionary* value);
    virtual std::string getAttribute();
    virtual void setAttribute(const std::string& value);
    virtual int getCombat();
    virtual void setCombat(int value);

    void initWithRoleData(RoleData* role);
    void initEquipsData(engine::Ref* object);
    void onLvChange(engine::Ref* object);
    void onCalculateCombat(engine::Ref* object);
    // The saved level of the skill letter Q, W, E or R that begins the attack name; 1 for others.
    int skillLevel(const std::string& attackName);

    PlayerData();

private:

    RoleData* m_roleData = nullptr;
    RoleInfoItemData* m_roleInfoData = nullptr;
    engine::Array* m_arrayEquipPage = nullptr;
    VZRoleAttribute* m_roleAttribute = nullptr;
    engine::Dictionary* m_dicSkills = nullptr;
    std::string m_attribute;
    int m_combat = 0;
};
