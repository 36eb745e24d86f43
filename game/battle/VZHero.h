#pragma once

#include "game/battle/VZRole.h"

class VZAttackCommob;

// The role of every hero in a battle. While its AI is stopped it is driven by the battle HUD's
// action codes: held left, right and attack buttons, and at most one buffered attack or skill,
// retried for 0.2 s when the role refuses it at first.
class VZHero : public VZRole {
public:
    // The action codes the HUD sends (also over the co-op link).
    enum ActionCode {
        kRightPressed = 1,
        kRightReleased = 2,
        kLeftPressed = 3,
        kLeftReleased = 4,
        kAttackPressed = 5,
        kAttackReleased = 6,
        kJump = 7,
        kSkillQ = 100,
        kSkillR = 103,
        kBufferedAttack = 104,
    };

    static VZHero* create();

    VZHero();
    ~VZHero() override;

    virtual bool getisLeftDown() const { return m_isLeftDown; }
    virtual void setisLeftDown(bool down) { m_isLeftDown = down; }
    virtual bool getisRightDown() const { return m_isRightDown; }
    virtual void setisRightDown(bool down) { m_isRightDown = down; }
    virtual bool getisAttackDown() const { return m_isAttackDown; }
    virtual void setisAttackDown(bool down) { m_isAttackDown = down; }
    virtual VZAttackCommob* getAttackCommob() const { return m_attackCommob; }
    virtual void setAttackCommob(VZAttackCommob* command);

    void tick(float dt) override;
    void playerAction(float dt);
    void playerActionMove();
    void clearAttackCommob();

    // What one action code does to a role; nothing unless it is a hero.
    static void runActionCode(VZRole* role, int code);

private:
    void handleCode(int code);
    void buffer(int code);

    bool m_isLeftDown = false;
    bool m_isRightDown = false;
    bool m_isAttackDown = false;
    VZAttackCommob* m_attackCommob = nullptr;
};
