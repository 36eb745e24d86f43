#pragma once

#include "engine/base/Array.h"
#include "game/data/RoleData.h"

#include <string>

// Temporary: the least of the player's save that the data hub's start and the static records
// need, until the save itself lands. It keeps everything in memory: the in-memory progress
// defaults and one hero row per catalogue hero.
class UserData : public engine::Ref {
public:
    // Constructs only: the hub stores the save before it runs init().
    static UserData* create();
    virtual bool init();

    virtual engine::Array* getArrayRoleData() const { return m_ArrayRoleData; }
    std::string getMissionByType(int type) const;
    std::string getChapter(int type) const;
    RoleData* getRoleDataByID(const std::string& id) const;

    UserData();
    ~UserData() override;

private:
    engine::Array* m_ArrayRoleData;
};
