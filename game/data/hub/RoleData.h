#pragma once

#include "game/common/DataProperty.h"

#include <string>

// A hero's saved row of the save table `role`. Setters change memory only; a caller that
// changes a saved value also writes it with updateData.
class RoleData : public engine::Ref {
public:
    static RoleData* create();
    virtual bool init();

    QV_PROPERTY_READONLY(std::string, RoleID)
    QV_PROPERTY(int, LV)
    QV_PROPERTY(int, Exp)
    QV_PROPERTY_READONLY(int, Soul)
    QV_PROPERTY(bool, ISOwen)
    QV_PROPERTY(int, Star)
    QV_PROPERTY(int, SkillQ)
    QV_PROPERTY(int, SkillW)
    QV_PROPERTY(int, SkillE)
    QV_PROPERTY(int, SkillR)
    QV_PROPERTY(bool, EndModeUse)

public:
    // Sets the id and reads the hero's row; an empty column keeps its default.
    void initWihtID(const std::string& id);
    std::string getSqlResult(const std::string& column, const std::string& condition);
    // False when the save refused the write (logged by DBUtil).
    bool updateData(const std::string& column, const std::string& value,
                    const std::string& condition);
    void dump(const std::string& prefix);

    // The condition naming this hero's row.
    std::string rowCondition() const;

    RoleData();
    ~RoleData() override;
};
