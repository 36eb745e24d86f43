/*
 * Steers a computer-controlled role by choosing an action and carrying it out over several ticks.
 * judageAI draws a weighted action and a target, and decide either starts a move at once or
 * prepares an attack. tick then walks the role into reach through isMove, plays queued follow-ups
 * through isContinueAttack and fires through preAIStatus. When a move, skill or hit is over,
 * delayJudageAI schedules the next judageAI. m_state links these steps, with m_action and the
 * reach fields telling what to fire and from how far.
 */
#include "game/battle/VZAIController.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/HitGeometry.h"
#include "game/battle/VZAIItem.h"
#include "game/battle/VZAction.h"
#include "game/battle/VZAnimate.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZRole.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/StaticTable.h"
#include "game/data/hub/VZAnimateData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZMonsterData.h"

#include <cmath>
#include <cstdlib>

namespace {

const int kRethinkTag = 125;
const int kNormalAttack = 104;
const int kArenaType = 7;
const float kFollowReach = 100;
const float kTurnMargin = 20;
const char* const kStillMission = "40001";
const char* const kNoWMonster = "40001+++";

VZMissionManager* manager()
{
    VZMission* mission = VZMission::currentMission();
    return mission ? mission->getMissionManager() : nullptr;
}

float sign(float value)
{
    return value < 0 ? -1.0f : 1.0f;
}

// Follows the action to its animation and on to the attack record, giving null as soon as a link
// is absent. The role itself must not be null.
const VZAttackHurtData* attackOf(const VZRole* role, const std::string& name)
{
    const VZAction* action = role->actionNamed(name);
    const VZAnimateData* data = action && action->getAnimate() ? action->getAnimate()->getAnimateData() : nullptr;
    return data ? data->getAttackData() : nullptr;
}

float lockWidth()
{
    const VZMap* map = VZMap::currentMap();
    return map ? map->getLockWidth() : 0;
}

} // namespace

VZAIController* VZAIController::create()
{
    return engine::createWithInit<VZAIController>();
}

VZAIController::VZAIController() : m_ISRunAI(false), m_Role(nullptr), m_CurrentSkill(0), m_AIType(0)
{
    engine::assignRetained(m_actionItems, engine::Dictionary::create());
    VZLeakUtils::share()->addClass("VZAIController");
}

VZAIController::~VZAIController()
{
    m_actionItems->release();
    if (m_target) {
        m_target->release();
    }
    VZLeakUtils::share()->removeClass("VZAIController");
}

bool VZAIController::init()
{
    return true;
}

void VZAIController::initWithID(int aiId)
{
    m_aiId = aiId;
    // The lists are taken by position from the third and fourth columns, so the column order of
    // the table matters.
    StaticTable rows(" select * from ai where id = " + DBUtil::quoteText(std::to_string(aiId)));
    rows.firstRow(4, [this](char** cells, int& cursor) {
        m_actions = getArrayInteger(StaticTable::text(cells, cursor + 2));
        m_weights = getArrayInteger(StaticTable::text(cells, cursor + 3));
    });
    // chooseAction reads a weight for each action, so a short list is filled with zeros and a long
    // one cut.
    m_weights.resize(m_actions.size(), 0);
    for (size_t i = 0; i < m_actions.size(); ++i) {
        VZAIItem* item = VZAIItem::create();
        item->action = m_actions[i];
        item->weight = m_weights[i];
        m_actionItems->setObject(item, static_cast<intptr_t>(m_actions[i]));
    }
    // The reaches come from the role, so it has to be set before this call for them to be read.
    if (m_Role) {
        m_roleReach = m_Role->getAttackDistance();
        if (const VZAttackHurtData* first = attackOf(m_Role, "A1")) {
            m_actionReach = first->getAttackDistance();
        }
    }
}

