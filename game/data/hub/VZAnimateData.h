#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/data/battle/VZBaseData.h"

#include <string>

class VZAttackHurtData;

// One animation of a role: its frames in play order and its flags, linked to the attack record
// of the same role and animation name (owned by the attack cache).
class VZAnimateData : public VZBaseData {
public:
    static VZAnimateData* create();
    virtual bool init();

    void unloadData() override;
    virtual VZAttackHurtData* getAttackData() const { return m_attackData; }
    virtual void setAttackData(VZAttackHurtData* attack) { m_attackData = attack; }

    void initWith(engine::Dictionary* entry, const std::string& name, const std::string& roleId);

    engine::Array* getFrames() const { return m_frames; }
    engine::Dictionary* getEntry() const { return m_entry; }
    bool hasEffectUp() const { return m_effectUp; }
    bool hasEffectDown() const { return m_effectDown; }
    bool hasRoleFrames() const { return m_roleFrames; }
    // The flags "ip" and "id" (a hit reaction takes them from the role's own "beAttack").
    void setEffectFlags(bool effectUp, bool effectDown)
    {
        m_effectUp = effectUp;
        m_effectDown = effectDown;
    }
    const std::string& getAttackKey() const { return m_attackKey; }

    VZAnimateData();
    ~VZAnimateData() override;

private:
    void readFrames(engine::Array* frames, const std::string& name, const std::string& roleId);

    engine::Array* m_frames = nullptr;
    engine::Dictionary* m_entry = nullptr;
    VZAttackHurtData* m_attackData = nullptr;
    bool m_effectUp = true;
    bool m_effectDown = true;
    bool m_roleFrames = true;
    std::string m_attackKey;
};
