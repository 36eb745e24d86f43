#pragma once

#include "game/common/DataProperty.h"

class VZRole;

// Temporary until the battle AI is built: the controller of one role, with the running flag that
// passes control between the player and the AI; it takes no decision yet.
class VZAIController : public engine::Ref {
public:
    static VZAIController* create();

    VZAIController();
    ~VZAIController() override;
    bool init();

    QV_PROPERTY(bool, ISRunAI)
    QV_PROPERTY(VZRole*, Role)
    QV_PROPERTY(int, CurrentSkill)
    QV_PROPERTY(int, AIType)

public:
    void initWithID(int aiId);
    void tick(float dt);
    void startAI();
    void stopAI();
    // A hurt reaction started, a reaction or walk ended, a skill step ended.
    void beAttack();
    void beAttackEnd();
    void patrolEnd();
    void skillEnd();
    void delayJudageAI();

    int getAIID() const { return m_aiId; }

private:
    int m_aiId = 0;
};