// Gives 0 to n - 1, and 0 for n of 0 or less. It reseeds the process-wide generator from its own
// output, so other users of lrand48 are affected as well.
int VZAIController::randomNum(int n)
{
    const long range = n <= 0 ? 1 : n;
    srand48(lrand48() + range);
    return static_cast<int>(lrand48() % range);
}

void VZAIController::cancelRethink()
{
    if (m_Role) {
        m_Role->stopActionByTag(kRethinkTag);
    }
}

void VZAIController::startAI()
{
    m_ISRunAI = true;
    judageAI();
    cancelRethink();
}

void VZAIController::stopAI()
{
    m_ISRunAI = false;
    cancelRethink();
}

void VZAIController::beAttack()
{
    // Idle is not a walking state and preAIStatus ignores it, so no new attack starts until
    // beAttackEnd schedules a decision.
    m_state = kStateIdle;
    cancelRethink();
}

void VZAIController::beAttackEnd()
{
    delayJudageAI();
}

void VZAIController::patrolEnd()
{
    delayJudageAI();
}

void VZAIController::skillEnd()
{
    // While follow-ups are queued, isContinueAttack still has work to do, so no new decision is
    // scheduled yet.
    if (!m_Role || m_Role->getDicActionSeque()->count() == 0) {
        delayJudageAI();
    }
}

void VZAIController::delayJudageAI()
{
    if (!m_Role) {
        return;
    }
    // A role still in its start state keeps walking in during the delay; any other waits idle.
    if (m_state != kStateStart) {
        m_state = kStateIdle;
    }
    // Removes the earlier rethink first, so at most one is pending.
    cancelRethink();
    // Type 0 waits 0 to 0.9 seconds, the others 0.5 to 1.9; in the arena the delay is 0.
    float delay = m_Role->getRoleType() == 0 ? static_cast<float>(randomNum(10)) / 10
                                             : static_cast<float>(randomNum(15)) / 10 + 0.5f;
    if (DataManager::shareDataManager()->getCurrentMissionType() == kArenaType) {
        delay = 0;
    }
    engine::Sequence* rethink = engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(delay), engine::CallFunc::create([this] { judageAI(); }));
    // cancelRethink finds the action by this tag.
    rethink->setTag(kRethinkTag);
    m_Role->runAction(rethink);
}

void VZAIController::tick(float)
{
    if (!m_ISRunAI || !m_Role) {
        return;
    }
    const bool walking = m_state == kStateStart || m_state == kStateAttack || m_state == kStateAttackDone ||
        m_state == kStateFollow;
    if (walking) {
        // True means the role is still walking, or has already decided anew, so this tick is
        // finished.
        if (isMove()) {
            return;
        }
        // Having arrived, a starting or following role needs a new decision, while an attacking
        // one goes on below to fire.
        if (m_state == kStateStart || m_state == kStateFollow) {
            judageAI();
            return;
        }
    }
    if (!isContinueAttack()) {
        preAIStatus();
    }
}

// Returns the first action whose running weight sum exceeds the draw. With weights 10, 30 and 60 a
// draw of 35 passes 10 and stops at 40, the second action. If all weights are zero, or the list is
// empty, the result is 2.
int VZAIController::chooseAction()
{
    int total = 0;
    for (int weight : m_weights) {
        total += weight;
    }
    const int draw = randomNum(total);
    int sum = 0;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        sum += m_weights[i];
        if (sum > draw) {
            return m_actions[i];
        }
    }
    return 2;
}

void VZAIController::judageAI()
{
    if (!m_ISRunAI || !m_Role || m_Role->getLife() <= 0) {
        return;
    }
    const int action = chooseAction();
    VZRole* target = nearestRole();
    // Retained because liveTarget uses it on later ticks, until its life runs out or another
    // decision replaces it.
    engine::assignRetained(m_target, target);
    if (!target) {
        delayJudageAI();
        return;
    }
    // A target of the role's own type is walked after, not fought, and the drawn action is
    // dropped.
    if (target->getRoleType() == m_Role->getRoleType()) {
        m_state = kStateFollow;
        return;
    }
    decide(action, target);
}

