#include "game/battle/VZAIController.h"

#include "game/common/VZLeakUtils.h"

VZAIController* VZAIController::create()
{
    return engine::createWithInit<VZAIController>();
}

VZAIController::VZAIController() : m_ISRunAI(false), m_Role(nullptr), m_CurrentSkill(0), m_AIType(0)
{
    VZLeakUtils::share()->addClass("VZAIController");
}

VZAIController::~VZAIController()
{
    VZLeakUtils::share()->removeClass("VZAIController");
}

bool VZAIController::init()
{
    return true;
}

void VZAIController::initWithID(int aiId)
{
    m_aiId = aiId;
}

void VZAIController::tick(float) {}

void VZAIController::startAI()
{
    m_ISRunAI = true;
}

void VZAIController::stopAI()
{
    m_ISRunAI = false;
}

void VZAIController::beAttack() {}

void VZAIController::beAttackEnd() {}

void VZAIController::patrolEnd() {}

void VZAIController::skillEnd() {}

void VZAIController::delayJudageAI() {}
