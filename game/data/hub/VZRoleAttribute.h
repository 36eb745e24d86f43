#pragma once

#include "engine/base/Dictionary.h"

#include <functional>
#include <string>

class BackPackItemData;
class EquipBaseData;
class VZAttrGroupData;
class VZHit;

// Fight attributes of one role (0 attack, 1 defence, 2 life, 3 crit) built from its attribute
// group, its level and the equipment the hero wears. The battle roles and the hero screens use
// the same object, so both show the same numbers.
class VZRoleAttribute {
public:
    VZRoleAttribute();
    virtual ~VZRoleAttribute();

    // Shows the number of a hit; nothing here, the battle role draws it.
    virtual void hurtValueAction(long amount, bool crit, bool damage);
    virtual int getAttrAttack();
    virtual void setAttrAttack(int value);
    virtual int getAttrDefense();
    virtual void setAttrDefense(int value);
    virtual int getAttrLife();
    virtual void setAttrLife(int value);
    virtual int getAttrCrit();
    virtual void setAttrCrit(int value);
    virtual void setLife(long value);
    virtual int getLV();
    virtual void setLV(int value);
    virtual float getMissionModulus();
    virtual void setMissionModulus(float value);
    virtual VZAttrGroupData* getAttrGroupData();
    virtual engine::Dictionary* getDicBuffs();
    virtual engine::Dictionary* getDicEqiups();
    virtual bool getISCrit();
    // The side the role fights on (0 the player's); the battle role answers.
    virtual int getRoleType() const;
    // The id whose owned hero gives the skill level of this role's hits; the battle role answers
    // with its monster record's id.
    virtual std::string getSkillRoleId() const;

    void initWith(const std::string& id, const std::string& attributeText, int level);
    // A hero's values for the mission type (mode): 3 end mode, 5 endless tower, 6 season tower,
    // any other the plain build.
    void initHero(const std::string& id, const std::string& attributeText, int level, int mode);
    // A monster of an end-mode or tower wave: the group levelled by the wave's monster level.
    void initMonster(const std::string& id, const std::string& attributeText, int level);
    // Gathers the bonuses of every item this role (a hero) wears.
    void initEquipsAttr();

    // Group value plus equipment bonus (no bonus in the endless tower, mode 5).
    int getAttrValueByType(int type);
    int getRoleAttrValueByType(int type);
    int getEquipAttrValueByType(int type);
    int getFightAttrValueByType(int type);

    long getLife();
    // One hit by `attacker` on this role: a heal for an attack of type 1, else damage with defence,
    // a spread of 95 to 104 %, critical hits and the early tutorial's protection.
    void beHitedValue(VZRoleAttribute* attacker, VZHit* hit);
    // An arena enemy's values from the enemy team (a life below 1 becomes 1000).
    void initArenaEnemyWith(const std::string& key);
    // The skill level of the attacker's hit: its owned hero's level of the skill letter, else 1.
    static int skillLevelOf(const VZRoleAttribute* attacker, const VZHit* hit);
    // A level gained in battle: the group is levelled again and a living role is fully healed.
    void onLvChange();
    void updateBuffStatus(float dt);

protected:
    void initEndModeHeroWith(const std::string& id, const std::string& attributeText, int level);
    void initEndTowerHeroWith(const std::string& id, const std::string& attributeText, int level);
    void initEndSeasonHeroWith(const std::string& id, const std::string& attributeText, int level);
    // The end-mode levelling of every worn item for which `takes` holds, the attack, defence and
    // life bonuses scaled by `percent(type)` / 100 (whole part) when `percent` is given.
    void addEndModeEquips(bool (*takes)(int itemId), int (*percent)(int type));
    void eachWornEquip(const std::function<void(const BackPackItemData*, EquipBaseData*)>& visit);
    void addEquipTotals(EquipBaseData* base, int (*percent)(int type));
    void readGroup(const std::string& id, const std::string& attributeText, int level);
    void takeFightValues();
    void healBy(const VZRoleAttribute* attacker, const VZHit* hit, int level);
    void damageBy(const VZRoleAttribute* attacker, const VZHit* hit, int level);

    std::string m_id;
    int m_mode = 1;
    bool m_isCrit = false;

private:
    VZRoleAttribute(const VZRoleAttribute&) = delete;
    VZRoleAttribute& operator=(const VZRoleAttribute&) = delete;

    int m_attrAttack = 0;
    int m_attrDefense = 0;
    int m_attrLife = 0;
    int m_attrCrit = 0;
    int m_lv = 1;
    float m_missionModulus = 1.0f;
    VZAttrGroupData* m_attrGroupData = nullptr;
    engine::Dictionary* m_dicBuffs = nullptr;
    engine::Dictionary* m_dicEqiups = nullptr;
    long m_life = 0;
};