// Roaming, backing off and healing start here at once, while attack and skill only prepare what
// preAIStatus fires later. A code outside 2 to 5 leaves the state as it was.
void VZAIController::decide(int action, VZRole* target)
{
    const float dx = target->getPositionX() - m_Role->getPositionX();
    const float distance = std::fabs(dx);
    switch (action) {
    case 2:
        roam(dx);
        break;
    case 3:
        // With a reach of 200 and the target 60 to the right, 60 is below 100, so moveTo gets -140
        // to open the gap to the full reach.
        if (distance < m_actionReach * 0.5f) {
            m_Role->moveTo(-sign(dx) * (m_actionReach - distance));
            m_state = kStateBackOff;
        } else {
            attack();
        }
        break;
    case 4:
        if (randomNum(100) > 49) {
            skill();
        } else {
            attack();
        }
        break;
    case 5: {
        const int maximum = m_Role->getFightAttrValueByType(2);
        // The check for a positive maximum guards the division; below 80 percent life the role
        // uses skill 101 if "W" is not cooling down.
        const bool hurt = maximum > 0 && static_cast<float>(m_Role->getLife()) / static_cast<float>(maximum) < 0.8f;
        if (hurt && !m_Role->isSkillCDing("W")) {
            m_Role->skillAttack(101);
            m_state = kStateHeal;
        } else {
            skill();
        }
        break;
    }
    default:
        break;
    }
}

void VZAIController::roam(float dx)
{
    const float distance = std::fabs(dx);
    const float reach = m_Role->getAttackDistance();
    if (distance < reach) {
        // Half the time the role draws back, otherwise it runs past the target: at distance 100 it
        // gets 150 to 199 towards it.
        if (randomNum(2) == 0) {
            m_Role->moveTo(-sign(dx) * (m_actionReach / 3 + static_cast<float>(randomNum(static_cast<int>(reach * 0.5f)))));
        } else {
            const int half = static_cast<int>(distance * 0.5f);
            m_Role->moveTo(sign(dx) * (1.5f * distance + static_cast<float>(randomNum(half))));
        }
    } else {
        // With distance 300 and an action reach of 120 the move is 181 to 300, ending at or short
        // of the target.
        m_Role->moveTo(sign(dx) * (distance - static_cast<float>(randomNum(static_cast<int>(m_actionReach)))));
    }
    // tick takes no decision from this state; the next one comes when an end call such as
    // patrolEnd reaches delayJudageAI.
    m_state = kStateRoam;
}

void VZAIController::setReachOf(const std::string& animationName)
{
    const VZAttackHurtData* record = attackOf(m_Role, animationName);
    // Without an attack record the reaches of the previous action stay in force.
    if (record) {
        m_actionReach = record->getAttackDistance() * m_Role->getRoleBaseScale();
        m_actionMinReach = record->getAttackDistanceMin() * m_Role->getRoleBaseScale();
    }
}

// Only records the intent and the reach; tick walks the role there before preAIStatus fires.
void VZAIController::attack()
{
    m_action = kNormalAttack;
    m_state = kStateAttack;
    setReachOf("A1");
}

void VZAIController::skill()
{
    m_action = getSkill();
    m_state = kStateAttack;
    setReachOf(VZRole::getSkillKey(m_action) + "1");
}

// Draws evenly among skills 100 to 103 that are not cooling down and have an attack record of type
// 0. If none qualifies it returns the normal attack, so the caller has an action in any case.
int VZAIController::getSkill()
{
    std::vector<int> usable;
    const bool noW = m_Role->getMonsterData() && m_Role->getMonsterData()->getID() == kNoWMonster;
    for (int code = 100; code <= 103; ++code) {
        if (code == 101 && noW) {
            continue;
        }
        const std::string key = VZRole::getSkillKey(code);
        const VZAttackHurtData* record = attackOf(m_Role, key + "1");
        if (!m_Role->isSkillCDing(key) && record && record->getAttackType() == 0) {
            usable.push_back(code);
        }
    }
    if (usable.empty()) {
        return kNormalAttack;
    }
    return usable[static_cast<size_t>(randomNum(static_cast<int>(usable.size())))];
}

