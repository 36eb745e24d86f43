#pragma once

#include "engine/base/Dictionary.h"
#include "game/common/DataProperty.h"

#include <string>
#include <vector>

// One attack or skill of a role (table "attack"), with the one skill value formula that the
// battle, the combat power and the hero screens share.
class VZAttackHurtData : public engine::Ref {
public:
    static VZAttackHurtData* create();
    virtual bool init();

    QV_PROPERTY(std::string, RoleID)
    QV_PROPERTY(std::string, AttackName)
    QV_PROPERTY(std::string, Icon)
    QV_PROPERTY(std::string, Des)
    QV_PROPERTY(std::string, Effect)
    QV_PROPERTY(int, ValueType)
    QV_PROPERTY(int, SkillBase)
    QV_PROPERTY(int, SkillAdd)
    QV_PROPERTY(int, BasePrice)
    QV_PROPERTY(int, AddPrice)
    QV_PROPERTY(std::vector<float>, Percentage)
    QV_PROPERTY(int, AttackType)
    QV_PROPERTY(float, AttackDistance)
    QV_PROPERTY(std::vector<float>, SkillCDTimes)
    QV_PROPERTY(float, AttackDistanceMin)
    QV_PROPERTY(int, UnLockLv)
    QV_PROPERTY(float, BaseAttr)
    QV_PROPERTY(std::string, Name)
    QV_PROPERTY(std::string, UIName)

public:
    // Skips the key cell and reads the row; the cursor ends on the next row.
    void initWith(char** cells, int& column);
    // Reads the attack of that name of the role, when there is one.
    void initWith(const std::string& roleId, const std::string& attackName);
    // Every attack of the role by attack name (a new dictionary).
    static engine::Dictionary* getRoleSkillsData(const std::string& roleId);

    // A normal attack ("A..."): base x multiplier. A skill: (star damage + (level - 1) x (skill
    // add + star growth) + skill base + trunc(base x BaseAttr)) x multiplier, the star terms
    // taken from the role's up-star row and its saved star.
    float getValueBySkillLV(int base, int skillLevel, float multiplier) const;
    // The same with one star more.
    float getNextStarValueBySkillLV(int base, int skillLevel, float multiplier) const;

    VZAttackHurtData();
    ~VZAttackHurtData() override;

private:
    float skillValue(int base, int skillLevel, float multiplier, int extraStars) const;
};
