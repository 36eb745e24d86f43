/*
 * Turns action codes into moves, attacks and skills. handleCode acts at once and keeps the held
 * buttons as flags, and a refused attack or skill goes into the single command slot. On later
 * ticks playerAction first retries that command, then repeats a held attack and applies the held
 * direction, before the base role takes its step.
 */
#include "game/battle/VZHero.h"

#include "game/battle/AnimationStatus.h"
#include "game/battle/VZAIController.h"
#include "game/battle/VZAttackCommob.h"
#include "game/common/VZLeakUtils.h"

namespace {

const float kBufferSeconds = 0.2f;

} // namespace

VZHero* VZHero::create()
{
    return engine::createWithInit<VZHero>();
}

VZHero::VZHero()
{
    VZLeakUtils::share()->addClass("VZHero");
}

VZHero::~VZHero()
{
    setAttackCommob(nullptr);
    VZLeakUtils::share()->removeClass("VZHero");
}

void VZHero::setAttackCommob(VZAttackCommob* command)
{
    engine::assignRetained(m_attackCommob, command);
}

void VZHero::runActionCode(VZRole* role, int code)
{
    // The cast also yields null for a null role, which is then ignored.
    if (VZHero* hero = dynamic_cast<VZHero*>(role)) {
        hero->handleCode(code);
    }
}

void VZHero::handleCode(int code)
{
    switch (code) {
    // The last direction pressed wins. Releasing right later does not bring left back, because its
    // flag is cleared here.
    case kRightPressed:
        m_isRightDown = true;
        m_isLeftDown = false;
        playerActionMove();
        break;
    case kRightReleased:
        m_isRightDown = false;
        playerActionMove();
        break;
    case kLeftPressed:
        m_isLeftDown = true;
        m_isRightDown = false;
        playerActionMove();
        break;
    case kLeftReleased:
        m_isLeftDown = false;
        playerActionMove();
        break;
    case kAttackPressed:
        m_isAttackDown = true;
        if (!attack()) {
            buffer(kBufferedAttack);
        }
        break;
    case kAttackReleased:
        m_isAttackDown = false;
        break;
    case kJump:
        jump();
        m_isAttackDown = false;
        break;
    default:
        // Codes 100 to 103 are skills; 104 marks a buffered attack and does nothing if sent here.
        if (code >= kSkillQ && code <= kSkillR && !skillAttack(code)) {
            buffer(code);
        }
        break;
    }
}

void VZHero::buffer(int code)
{
    VZAttackCommob* command = VZAttackCommob::create();
    command->code = code;
    setAttackCommob(command);
}

void VZHero::clearAttackCommob()
{
    setAttackCommob(nullptr);
}

void VZHero::tick(float dt)
{
    // A hero without an AI controller gets no player step, just the base one.
    if (m_AIController && !m_AIController->getISRunAI()) {
        playerAction(dt);
    }
    VZRole::tick(dt);
}

void VZHero::playerAction(float dt)
{
    if (getLife() < 1) {
        return;
    }
    if (m_attackCommob) {
        m_attackCommob->age += dt;
        // The age grows before the test, so one long step can drop the command untried.
        if (m_attackCommob->age > kBufferSeconds) {
            clearAttackCommob();
        } else {
            const int code = m_attackCommob->code;
            const bool taken = code == kBufferedAttack ? attack() : skillAttack(code);
            if (taken) {
                clearAttackCommob();
                // The step ends here so that the held attack and movement do not run on top of the
                // command just taken.
                return;
            }
        }
    }
    if (m_isAttackDown) {
        attack();
    }
    playerActionMove();
}

void VZHero::playerActionMove()
{
    if (m_isLeftDown) {
        goLeft();
    }
    if (m_isRightDown) {
        goRight();
    }
    const bool held = m_isLeftDown || m_isRightDown;
    // Checked after goLeft and goRight so that it overrides any speed they set; in the second
    // state it does so even with a direction held.
    if ((!held && m_AnimationStatus == kAnimationStatusData101) || m_AnimationStatus == kAnimationStatusData102) {
        m_SpeedMoveX = 0;
    }
    if (!held && !m_isAttackDown) {
        standOn(true);
    }
}