VZRole* VZAIController::liveTarget()
{
    if (m_target && m_target->getLife() > 0) {
        return m_target;
    }
    // The replacement is not stored in m_target, so the search is repeated on each call until
    // judageAI picks again.
    VZRole* target = nearestRole();
    if (target && target->getRoleType() == m_Role->getRoleType()) {
        m_state = kStateFollow;
    }
    return target;
}

bool VZAIController::atLeftEnd(float width) const
{
    return m_Role->getPositionX() < width;
}

bool VZAIController::atRightLimit(float width) const
{
    return m_Role->getPositionX() > lockWidth() - width;
}

// Within 20 units to either side the facing is left alone, which stops the role flipping to and
// fro when it stands almost on the target.
void VZAIController::faceTarget(float dx)
{
    if (dx > kTurnMargin) {
        m_Role->setRoleFilpX(false, false);
    } else if (dx < -kTurnMargin) {
        m_Role->setRoleFilpX(true, false);
    }
}

// Takes one walking step and returns true if the role should keep moving. False means it is in
// place, cannot walk or has no target, and tick goes on to the next stage.
bool VZAIController::isMove()
{
    VZMissionManager* battle = manager();
    const VZMissionData* mission = battle ? battle->getMissionData() : nullptr;
    // In this mission, roles of other types than 0 do not walk here, so they act from any
    // distance.
    if (m_Role->getRoleType() != 0 && mission && mission->getMissionID() == kStillMission) {
        return false;
    }
    const float width = m_Role->getRCBeingAttack(true).size.width;
    float reach = m_actionReach;
    if (m_state == kStateStart) {
        // Near either end the reach shrinks to 50, which keeps a starting role walking in rather
        // than stopping at the border.
        reach = atLeftEnd(width) || atRightLimit(width) ? 50 : m_roleReach;
    } else if (m_state == kStateFollow) {
        reach = kFollowReach;
    }
    VZRole* target = liveTarget();
    if (!target) {
        return false;
    }
    const float dx = target->getPositionX() - m_Role->getPositionX();
    const float distance = std::fabs(dx);
    const bool walks = m_Role->hasAction("move");
    if (distance > reach) {
        if (walks && dx > kTurnMargin) {
            m_Role->goRight();
            return true;
        }
        if (walks && dx < -kTurnMargin) {
            m_Role->goLeft();
            return true;
        }
        // Reached without a "move" action or with the target within the turn margin; a role at the
        // border still steps inwards. With a lock width of 2000 and a body width of 80, the right
        // limit begins beyond 1960.
        if (atLeftEnd(width * 0.5f)) {
            m_Role->goRight();
            return true;
        }
        if (atRightLimit(width * 0.5f)) {
            m_Role->goLeft();
            return true;
        }
        return false;
    }
    // Too close for the chosen attack, so the queue is emptied and the role steps away from the
    // target.
    if (m_state == kStateAttack && distance < m_actionMinReach) {
        m_Role->getDicActionSeque()->removeAllObjects();
        bool stepped = false;
        if (walks && dx > kTurnMargin) {
            m_Role->goLeft();
            stepped = true;
        } else if (walks && dx < -kTurnMargin) {
            m_Role->goRight();
            stepped = true;
        }
        // There is no room to back off at a border, so the role stands and decides again.
        // Returning true keeps tick from acting further on the state judageAI has just set.
        if (atLeftEnd(width) || atRightLimit(width)) {
            m_Role->standOn(true);
            judageAI();
            return true;
        }
        return stepped;
    }
    // Already within reach, but a starting role first gets a full body width clear of the border.
    if (m_state == kStateStart && distance > m_actionMinReach && distance < reach) {
        if (atLeftEnd(width)) {
            m_Role->goRight();
            return true;
        }
        if (atRightLimit(width)) {
            m_Role->goLeft();
            return true;
        }
        return false;
    }
    faceTarget(dx);
    if (target->getRoleType() == m_Role->getRoleType()) {
        m_Role->standOn(true);
    }
    return false;
}

