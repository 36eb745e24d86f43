#pragma once

#include "game/common/DataProperty.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

class VZRole;

// Steers one role while its AI runs: from the row of table "ai" of the role's AI id it picks an
// action by weight (2 roam, 3 back off or attack, 4 attack or skill, 5 heal when hurt), keeps a
// target (the nearest living role of the other side, or a friend to follow), walks the role into
// reach, turns it and fires, keeps combos going and thinks again after a random pause. It uses
// only the role's commands, so it plays by the status table like the player.
class VZAIController : public engine::Ref {
public:
    enum State {
        kStateIdle = 0,
        kStateStart = 1,
        kStateRoam = 2,
        kStateBackOff = 3,
        kStateAttack = 4,
        kStateHeal = 5,
        kStateAttackDone = 7,
        kStateFollow = 8,
    };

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

    void judageAI();
    bool isMove();
    bool isContinueAttack();
    void preAIStatus();
    VZRole* nearestRole();
    int getSkill();
    void skill();
    void attack();
    // The action drawn by weight from the AI row; 2 (roam) without one.
    int chooseAction();
    // A draw below n (n of 0 or less counts as 1); the generator is reseeded first.
    static int randomNum(int n);

    int getAIID() const { return m_aiId; }
    int getState() const { return m_state; }
    int getAction() const { return m_action; }
    VZRole* getTarget() const { return m_target; }
    const std::vector<int>& getActions() const { return m_actions; }
    float getActionReach() const { return m_actionReach; }
    float getActionMinReach() const { return m_actionMinReach; }

private:
    void decide(int action, VZRole* target);
    void roam(float dx);
    void setReachOf(const std::string& animationName);
    VZRole* liveTarget();
    void faceTarget(float dx);
    void cancelRethink();
    bool atLeftEnd(float width) const;
    bool atRightLimit(float width) const;

    int m_aiId = 0;
    std::vector<int> m_actions;
    std::vector<int> m_weights;
    engine::Dictionary* m_actionItems = nullptr;
    float m_roleReach = 0;
    float m_actionReach = 0;
    float m_actionMinReach = 50.0f;
    int m_state = kStateStart;
    int m_action = 0;
    VZRole* m_target = nullptr;
};
