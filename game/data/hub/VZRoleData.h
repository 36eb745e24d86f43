#pragma once

#include "engine/base/Dictionary.h"

#include <string>

// One fighting role's animations by name, read from the role id's "Data.plist" file (parsed
// once per run through the animation cache).
class VZRoleData : public engine::Ref {
public:
    static VZRoleData* create();
    virtual bool init();
    virtual void initWithID(const std::string& roleId);

    const std::string& getRoleID() const { return m_roleId; }
    engine::Dictionary* getAnimations() const { return m_animations; }

    VZRoleData();
    ~VZRoleData() override;

private:
    std::string m_roleId;
    engine::Dictionary* m_animations = nullptr;
};