// Plays on whatever follow-ups are queued. It returns true even if none of them fires, so
// preAIStatus waits until the queue is empty.
bool VZAIController::isContinueAttack()
{
    engine::Dictionary* combos = m_Role->getDicActionSeque();
    if (combos->count() == 0) {
        return false;
    }
    bool skillContinued = false;
    for (engine::Ref* key : *combos->allKeys()) {
        const std::string name = static_cast<engine::String*>(key)->getString();
        if (name == "A") {
            m_Role->attack();
        } else if (name == "Q" || name == "W" || name == "E" || name == "R") {
            const int code = name == "W" ? 101 : (name == "E" ? 102 : (name == "R" ? 103 : 100));
            // The call stands before the ||, so each queued skill is tried even after one has
            // succeeded.
            skillContinued = m_Role->skillAttack(code) || skillContinued;
        }
    }
    // Draws of 81 to 99 end the combo early, a chance of 19 in 100.
    if (skillContinued && randomNum(100) > 80) {
        combos->removeAllObjects();
    }
    return true;
}

void VZAIController::preAIStatus()
{
    VZRole* target = liveTarget();
    const float dx = target ? target->getPositionX() - m_Role->getPositionX() : 0;
    if (m_state == kStateAttack) {
        faceTarget(dx);
        const bool fired = m_action == kNormalAttack ? m_Role->attack() : m_Role->skillAttack(m_action);
        // The state stays at attack, so the next tick tries again.
        if (!fired) {
            return;
        }
        if (m_action != kNormalAttack && randomNum(100) > 80) {
            m_Role->getDicActionSeque()->removeAllObjects();
        }
        m_state = kStateAttackDone;
        return;
    }
    if (m_state == kStateAttackDone) {
        const int status = m_Role->getAnimationStatus();
        // Standing or moving again means the attack animation is over. delayJudageAI sets the
        // state to idle, so this schedules only one rethink.
        if (status == kAnimationStatusStandOn || status == kAnimationStatusMove) {
            delayJudageAI();
        }
    }
}

// Types 1 and 101 search the partners; other types search the roles from rolesByType(true) that
// are on the screen. Returns null without a battle or a role.
VZRole* VZAIController::nearestRole()
{
    VZMissionManager* battle = manager();
    if (!battle || !m_Role) {
        return nullptr;
    }
    const float x = m_Role->getPositionX();
    if (m_Role->getRoleType() == 1 || m_Role->getRoleType() == 101) {
        VZRole* best = nullptr;
        for (engine::Ref* object : *battle->getArrayPartner()) {
            VZRole* hero = static_cast<VZRole*>(object);
            if (!best || (std::fabs(hero->getPositionX() - x) < std::fabs(best->getPositionX() - x) && hero->getLife() > 0)) {
                best = hero;
            }
        }
        return best;
    }
    const float width = engine::Director::getInstance()->getWinSize().width;
    VZRole* best = nullptr;
    for (engine::Ref* object : *battle->rolesByType(true)) {
        VZRole* enemy = static_cast<VZRole*>(object);
        const bool nearer = !best || (std::fabs(enemy->getPositionX() - x) < std::fabs(best->getPositionX() - x) &&
            enemy->getLife() > 0);
        // Screen borders are in world coordinates, so the enemy's position is converted before it
        // is compared with the window width.
        const float screenX = worldPositionOf(enemy).x;
        if (nearer && screenX > 0 && screenX < width) {
            best = enemy;
        }
    }
    // With no enemy in view the battle's hero is the answer, and judageAI follows it if the types
    // match.
    return best ? best : battle->getHero();
}
