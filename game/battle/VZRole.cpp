/*
 * Runs one fighter of a battle: its movement on each tick, its attacks and skills, the course of a
 * hit from damage to getting up or dying, and what its death sets off. m_AnimationStatus ties the
 * methods together: they test it, often against the status table, before starting an animation,
 * and the end of that animation calls back into the role for the next stage and tells the AI
 * controller. setPartnerNode() completes the setup and needs a role that already has a parent.
 * Life goes through setLife(), which settles boss, hero and arena outcomes at once, while other
 * enemies are judged after their die animation.
 */
#include "game/battle/VZRole.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/SpriteBatchNode.h"
#include "engine/widgets/LoadingBar.h"
#include "game/battle/ActionSeque.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/AnimationStatusManager.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/HitGeometry.h"
#include "game/battle/ItemNameLabel.h"
#include "game/battle/SkillCDItem.h"
#include "game/battle/VZAIController.h"
#include "game/battle/VZAction.h"
#include "game/battle/VZAnimate.h"
#include "game/battle/VZDataAnimate.h"
#include "game/battle/VZDieSprite.h"
#include "game/battle/VZDropSprite.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZProgressBar.h"
#include "game/battle/VZSpeed.h"
#include "game/battle/VZSpriteEffect.h"
#include "game/common/Log.h"
#include "game/common/PlatformHelp.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/battle/EndModeItem.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/VZAnimateData.h"
#include "game/data/hub/VZAnimateFrameData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/battle/VZBeAttackData.h"
#include "game/data/hub/VZHit.h"
#include "game/data/battle/VZHitLevelData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/hub/VZRoleData.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <cmath>
#include <functional>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Taken off the vertical speed on each tick, not scaled by the tick's length.
const float kRoleGravity = 3.0f;
// The elapsed time a combo entry gets while its animation plays. Being far below zero, it keeps
// tick() from expiring the entry before the animation's end resets it to 0.
const float kPlayingWindow = -10.0f;
// The resistance a role has from the start of a skill. With no body armour, a hit of level 4 does
// not knock it back and one of level 5 does.
const float kSkillResistance = 4.0f;
const int kTimedWalkTag = 123;
const int kHeroSide = 0;
const int kEnemySide = 1;
const int kEffectRoleSubType = 100;
const int kEffectZ = 67;
const int kEffectInParentZ = 999;
const int kFloatingZ = 102;
// Enemy types and mission types are separate scales: 3 is the boss among enemies, but the end mode
// among missions.
const int kBossType = 3;
const int kEliteType = 2;
const int kEndModeType = 3;
const int kArenaType = 7;
const int kCoinId = 1;
const int kExpId = 3;
const int kScoreId = 5451;
// Split at the semicolons in setPartnerNode(): the first part is the file to load, the second the
// name of the armature to create.
const char* const kArrowText = "thatyou.ExportJson;thatyou;thatyou0";
// A key in the buff dictionary. The hit methods test only whether the key is present, not the
// value stored under it.
const char* const kInvulnerableBuff = "1";
const char* const kLevelUpEvent = "EVENT_LV_UPDATE";
const char* const kAttackCountEvent = "EVENT_UPDATE_ATTACK_COUNT";
// Marks a frame without a grab: the x of the throw rectangle then has this size, with either sign,
// so both signs have to be tested.
const float kUnsetThrow = 9999.0f;
const int kDelayedGetUpTag = 126;
const int kObstacleSubType = 101;

// Asks the status table whether a role in the current status may go over to the next one. Callers
// have to ask before they play, as playNewActionAndStatus() does not check.
bool allows(int current, int next)
{
    return AnimationStatusManager::shareStatus()->isNewStatus(current, next);
}

int currentMissionType()
{
    return DataManager::shareDataManager()->getCurrentMissionType();
}

// A whole number from -19 to 19: the size comes from one draw and the sign from the lowest bit of
// another.
long randomSpread()
{
    const long spread = lrand48() % 20;
    return (lrand48() & 1) ? spread : -spread;
}

// A picture that cannot be loaded is replaced by an empty sprite, so the caller gets an image to
// work with in either case. Only the width is stretched; the height stays that of the picture.
engine::Scale9Sprite* barImage(const std::string& file, float width, int zOrder)
{
    engine::Scale9Sprite* image = engine::Scale9Sprite::create(file);
    if (!image) {
        image = engine::Scale9Sprite::create();
    }
    image->setAnchorPoint(engine::Point(0, 0));
    image->setZOrder(zOrder);
    image->setPreferredSize(engine::Size(width, image->getContentSize().height));
    return image;
}

// The coin-drop chance of an enemy type, with the end-mode bonus of the running mission.
int coinChance(int enemyType)
{
    // Out of 100: elite enemies 50, others 10. Bosses never depend on this value, as dropCoins()
    // lets them through without a draw.
    int chance = enemyType == kEliteType ? 50 : 10;
    VZMission* mission = VZMission::currentMission();
    const VZMissionData* record =
        mission && mission->getMissionManager() ? mission->getMissionManager()->getMissionData() : nullptr;
    EndModeItem bonus;
    // The bonus scales the base chance instead of adding to it: with a Percent of 150, a normal
    // enemy's 10 becomes 15 and an elite's 50 becomes 75.
    if (currentMissionType() == kEndModeType && record && record->getEndModeItemAddAttr(bonus) && bonus.Kind == 4) {
        chance = chance * bonus.Percent / 100;
    }
    return chance;
}

// The worths are those coinPieces() hands out; the default case serves the pieces worth 1.
const char* coinPicture(int worth)
{
    switch (worth) {
    case 100:
        return "mapcoin_4.png";
    case 10:
        return "map_coin_3.png";
    case 5:
        return "map_coin_2.png";
    default:
        return "map_coin_1.png";
    }
}

} // namespace

VZRole* VZRole::create()
{
    return engine::createWithInit<VZRole>();
}

VZRole::VZRole()
    : m_BeAttackLV(0), m_RoleBeAttackLV(0), m_ISShowLifeBar(false), m_UniqID(0), m_GuideArrow(nullptr), m_JumpCD(2),
      m_isDie(false)
{
    engine::assignRetained(m_dicActionSeque, engine::Dictionary::create());
    engine::assignRetained(m_dicSkillCD, engine::Dictionary::create());
    m_AnimationStatus = kAnimationStatusStandOn;
    m_RoleType = kHeroSide;
    m_gravity = kRoleGravity;
    m_AttackDistance = 150.0f;
    VZLeakUtils::share()->addClass("VZRole");
}

VZRole::~VZRole()
{
    // Setting null releases the dictionary. This is the place for it, since tick() and onExit()
    // use both dictionaries without checking for null.
    setDicActionSeque(nullptr);
    setDicSkillCD(nullptr);
    VZLeakUtils::share()->removeClass("VZRole");
}

void VZRole::setDicActionSeque(engine::Dictionary* seques)
{
    engine::assignRetained(m_dicActionSeque, seques);
}

void VZRole::setDicSkillCD(engine::Dictionary* cooldowns)
{
    engine::assignRetained(m_dicSkillCD, cooldowns);
}

bool VZRole::hasAction(const std::string& name) const
{
    return actionNamed(name) != nullptr;
}

// The observer and the controller go first, so that neither a level-up event nor the AI can reach
// a role that has left the scene. Stopping the actions also drops their pending callbacks, which
// hold a plain pointer to this role.
void VZRole::onExit()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, kLevelUpEvent);
    setAIController(nullptr);
    m_dicSkillCD->removeAllObjects();
    m_dicActionSeque->removeAllObjects();
    stopAllActions();
    VZRoleBase::onExit();
}

// The level-up and appear effects are siblings under the same parent, not children, so they would
// stay on the map if only the role were taken away. The aura is a sibling too, and die() removes
// it.
void VZRole::removeNodeInMaps()
{
    removeEffectRole(m_levelUpEffect);
    removeEffectRole(m_appearEffect);
    VZRoleBase::removeNodeInMaps();
}

// One step of the role: AI, cooldowns, glide, own speed, gravity, landing, then the expiry of
// combos and the followers. Speeds are distances per tick; dt only serves the AI, the base class
// and the timers.
void VZRole::tick(float dt)
{
    VZRoleBase::tick(dt);
    if (m_AIController) {
        m_AIController->tick(dt);
    }
    // Walks the list of keys and not the dictionary, because finished cooldowns are removed inside
    // the loop. The combo loop below does the same.
    for (engine::Ref* key : *m_dicSkillCD->allKeys()) {
        const std::string& name = static_cast<engine::String*>(key)->getString();
        SkillCDItem* cooldown = static_cast<SkillCDItem*>(m_dicSkillCD->objectForKey(name));
        if (cooldown->isCooling()) {
            cooldown->elapsed += dt;
        } else {
            m_dicSkillCD->removeObjectForKey(name);
        }
    }
    // The glide left over from walking: moved first, then cut to 80 percent. From 10 it gives
    // steps of 10, 8, 6.4, 5.12 and so on, and it is set to 0 once it falls below 1, so that it
    // really ends.
    if (m_MoveCommobX != 0) {
        roleMove(engine::Point(m_MoveCommobX, 0));
    }
    const double decayed = static_cast<double>(m_MoveCommobX) * 0.8;
    m_MoveCommobX = std::fabs(decayed) < 1 ? 0 : static_cast<float>(decayed);
    // m_SpeedMoveX is kept without a direction; the side the role faces decides the sign here.
    const float vx = isFacingLeft() ? -m_SpeedMoveX : m_SpeedMoveX;
    if (vx != 0 || m_SpeedMoveY != 0) {
        roleMove(engine::Point(vx, m_SpeedMoveY));
    }
    const float floor = getStartPosY();
    // The statuses in which gravity works. Jumps and attacks are left out, so they are not pulled
    // down while their animation runs.
    const bool grounded = m_AnimationStatus == kAnimationStatusHitFly || m_AnimationStatus == kAnimationStatusStandOn ||
        m_AnimationStatus == kAnimationStatusMove;
    // m_SpeedY has to be 0, which onBeAttackCallBack() sees to when it turns the launch speed into
    // movement. With a launch of 12 the vertical speed then runs 12, 9, 6, 3, 0, -3.
    if (grounded && getPositionY() > floor && m_SpeedY == 0) {
        m_SpeedMoveY -= m_gravity;
    }
    // Read before landOnFloor() is called, so that the test below uses the status the role had
    // while still in the air.
    const bool flying = m_AnimationStatus == kAnimationStatusHitFly;
    if (landOnFloor() && flying) {
        m_SpeedMoveX = 0;
        m_SpeedMoveY = 0;
        // A role without a "fall" animation has no stage left to play, so its reaction ends right
        // here with standing or dying.
        if (!fall()) {
            reactionEnded();
        }
    }
    updateEffectPosition();
    for (engine::Ref* key : *m_dicActionSeque->allKeys()) {
        const std::string& name = static_cast<engine::String*>(key)->getString();
        ActionSeque* seque = static_cast<ActionSeque*>(m_dicActionSeque->objectForKey(name));
        seque->elapsed += dt;
        // The window only starts to count at the end of the step's animation. When it runs out the
        // entry goes, and the next press begins the combo from its first step.
        if (seque->elapsed > seque->window) {
            m_dicActionSeque->removeObjectForKey(name);
        }
    }
    if (m_levelUpEffect) {
        m_levelUpEffect->setPosition(getPosition());
        m_levelUpEffect->updateEffectPosition();
    }
    if (m_auraRole) {
        // Only x follows the role: the aura keeps its own height while the role jumps or is thrown
        // into the air.
        m_auraRole->setPositionX(getPositionX());
        m_auraRole->updateEffectPosition();
    }
}

// The right border for walking: the locked stretch of the map, but no more than the map itself.
// Without a map it is 0, which is no usable border, so roleMove() looks for a map first.
float VZRole::lockLimit() const
{
    const VZMap* map = VZMap::currentMap();
    return map ? std::min(map->getLockWidth(), map->getMapWidth()) : 0;
}

void VZRole::roleMove(const engine::Point& offset)
{
    engine::Point next = getPosition() + offset;
    if (VZMission::currentMission() && VZMap::currentMap()) {
        const float half = getRCBeingAttack(true).size.width * 0.5f;
        const float limit = lockLimit();
        // Each side is only checked when moving towards it, so a role beyond the right border can
        // still walk back in steps. With a limit of 800 and a body 60 wide, x stays between 30 and
        // 770. A purely vertical move counts as one to the right.
        if (offset.x < 0 && next.x < half) {
            next.x = half;
        } else if (offset.x >= 0 && next.x + half > limit) {
            next.x = limit - half;
        }
    }
    setPosition(next);
}

void VZRole::updateFrameData(VZAnimateFrameData* frame)
{
    VZRoleBase::updateFrameData(frame);
}

void VZRole::setRoleFilpX(bool flip, bool force)
{
    VZRoleBase::setRoleFilpX(flip, force);
}

// Sets the status without asking the table and only after the animation has been started. The end
// action runs when the animation is over and usually leads to the next stage; the last parameter
// is not used.
void VZRole::playNewActionAndStatus(const std::string& name, int status, engine::FiniteTimeAction* endAction, bool loop,
    const std::string&)
{
    runNewAction(name, endAction, loop);
    m_AnimationStatus = status;
}

void VZRole::move()
{
    // A role that is already walking is left alone, so calling this on every step does not restart
    // the animation.
    if (m_AnimationStatus == kAnimationStatusStandOn) {
        playNewActionAndStatus("move", kAnimationStatusMove, nullptr, true);
    }
}

void VZRole::goRight()
{
    walk(false);
}

void VZRole::goLeft()
{
    walk(true);
}

// Walking and turning are judged separately: the first needs one of three statuses, the second the
// table's consent. The status is taken before move() changes it, so both tests see the same one.
void VZRole::walk(bool left)
{
    const int status = m_AnimationStatus;
    if (status == kAnimationStatusStandOn || status == kAnimationStatusMove || status == kAnimationStatusData101) {
        move();
        // Always the positive speed; tick() applies the direction. A glide left from before is
        // dropped so that the two do not add up, and the attack combo starts over.
        m_SpeedMoveX = static_cast<float>(m_Speed);
        m_MoveCommobX = 0;
        m_dicActionSeque->removeObjectForKey("A");
    }
    if (allows(status, kAnimationStatusMove)) {
        setRoleFilpX(left, false);
    }
}

// Turns the walking speed into a glide that tick() lets fade. It works in the walking status only,
// so callers have to use it before they set the new one.
void VZRole::moveCommob()
{
    if (m_AnimationStatus == kAnimationStatusMove) {
        m_MoveCommobX = isFacingLeft() ? -m_SpeedMoveX : m_SpeedMoveX;
    }
}

// With respectTable false the role stands whatever the table says, which the end callbacks need in
// order to leave an attack or a reaction. Only death holds against it.
void VZRole::standOn(bool respectTable)
{
    if (m_AnimationStatus == kAnimationStatusDead) {
        return;
    }
    if (respectTable && !allows(m_AnimationStatus, kAnimationStatusStandOn)) {
        return;
    }
    moveCommob();
    m_lastHitName = "0";
    // The list of roles already hit belongs to one attack and is emptied here as well as at the
    // start of the next.
    m_hitRoles->removeAllObjects();
    playNewActionAndStatus("stand", kAnimationStatusStandOn, nullptr, true);
}

void VZRole::moveTo(float dx)
{
    const int status = m_AnimationStatus;
    // A role that cannot walk would walk for ever.
    if ((status != kAnimationStatusStandOn && status != kAnimationStatusMove) || m_Speed <= 0) {
        // The AI is told that the patrol has ended even if no step was taken, as it would
        // otherwise wait for a walk that never started.
        onMoveToEnd();
        return;
    }
    const float half = getRCBeingAttack(true).size.width * 0.5f;
    const float limit = lockLimit();
    float target = getPositionX() + dx;
    if (target > limit) {
        target = limit - half;
    } else if (target < half) {
        target = half;
    }
    move();
    // The speed is a distance per frame, so the distance gives a number of frames and the frame
    // interval turns it into seconds: 120 at speed 4 is 30 frames, or half a second at 60 frames
    // per second.
    const double frame = engine::Director::getInstance()->getAnimationInterval();
    moveToPosXAndDuration(target, static_cast<float>(std::fabs(dx / m_Speed * frame)));
}

void VZRole::moveToPosXAndDuration(float x, float seconds)
{
    // The action alone moves the role. Any speed left here would be added by tick() on top of it.
    m_MoveCommobX = 0;
    m_SpeedX = 0;
    m_SpeedMoveX = 0;
    engine::Sequence* walk = engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(seconds, engine::Point(x, getPositionY())), engine::CallFunc::create([this] { onMoveToEnd(); }));
    // The tag lets takeHit() cancel the walk. Cancelling drops the callback too, so onMoveToEnd()
    // cannot force a struck role to stand.
    walk->setTag(kTimedWalkTag);
    runAction(walk);
}

void VZRole::onMoveToEnd()
{
    standOn(false);
    if (m_AIController) {
        m_AIController->patrolEnd();
    }
}

// False only for a dead role; a jump the table refuses still returns true. m_JumpCD is 0 while the
// jump can still become an air attack, 1 once that attack has started and 2 otherwise.
bool VZRole::jump()
{
    if (m_AnimationStatus == kAnimationStatusDead) {
        return false;
    }
    if (allows(m_AnimationStatus, kAnimationStatusJump)) {
        m_JumpCD = 0;
        playNewActionAndStatus("jump", kAnimationStatusJump, engine::CallFunc::create([this] { jumpCallBack(); }), false);
    }
    return true;
}

void VZRole::jumpCallBack()
{
    if (m_AnimationStatus == kAnimationStatusDead) {
        return;
    }
    m_JumpCD = 2;
    // The role comes down in the walking status and not standing, from where walk() can carry on
    // at once.
    playNewActionAndStatus("move", kAnimationStatusMove, nullptr, true);
}

// The running combo of this key, or a fresh one that is not yet in the dictionary.
// keepOrDropSeque() decides whether it gets stored.
ActionSeque* VZRole::nextSeque(const std::string& key)
{
    ActionSeque* seque = dynamic_cast<ActionSeque*>(m_dicActionSeque->objectForKey(key));
    if (!seque) {
        seque = ActionSeque::create();
    }
    seque->key = key;
    return seque;
}

// Moves the combo on to its next step and keeps it only if there is an animation for that. With
// "A1" and "A2", playing step 1 stores step 2; playing step 2 looks for "A3", finds none and drops
// the entry, so the next attack starts anew.
void VZRole::keepOrDropSeque(ActionSeque* seque)
{
    seque->elapsed = kPlayingWindow;
    seque->step += 1;
    if (hasAction(seque->key + std::to_string(seque->step))) {
        m_dicActionSeque->setObject(seque, seque->key);
    } else {
        m_dicActionSeque->removeObjectForKey(seque->key);
    }
}

bool VZRole::attack()
{
    if (m_AnimationStatus == kAnimationStatusDead) {
        return false;
    }
    if (m_JumpCD == 0) {
        // This close to the ground there is no room for an air attack: the press is used up,
        // nothing is played and the jump can no longer turn into one.
        if (std::fabs(getPositionY() - getStartPosY()) < 10) {
            m_JumpCD = 2;
            return true;
        }
        // The sound last started, such as that of the jump, is cut off before the air attack takes
        // over.
        engine::SimpleAudioEngine::getInstance()->stopEffect(m_lastSoundId);
        m_JumpCD = 1;
        playNewActionAndStatus("jumphit", kAnimationStatusJump, engine::CallFunc::create([this] { jumpCallBack(); }), false);
        return true;
    }
    if (!allows(m_AnimationStatus, kAnimationStatusAttack)) {
        return false;
    }
    moveCommob();
    m_hitRoles->removeAllObjects();
    ActionSeque* seque = nextSeque("A");
    // keepOrDropSeque() may remove the entry from the dictionary and with it the last reference,
    // so one is held until the end of the method.
    seque->retain();
    // The name has to be built before keepOrDropSeque(), which raises the step.
    const std::string name = seque->key + std::to_string(seque->step);
    keepOrDropSeque(seque);
    playNewActionAndStatus(name, kAnimationStatusAttack, engine::CallFunc::create([this] { attackEnd("A"); }), false);
    seque->release();
    return true;
}

// Standing comes first, then the combo window opens: from 0 on, the player has the entry's window
// of time to add the next step. After the last step there is no entry left and nothing to time.
void VZRole::attackEnd(const std::string& key)
{
    standOn(false);
    if (ActionSeque* seque = dynamic_cast<ActionSeque*>(m_dicActionSeque->objectForKey(key))) {
        seque->elapsed = 0;
    }
    if (m_AIController) {
        m_AIController->beAttackEnd();
    }
}

// Codes 101 to 103 have their own keys; any other code falls to "Q". The key names the cooldown,
// the combo entry and, with the step added, the animation.
std::string VZRole::getSkillKey(int code)
{
    switch (code) {
    case 101:
        return "W";
    case 102:
        return "E";
    case 103:
        return "R";
    default:
        return "Q";
    }
}

bool VZRole::isSkillCDing(const std::string& key) const
{
    const SkillCDItem* cooldown = dynamic_cast<SkillCDItem*>(m_dicSkillCD->objectForKey(key));
    return cooldown && cooldown->isCooling();
}

// The cooldown comes from the attack data of the step being played, and its first time counts. It
// replaces any entry of the same key. Without an animation no cooldown is set.
void VZRole::setSkillCD(const std::string& animationName, const std::string& key)
{
    const VZAction* action = actionNamed(animationName);
    const VZAnimateData* animation = action && action->getAnimate() ? action->getAnimate()->getAnimateData() : nullptr;
    if (!animation) {
        return;
    }
    SkillCDItem* cooldown = SkillCDItem::create();
    cooldown->key = key;
    const VZAttackHurtData* attack = animation->getAttackData();
    const std::vector<float> times = attack ? attack->getSkillCDTimes() : std::vector<float>();
    cooldown->duration = times.empty() ? 0 : times.front();
    m_dicSkillCD->setObject(cooldown, key);
}

bool VZRole::skillAttack(int code)
{
    return skillButtonAttack(code);
}

bool VZRole::skillButtonAttack(int code)
{
    if (m_AnimationStatus == kAnimationStatusDead || !allows(m_AnimationStatus, kAnimationStatusSkill)) {
        return false;
    }
    const std::string key = getSkillKey(code);
    // Steps of one skill share this key, so the next step also has to wait for the cooldown the
    // step before it has set.
    if (isSkillCDing(key)) {
        return false;
    }
    moveCommob();
    // A skill breaks off the normal attack combo; the attack after it begins at the first step.
    m_dicActionSeque->removeObjectForKey("A");
    m_hitRoles->removeAllObjects();
    // Raised before the animation starts, so that weaker hits do not interrupt the skill. Damage
    // still goes through, since only the knock-back depends on this value.
    m_UnderAttackLevel = kSkillResistance;
    ActionSeque* seque = nextSeque(key);
    seque->retain();
    const std::string name = key + std::to_string(seque->step);
    setSkillCD(name, key);
    playNewActionAndStatus(name, kAnimationStatusSkill, engine::CallFunc::create([this, key] { skillAttackEnd(key); }), false);
    keepOrDropSeque(seque);
    seque->release();
    return true;
}

void VZRole::skillAttackEnd(const std::string& key)
{
    standOn(false);
    if (ActionSeque* seque = dynamic_cast<ActionSeque*>(m_dicActionSeque->objectForKey(key))) {
        seque->elapsed = 0;
    }
    if (m_AIController) {
        m_AIController->skillEnd();
    }
}

void VZRole::startAI()
{
    if (m_AIController) {
        m_AIController->startAI();
    }
}

void VZRole::stopAI()
{
    if (m_AIController) {
        m_AIController->stopAI();
    }
}

// Starts no AI: it only shows again what runAppearAction() has hidden. The AI starts in
// onRunAppearActionEnd().
void VZRole::delayStarAI()
{
    for (engine::Node* node : {static_cast<engine::Node*>(m_SpriteRole), static_cast<engine::Node*>(m_SpriteUnderParent),
             static_cast<engine::Node*>(m_SpriteUpParent), static_cast<engine::Node*>(m_lifeBar)}) {
        if (node) {
            node->setVisible(true);
        }
    }
}

// Finishes the setup after the role has been added to its parent: AI, life bar, guide arrow,
// standing, aura and the level-up listener. Side, monster data and the life bar switch have to be
// set before, as they decide which of these the role gets. Effect roles pass through here too.
void VZRole::setPartnerNode(engine::Node* node, float mapHeight)
{
    VZRoleBase::setPartnerNode(node, mapHeight);
    VZAIController* ai = VZAIController::create();
    ai->setRole(this);
    ai->initWithID(m_MonsterData ? m_MonsterData->getAI() : 0);
    setAIController(ai);
    const engine::Rect body = getFirstFrameBody();
    const VZMap* map = VZMap::currentMap();
    if (map && map->getMainScene() && m_ISShowLifeBar) {
        m_lifeBar = VZProgressBar::create();
        // The bar hangs in the main scene and not under the role, so it neither follows nor hides
        // with it by itself. updateEffectPosition() places it and setRoleVisable() switches it.
        map->getMainScene()->addChild(m_lifeBar, getZOrder());
        const char* fill = m_RoleType != kHeroSide ? "blood_red.png" : "blood_green.png";
        m_lifeBar->setProgressAndWidth(barImage(fill, body.size.width, 0), barImage("blood_black.png", body.size.width, 1),
            body.size.width);
        m_lifeBar->setPercentage(100);
        updateEffectPosition();
    }
    if (m_RoleType == kHeroSide) {
        const std::vector<std::string> arrow = split(kArrowText, ";");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (files->isFileExist(files->fullPathForFilename(arrow[0]))) {
            // Taken out before it is added again, so that the armature is registered afresh for
            // this role.
            engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(arrow[0]);
            engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(arrow[0]);
            m_GuideArrow = engine::Armature::create(arrow[1]);
        }
        if (m_GuideArrow) {
            // A child of the role, so it moves along without further care: 25 below the top of the
            // body, or at 95 for a body 120 high. It stays hidden until it is needed.
            m_GuideArrow->setPosition(0, body.size.height - 25);
            addChild(m_GuideArrow, 1);
            m_GuideArrow->getAnimation()->playWithIndex(0);
            m_GuideArrow->setVisible(false);
        }
    }
    standOn(false);
    initRoleAura();
    if (m_RoleType == kHeroSide) {
        // Only the hero side listens for level-ups. onExit() takes the observer out again.
        engine::NotificationCenter::getInstance()->addObserver(
            this, callfuncO_selector(VZRole::onLevelUp), kLevelUpEvent, nullptr);
    }
}

// Once life is below 1, further changes are ignored, so neither later damage nor healing can alter
// a lost life here or report its end twice. The new value has to be stored before
// checkBossMission(), which reads it back.
void VZRole::setLife(long life)
{
    if (getLife() < 1) {
        return;
    }
    showArenaLife(life);
    setLifeAndBar(life);
    checkBossMission();
}

// In an arena battle the HUD's bar of the role's side follows its life.
void VZRole::showArenaLife(long life)
{
    FightControlLayer* controls = screenOf<FightControlLayer>(UIManager::shareManager()->getUIObject(0));
    const int maximum = getFightAttrValueByType(2);
    if (currentMissionType() != 7 || !controls || maximum <= 0) {
        return;
    }
    engine::ui::LoadingBar* bar = getRoleType() == 0 ? controls->m_MeHpBar : getRoleType() == 1 ? controls->m_EnemyHpBar : nullptr;
    if (bar) {
        bar->setPercent(static_cast<float>(life) / static_cast<float>(maximum) * 100);
    }
}

void VZRole::setLifeAndBar(long life)
{
    VZRoleAttribute::setLife(life);
    if (m_lifeBar) {
        if (life == 0) {
            m_lifeBar->setVisible(false);
        }
        m_lifeBar->setPercentage(getHpPercentage());
    }
}

float VZRole::getHpPercentage()
{
    // A maximum of 0 gives 0 percent and avoids the division.
    const int maximum = getFightAttrValueByType(2);
    return maximum > 0 ? static_cast<float>(getLife()) / static_cast<float>(maximum) * 100 : 0;
}

void VZRole::setHpPercentage(float percent)
{
    // The fraction is cut off: 33 percent of 250 is 82.5 and becomes 82. As this goes through
    // setLife(), a role without life stays without it, and a result of 0 has all the effects of a
    // death blow.
    setLife(static_cast<long>(getFightAttrValueByType(2) * percent / 100));
}

void VZRole::setRoleVisable(bool visible)
{
    setVisible(visible);
    // The life bar and the player marker hang in the main scene, so hiding the role alone would
    // leave them on the screen.
    for (engine::Node* node : {static_cast<engine::Node*>(m_SpriteUnderParent), static_cast<engine::Node*>(m_SpriteUpParent),
             static_cast<engine::Node*>(m_lifeBar), static_cast<engine::Node*>(m_bluetoothMarker)}) {
        if (node) {
            node->setVisible(visible);
        }
    }
}

void VZRole::addBluetoothSpr(int player)
{
    const VZMap* map = VZMap::currentMap();
    if (!map || !map->getMainScene()) {
        return;
    }
    char file[16];
    // The player number chooses the picture: 1 gives "1P.png".
    std::snprintf(file, sizeof(file), "%dP.png", player);
    m_bluetoothMarker = createSpriteByFileName(file);
    if (m_bluetoothMarker) {
        map->getMainScene()->addChild(m_bluetoothMarker, getZOrder());
    }
    updateEffectPosition();
}

// Builds an effect as a role of its own next to this one. With onEnd it plays once and then calls
// it; without, it loops until removed. The parent owns the effect, so a pointer kept by the caller
// has to be cleared on removal. The result is null without a parent or without role data of that
// name.
VZRole* VZRole::makeEffectRole(const std::string& name, float baseScale, float spriteScale, const engine::Point& position,
    const std::function<void(VZRole*)>& onEnd)
{
    engine::Node* parent = getParent();
    if (!parent || !DataCacheManager::shareManager()->getDicRoleDataCache()->objectForKey(name)) {
        return nullptr;
    }
    VZRole* effect = VZRole::create();
    effect->setMapScene(m_MapScene);
    effect->setZOrder(kEffectZ);
    VZMonsterData* record = VZMonsterData::create();
    record->initWith(name);
    effect->setMonsterData(record);
    effect->setRoleBaseScale(baseScale);
    effect->setSpriteScale(spriteScale);
    effect->initWithRoleID(name);
    // Has to come before setPartnerNode(). A new role is on the hero side by default, and a hero
    // gets an aura, which is itself made here: the effect would build an aura for its aura without
    // end. For the same reason the records of auras must not have the boss or elite type.
    effect->setRoleType(kEnemySide);
    parent->addChild(effect, kEffectInParentZ);
    effect->setPartnerNode(this, m_MapHeight);
    effect->setPosition(position);
    effect->setRoleSubType(kEffectRoleSubType);
    engine::FiniteTimeAction* end = onEnd ? engine::CallFunc::create([effect, onEnd] { onEnd(effect); }) : nullptr;
    // Replaces the looping stand that setPartnerNode() has just started, because that one has no
    // end callback.
    effect->playNewActionAndStatus("stand", kAnimationStatusStandOn, end, !onEnd);
    return effect;
}

void VZRole::removeEffect(VZRole* effect)
{
    effect->removeNodeInMaps();
    effect->removeFromParentAndCleanup(true);
}

// Takes the pointer by reference and clears it, so the next tick does not move a removed effect
// and a second call does nothing.
void VZRole::removeEffectRole(VZRole*& effect)
{
    if (effect) {
        effect->removeNodeInMaps();
        effect->removeFromParentAndCleanup(true);
        effect = nullptr;
    }
}

void VZRole::levelUpAction()
{
    removeEffectRole(m_levelUpEffect);
    m_levelUpEffect = makeEffectRole("levelup", m_RoleBaseScale, m_SpriteScale, getPosition(),
        [this](VZRole*) { removeEffectRole(m_levelUpEffect); });
}

// No member keeps this effect: it stays where the role was, does not follow it and removes itself
// at its end.
void VZRole::levelUpTextAction()
{
    makeEffectRole("leveluptext", 1.0f, m_SpriteScale, getPosition(), &VZRole::removeEffect);
}

void VZRole::onLevelUp(engine::Ref* object)
{
    const engine::String* id = dynamic_cast<engine::String*>(object);
    // The event reaches the listening heroes alike, and its text names the one who rose; the
    // others leave here.
    if (!id || !m_MonsterData || id->getString() != m_MonsterData->getID()) {
        return;
    }
    removeEffectRole(m_levelUpEffect);
    onLvChange();
    levelUpAction();
    levelUpTextAction();
}

// Gives protection and the level-up effect, but leaves the life as it is: setLife() would refuse
// to raise it from 0.
void VZRole::reLife()
{
    getDicBuffs()->setObject(engine::String::createWithFormat("%f", 3.0), kInvulnerableBuff);
    levelUpAction();
}

// Hides the role behind an appear effect. The end of that effect makes the role stand and starts
// its AI, so the role data must contain both "Bossout" and "monsterout".
void VZRole::runAppearAction()
{
    removeEffectRole(m_appearEffect);
    const bool boss = m_MonsterData && m_MonsterData->getEnemyType() == kBossType;
    m_appearEffect = makeEffectRole(boss ? "Bossout" : "monsterout", m_RoleBaseScale, m_SpriteScale, getPosition(),
        [this](VZRole* effect) { onRunAppearActionEnd(this, effect); });
    for (engine::Node* node : {static_cast<engine::Node*>(m_SpriteRole), static_cast<engine::Node*>(m_SpriteUnderParent),
             static_cast<engine::Node*>(m_SpriteUpParent), static_cast<engine::Node*>(m_lifeBar)}) {
        if (node) {
            node->setVisible(false);
        }
    }
    // After a tenth of a second the role shows itself while the effect is still covering it or has
    // just ended.
    runAction(engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { delayStarAI(); })));
    m_AnimationStatus = kAnimationStatusAppear;
}

void VZRole::onRunAppearActionEnd(engine::Node*, VZRole* effectRole)
{
    // Only the current effect is removed through the member, so a callback from any other leaves
    // the pointer alone.
    if (effectRole == m_appearEffect) {
        removeEffectRole(m_appearEffect);
    }
    // In a blue fight, a device that is not the host stops here: the role is neither set standing
    // nor given a running AI by this callback.
    if (BattleHooks::shared().isBlueFight() && !PlatformHelp::isHost()) {
        return;
    }
    standOn(false);
    startAI();
    VZMissionManager* manager = battleManager();
    if (currentMissionType() == kArenaType && m_RoleType == kHeroSide && manager) {
        // In the arena the hero side's role becomes the manager's current hero, with its AI
        // halted.
        stopAI();
        manager->setHero(this);
    }
}

void VZRole::initRoleAura()
{
    if (m_auraRole) {
        m_auraRole->removeNodeInMaps();
        m_auraRole->removeFromParentAndCleanup(true);
        m_auraRole = nullptr;
    }
    const int enemyType = m_MonsterData ? m_MonsterData->getEnemyType() : 0;
    std::string name;
    if (m_RoleType == kHeroSide) {
        name = "hero";
    } else if (enemyType == kBossType) {
        name = "Boss";
    } else if (enemyType == kEliteType) {
        name = "master";
    }
    // Normal enemies have no aura, which also ends the chain when an effect role passes through
    // here.
    if (name.empty()) {
        return;
    }
    VZRole* aura = makeEffectRole(name, 1.0f, m_SpriteScale, getPosition(), nullptr);
    if (!aura) {
        return;
    }
    // The aura is first built at scale 1 to measure it, then fitted to the role's width: a role 90
    // wide and an aura 60 wide give a scale of 1.5. Its setup runs again so that it works with the
    // new scale.
    const float auraWidth = aura->getFirstFrameBody().size.width;
    if (auraWidth > 0) {
        aura->setRoleBaseScale(getFirstFrameBody().size.width / auraWidth);
        aura->setPartnerNode(this, m_MapHeight);
        aura->setPositionX(getPositionX());
    }
    m_auraRole = aura;
}

// Places the effect in the middle of the area where attack and body overlap. The rectangles are in
// world coordinates, so the point is converted for the parent, under which the effect will hang.
void VZRole::runCritAction(VZRoleBase*, VZHit*, const engine::Rect& attackRect)
{
    const engine::Rect overlap = getIntersectsRect(attackRect, toWorld(getRCBeingAttack(true)));
    const engine::Point centre(overlap.origin.x + overlap.size.width * 0.5f, overlap.origin.y + overlap.size.height * 0.5f);
    makeEffectRole("Crit_en", 1.0f, 2.0f, getParent() ? getParent()->convertToNodeSpace(centre) : centre,
        &VZRole::removeEffect);
}

void VZRole::runBeAttackEffect(VZRoleBase*, VZHit* hit, const engine::Rect& attackRect)
{
    if (!hit) {
        return;
    }
    const engine::Rect overlap = getIntersectsRect(attackRect, toWorld(getRCBeingAttack(true)));
    const engine::Point centre(overlap.origin.x + overlap.size.width * 0.5f, overlap.origin.y + overlap.size.height * 0.5f);
    // Without level data the spark plays at 30 frames per second, with no time given for the
    // change of speed.
    const VZHitLevelData* level = hit->getHitLevelData();
    attackEffect(hit->getBeAttackEffect(), level ? level->getFPS() : 30, level ? level->getFpsTime() : 0,
        getParent() ? getParent()->convertToNodeSpace(centre) : centre);
    runRoleSharkAction(hit);
}

void VZRole::attackEffect(const std::string& name, int fps, float seconds, const engine::Point& point)
{
    const VZRoleData* common =
        dynamic_cast<VZRoleData*>(DataCacheManager::shareManager()->getDicRoleDataCache()->objectForKey("effect"));
    // The sparks are the animations of one shared role record named "effect": a hit effect "x" is
    // looked up as "effect_x". An unknown name or a missing batch node shows nothing.
    VZAnimateData* animation =
        common ? dynamic_cast<VZAnimateData*>(common->getAnimations()->objectForKey("effect_" + name)) : nullptr;
    const VZMap* map = VZMap::currentMap();
    if (!animation || !animation->hasEffectUp() || !map || !map->getSpriteBatchNodeEffect()) {
        return;
    }
    // Children of a batch node have to use its texture, hence the whole effect sheet. The
    // rectangle is empty because the frames of the action choose the part to show.
    engine::Sprite* spark = engine::Sprite::createWithTexture(
        engine::TextureCache::getInstance()->addImage(strPlatformResName("effect_effup", ".pkm")), engine::Rect());
    spark->setScale(1.3f);
    map->getSpriteBatchNodeEffect()->addChild(spark);
    VZAction* track = VZAction::create();
    track->initWithAnimata(animation, VZAction::kModeEffectUp);
    // The spark removes itself when the animation is over; nothing else keeps track of it.
    VZSpeed* play = track->getActionWithCallBack(engine::CallFunc::create([spark] { spark->removeFromParentAndCleanup(true); }));
    if (play && fps > 0) {
        play->changeFps(1.0f / static_cast<float>(fps), seconds);
    }
    if (play) {
        spark->runAction(play);
    }
    // One of twelve angles, from 0 to 330 in steps of 30, so that repeated hits do not look alike.
    spark->setRotation(static_cast<float>(lrand48() % 12) * 30);
    spark->setPosition(point);
    if (animation->getFrames()->count() > 0) {
        const VZAnimateFrameData* first = static_cast<VZAnimateFrameData*>(animation->getFrames()->objectAtIndex(0));
        if (!first->m_soundName.empty()) {
            playBattleSound("sound/role/effect/" + first->m_soundName + ".mp3");
        }
    }
}

// Half a body height above the role's position, scattered by up to 19 each way, so that numbers in
// quick succession do not cover one another.
engine::Point VZRole::floatingPosition() const
{
    const float x = getPositionX() + static_cast<float>(randomSpread());
    const float y = getPositionY() + getRCBeingAttack(true).size.height * 0.5f + static_cast<float>(randomSpread());
    return engine::Point(x, y);
}

void VZRole::addFloating(engine::Node* node)
{
    if (!m_MapScene) {
        return;
    }
    m_MapScene->getLayerFlood()->addChild(node, kFloatingZ);
}

void VZRole::hurtValueAction(long value, bool critical, bool damage)
{
    if (!m_MapScene) {
        return;
    }
    const char* font = !damage ? "num_green.png" : (m_RoleType == kHeroSide ? "num_herohit.png" : "num_monsterhit.png");
    // The digits are cells of 14 by 19 in a strip that starts at '0'. It holds no place for a sign
    // before that, so the value has to come in as zero or more.
    engine::LabelAtlas* number = engine::LabelAtlas::create(std::to_string(value), font, 14, 19, '0');
    if (!number) {
        return;
    }
    addFloating(number);
    VZDataAnimate* pop = VZDataAnimate::create();
    pop->initWith(VZDataAnimate::kTypePop, floatingPosition());
    pop->setBaseScale(critical ? 1.8f : 1.4f);
    // Removes the number once it has popped; nobody holds on to it.
    number->runAction(engine::Sequence::createWithTwoActions(pop, engine::RemoveSelf::create()));
}

void VZRole::createItemAction(ItemData* item)
{
    if (!item || !m_MapScene) {
        return;
    }
    engine::Node* node = engine::Node::create();
    const int id = item->getID();
    // Coins, experience and score show an icon with the amount; other items show their picture
    // with the name above it.
    if (id == kCoinId || id == kExpId || id == kScoreId) {
        engine::LabelAtlas* amount =
            engine::LabelAtlas::create(std::to_string(item->getItemNum()), id == kCoinId ? "num_yellow.png" : "num_blue.png", 14, 19, '0');
        engine::Sprite* icon =
            createSpriteByFileName(id == kCoinId ? "num_coin.png" : (id == kExpId ? "num_exp.png" : "ghost+.png"));
        if (!icon) {
            return;
        }
        const float iconWidth = icon->getContentSize().width;
        const float labelWidth = amount ? amount->getContentSize().width : 0;
        icon->setScale(1.4f);
        // Sets icon and amount side by side around the node's origin. With an icon 20 wide and an
        // amount 42 wide, the icon sits at -11 and the amount at 41; the distance leaves room for
        // the scale of 1.4.
        icon->setPositionX(iconWidth - (iconWidth + labelWidth) * 0.5f);
        node->addChild(icon);
        if (amount) {
            amount->setAnchorPoint(engine::Point(0.5f, 0.5f));
            amount->setScale(1.4f);
            amount->setPositionX(iconWidth + labelWidth * 0.5f);
            node->addChild(amount);
        }
    } else {
        engine::Sprite* icon = createSpriteByFileName(item->getDropIcon());
        if (!icon) {
            return;
        }
        engine::LabelTTF* name = createItemNameLabel(item);
        name->setPosition(icon->getContentSize().width * 0.5f, icon->getContentSize().height);
        icon->addChild(name);
        node->addChild(icon);
    }
    addFloating(node);
    nodeAction(node);
}

void VZRole::nodeAction(engine::Node* node)
{
    VZDataAnimate* pop = VZDataAnimate::create();
    pop->initWith(VZDataAnimate::kTypePop, floatingPosition());
    node->runAction(engine::Sequence::createWithTwoActions(pop, engine::RemoveSelf::create()));
}

// Splits an amount into as few pieces as possible, with the sum unchanged: 137 becomes one 100,
// three 10s, one 5 and two 1s. Zero or a negative amount gives an empty list.
std::vector<int> VZRole::coinPieces(int amount)
{
    std::vector<int> pieces(static_cast<size_t>(std::max(0, amount / 100)), 100);
    pieces.insert(pieces.end(), static_cast<size_t>(std::max(0, amount % 100 / 10)), 10);
    if (amount % 10 >= 5) {
        pieces.push_back(5);
    }
    pieces.insert(pieces.end(), static_cast<size_t>(std::max(0, amount % 5)), 1);
    return pieces;
}

void VZRole::placeDrop(VZDropSprite* drop)
{
    drop->setPosition(getPosition());
    drop->setMapHeight(m_MapHeight);
}

// Relies on dropItem() for the item and the map scene, which are not checked again. A boss drops
// coins without a draw.
void VZRole::dropCoins(ItemData* item)
{
    if (getEnemyType() != kBossType && !(lrand48() % 100 < coinChance(getEnemyType()))) {
        return;
    }
    engine::SimpleAudioEngine::getInstance()->playEffect("dropcoin.mp3");
    for (int worth : coinPieces(item->getItemNum())) {
        VZDropSprite* coin = VZDropSprite::create();
        coin->initWith(coinPicture(worth));
        placeDrop(coin);
        // Every coin gets its own copy of the item, since each carries a different amount; sharing
        // one would give all of them the amount of the last piece.
        ItemData* piece = ItemData::create();
        piece->initWith(item);
        piece->setItemNum(worth);
        coin->setItemData(piece);
        m_MapScene->addCoin(coin);
    }
}

// Experience and score never lie on the ground: they appear at once as a floating number. Coins
// are split up, and other items drop as one piece that holds the item itself.
void VZRole::dropItem(ItemData* item)
{
    if (!item || DataManager::shareDataManager()->getISTestHero() || !m_MapScene) {
        return;
    }
    const int id = item->getID();
    if (id == kExpId || id == kScoreId) {
        createItemAction(item);
        return;
    }
    if (id == kCoinId) {
        dropCoins(item);
        return;
    }
    engine::SimpleAudioEngine::getInstance()->playEffect("droping.mp3");
    VZDropSprite* drop = VZDropSprite::create();
    drop->initWith(item->getDropIcon());
    placeDrop(drop);
    drop->setItemData(item);
    m_MapScene->addItemData(drop);
}

engine::Array* VZRole::hit(VZHit* hit, engine::Array* hitRoles)
{
    VZMissionManager* manager = battleManager();
    const VZAttackHurtData* attack = hit ? hit->getAttackHurtData() : nullptr;
    // An attack of type 1 is aimed at the role itself: it changes the life without a spark, a
    // reaction or a target list, and the empty result keeps it out of the attack count.
    if (attack && attack->getAttackType() == 1) {
        runBeAttackAction(this, hit, engine::Rect(), engine::Point());
        return engine::Array::create();
    }
    if (!manager) {
        return engine::Array::create();
    }
    bool reacted = false;
    engine::Array* roles = manager->hit(this, hit, reacted, hitRoles);
    if (roles->count() > 0 && m_RoleType == kHeroSide) {
        // One more for the whole strike, however many roles it has hit. The time goes back to 0
        // with every counted strike.
        manager->setAttackCount(manager->getAttackCount() + 1);
        manager->setAttackTime(0);
        engine::NotificationCenter::getInstance()->postNotification(kAttackCountEvent);
    }
    const float throwX = getRCThrrow(true).origin.x;
    const bool grab = throwX != kUnsetThrow && throwX != -kUnsetThrow;
    // A grab that has caught nobody, now or in an earlier frame, is broken off, so the role does
    // not go on to throw an empty hand. The AI has to decide anew.
    if (grab && !reacted && (!hitRoles || hitRoles->count() == 0)) {
        standOn(false);
        if (m_AIController) {
            m_AIController->delayJudageAI();
        }
    }
    return roles;
}

// The outward part of a hit: spark, hit stop, AI notice and grab position. It takes no life and
// starts no reaction animation. True means that the hit took hold of the role, or that there was
// no hit data.
bool VZRole::runBlueToothBeAttackAction(VZRole* attacker, VZHit* hit, const engine::Rect& attackRect,
                                        const engine::Point&)
{
    if (m_AnimationStatus == kAnimationStatusDead) {
        return false;
    }
    if (!hit) {
        return true;
    }
    const VZAttackHurtData* attack = hit->getAttackHurtData();
    if (attack && attack->getAttackType() == 1 && getLife() >= 1) {
        return false;
    }
    runBeAttackEffect(attacker, hit, attackRect);
    if (getDicBuffs()->objectForKey(kInvulnerableBuff) || !knockedBack(hit)) {
        return false;
    }
    hitStop(hit);
    if (!allows(m_AnimationStatus, kAnimationStatusBeingAttack)) {
        return false;
    }
    takeHit(attacker, hit);
    return true;
}

// The full course of a hit. True means that the "fly" reaction has started, or that hit was null;
// false covers misses, hits that only cost life and hits that kill at once. The steps from damage
// to reaction depend on their order, as each later test reads what the earlier one has changed.
bool VZRole::runBeAttackAction(VZRole* attacker, VZHit* hit, const engine::Rect& attackRect, const engine::Point&)
{
    if (m_AnimationStatus == kAnimationStatusDead) {
        return false;
    }
    if (!hit) {
        return true;
    }
    const VZAttackHurtData* attack = hit->getAttackHurtData();
    if (attack && attack->getAttackType() == 1) {
        if (getLife() > 0) {
            beHitedValue(attacker, hit);
        }
        return false;
    }
    // The spark comes before the protection test, so even a protected role shows that it was
    // struck.
    runBeAttackEffect(attacker, hit, attackRect);
    if (getDicBuffs()->objectForKey(kInvulnerableBuff)) {
        return false;
    }
    beHitedValue(attacker, hit);
    if (getISCrit()) {
        runCritAction(attacker, hit, attackRect);
    }
    // The damage is done by now; from here on it is only about the reaction. The status is read
    // again because the damage may have changed it.
    if (!knockedBack(hit) || m_AnimationStatus == kAnimationStatusDead) {
        return false;
    }
    // Builds the reaction for this hit under the fixed name "fly", replacing what an earlier hit
    // has left there.
    setBeAttackAction("fly", hit->getBeAttackName());
    const VZAction* fly = actionNamed("fly");
    const VZAnimateData* flyData = fly && fly->getAnimate() ? fly->getAnimate()->getAnimateData() : nullptr;
    if (!flyData) {
        return false;
    }
    // The first frame of the reaction tells how strong it is; without frames it counts as 0.
    const float resistance = flyData->getFrames()->count() > 0
        ? static_cast<VZAnimateFrameData*>(flyData->getFrames()->objectAtIndex(0))->m_beAttackLevel
        : 0;
    const int status = m_AnimationStatus;
    // A role in the middle of a stronger reaction keeps it: at resistance 3, a new reaction of
    // level 2 is discarded along with its entry. An equal or stronger one takes over.
    if (resistance < m_UnderAttackLevel && status >= kAnimationStatusBeingAttack && status <= kAnimationStatusGetUp) {
        getAnimations()->removeObjectForKey("fly");
        return false;
    }
    // Comes before the table is asked, so a role that may not react still freezes briefly with the
    // blow.
    hitStop(hit);
    if (!allows(m_AnimationStatus, kAnimationStatusBeingAttack)) {
        return false;
    }
    takeHit(attacker, hit);
    setBeAttackAction("fall", hit->getBeAttackName());
    // A light killing blow ends the role on the spot, while a heavy one lets it fly first and die
    // at the end of the reaction. The level is cut to a whole number, so 3.5 still counts as light
    // and 4 does not.
    if (getLife() <= 0 && static_cast<int>(resistance) <= 3) {
        die(0);
        return false;
    }
    // Enemies turn towards the attacker at every reaction, heroes only if the hit data asks for
    // it.
    if ((hit->getBeAttackData() && hit->getBeAttackData()->getISFlapX()) || m_RoleType == kEnemySide) {
        faceAttacker(attacker);
    }
    playNewActionAndStatus("fly", kAnimationStatusBeingAttack, engine::CallFunc::create([this] { onBeAttackCallBack(); }),
        false);
    return true;
}

// A hit stronger than this role's resistance and body armour knocks it back.
bool VZRole::knockedBack(const VZHit* hit) const
{
    const int armour = m_MonsterData ? m_MonsterData->getPaBody() : 0;
    // Strictly greater: with a resistance of 4 and armour of 1, level 5 leaves the role unmoved
    // and level 6 knocks it back.
    return hit->getAttackLV() > m_UnderAttackLevel + armour;
}

void VZRole::hitStop(const VZHit* hit)
{
    const VZHitLevelData* level = hit->getHitLevelData();
    if (level && level->getRoleObject() == 1) {
        pauseAction(level->getStopFrame());
        changeFps(level->getFPS(), level->getFpsTime(), false);
    }
}

// The hit takes hold of the role: no get-up or timed walk continues, its AI notices, a grab places it.
void VZRole::takeHit(VZRole* attacker, VZHit* hit)
{
    // Stopping by tag also drops the callbacks, so the old timer cannot make a role get up in the
    // middle of the new reaction.
    stopActionByTag(kDelayedGetUpTag);
    if (m_AIController) {
        m_AIController->beAttack();
    }
    stopActionByTag(kTimedWalkTag);
    setPeltPosition(attacker, hit);
}

void VZRole::faceAttacker(const VZRole* attacker)
{
    const float ax = attacker->getPositionX();
    const float aw = attacker->getRCBeingAttack(true).size.width;
    // The border lies half a body behind the attacker, so a role overlapping it still counts as in
    // front. For an attacker at 100, 40 wide and facing right, everything beyond 80 turns left; if
    // it faces left, everything before 120 turns right.
    const bool left = attacker->isFacingLeft() ? getPositionX() >= ax + aw * 0.5f : getPositionX() > ax - aw * 0.5f;
    setRoleFilpX(left, true);
}

// Moves the role into the centre of the attacker's grab rectangle, going through world coordinates
// as the two may have different parents. Without a grab the role stays where it is.
void VZRole::setPeltPosition(VZRole* attacker, VZHit*)
{
    const engine::Rect grab = attacker->getRCThrrow(true);
    if (std::fabs(grab.origin.x) == kUnsetThrow || !getParent()) {
        return;
    }
    const engine::Rect world = attacker->toWorld(grab);
    const engine::Point centre(world.origin.x + grab.size.width * 0.5f, world.origin.y + grab.size.height * 0.5f);
    setPosition(getParent()->convertToNodeSpace(centre));
    updateEffectPosition();
}

// The end of a reaction that leads to no fall. Death is decided here and not at the blow, so that
// a heavy killing hit plays to its end.
void VZRole::reactionEnded()
{
    if (getLife() > 0) {
        standOn(false);
        if (m_AIController) {
            m_AIController->beAttackEnd();
        }
    } else {
        die(0);
    }
}

// The "fly" animation is over. On the ground the fall follows at once; in the air the role flies
// on, and tick() calls for the fall when it lands.
void VZRole::onBeAttackCallBack()
{
    if (getPositionY() > getStartPosY()) {
        if (getLife() < 1 && !hasAction("fall")) {
            die(0);
            return;
        }
        // The launch speed collected during the animation becomes the movement speed. Clearing
        // m_SpeedY afterwards is what lets tick() apply gravity.
        m_SpeedMoveX = m_SpeedX;
        m_SpeedMoveY = m_SpeedY;
        m_SpeedX = 0;
        m_SpeedY = 0;
        m_AnimationStatus = kAnimationStatusHitFly;
        return;
    }
    if (!fall()) {
        reactionEnded();
    }
}

bool VZRole::fall()
{
    if (m_AnimationStatus == kAnimationStatusDead || !hasAction("fall")) {
        return false;
    }
    playNewActionAndStatus("fall", kAnimationStatusFallover, engine::CallFunc::create([this] { onFallEnd(); }), false);
    // One fall for each hit: with the entry gone, hasAction("fall") is false until the next hit
    // builds a new one.
    getAnimations()->removeObjectForKey("fall");
    return true;
}

void VZRole::onFallEnd()
{
    if (getLife() > 0) {
        delayGetUp();
    } else {
        die(0);
    }
}

void VZRole::delayGetUp()
{
    float delay = 0;
    if (m_RoleType == kHeroSide) {
        // A hero gets up without waiting and is protected meanwhile, so it cannot be struck down
        // again at once.
        getDicBuffs()->setObject(engine::String::createWithFormat("%f", 3.0), kInvulnerableBuff);
    } else {
        // Between 0 and 0.99 seconds, so that enemies felled together do not rise together.
        delay = static_cast<float>(lrand48() % 100) / 100;
    }
    engine::Sequence* wait = engine::Sequence::createWithTwoActions(
        engine::DelayTime::create(delay), engine::CallFunc::create([this] { onDelayGetUpEnd(); }));
    wait->setTag(kDelayedGetUpTag);
    runAction(wait);
}

void VZRole::onDelayGetUpEnd()
{
    // Checked again because an attack of type 1 can take life while the role lies there, without
    // starting a reaction.
    if (getLife() < 1) {
        die(0);
        return;
    }
    m_AnimationStatus = kAnimationStatusGetUp;
    getUp();
}

void VZRole::getUp()
{
    if (m_AnimationStatus != kAnimationStatusDead) {
        playNewActionAndStatus("getUp", kAnimationStatusGetUp, engine::CallFunc::create([this] { onGetUpEnd(); }), false);
    }
}

void VZRole::onGetUpEnd()
{
    if (m_AIController) {
        m_AIController->beAttackEnd();
    }
    if (getLife() > 0) {
        standOn(false);
    } else {
        die(0);
    }
}

// The single way into the dead status; a second call returns false and changes nothing. The reason
// is kept for removeSelf(), which lets only reason 0 count towards the end of the mission.
bool VZRole::die(int reason)
{
    if (m_AnimationStatus == kAnimationStatusDead) {
        return false;
    }
    if (m_RoleType == kHeroSide) {
        Log::sharedLog()->logInfo(3, "VZRole::die(%d) 0x%x,id=%s", reason,
            static_cast<unsigned int>(reinterpret_cast<uintptr_t>(this)),
            m_MonsterData ? m_MonsterData->getID().c_str() : "");
    }
    // Removing the appear effect also drops its end callback, which would otherwise start the AI
    // of a dead role.
    removeEffectRole(m_appearEffect);
    if (m_auraRole) {
        m_auraRole->removeNodeInMaps();
        m_auraRole->removeFromParentAndCleanup(true);
        m_auraRole = nullptr;
    }
    // Cancels walks, get-up timers and the delayed showing before the die animation begins, as
    // their callbacks do not expect a dead role.
    stopAllActions();
    stopAI();
    m_deathReason = reason;
    playNewActionAndStatus("die", kAnimationStatusDead, engine::CallFunc::create([this] { onDieEnd(); }), false);
    addDieSprite();
    countTask();
    return true;
}

void VZRole::countTask() const
{
    // Each row is mission type, enemy type and task: a boss (3) killed in a mission of type 2
    // finishes task 6. No pair occurs twice, so a death finishes at most one task.
    static const int tasks[][3] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {2, 1, 5}, {2, 3, 6}, {5, 3, 13}};
    const int type = currentMissionType();
    for (const auto& task : tasks) {
        if (task[0] == type && task[1] == getEnemyType()) {
            DataManager::shareDataManager()->getUserData()->finishTask(task[2], "");
        }
    }
}

void VZRole::addDieSprite()
{
    if (m_isDie) {
        // Loot and fragments come once for each role object, whatever leads here.
        return;
    }
    m_isDie = true;
    if (m_RoleType == kEnemySide) {
        drop(m_MonsterData ? m_MonsterData->getEnemyType() : 0);
    }
    dieBoom();
}

void VZRole::dieBoom()
{
    const VZAction* boom = actionNamed("boom");
    const VZAnimateData* data = boom && boom->getAnimate() ? boom->getAnimate()->getAnimateData() : nullptr;
    if (!data || !m_MapScene) {
        return;
    }
    // The "boom" animation is not played: each of its frames supplies the picture for one
    // fragment. The fragments take over the scale of the role's sprite so that they match its
    // size.
    for (engine::Ref* object : *data->getFrames()) {
        VZDieSprite* piece = VZDieSprite::create();
        piece->initWith(static_cast<VZAnimateFrameData*>(object)->m_roleFrameName);
        piece->setPosition(getPosition());
        piece->setMapHeight(m_MapHeight);
        piece->setScaleX(m_SpriteRole->getScaleX());
        piece->setScaleY(m_SpriteRole->getScaleY());
        m_MapScene->addRole(piece, getResName());
    }
}

// The role is queued for removal first; after that, in the arena, its side sends in the next
// fighter.
void VZRole::onDieEnd()
{
    dieFadeto();
    VZMissionManager* manager = battleManager();
    if (!manager || currentMissionType() != kArenaType) {
        return;
    }
    if (m_RoleType == kHeroSide) {
        manager->addNextMeHero();
    } else if (m_RoleType == kEnemySide) {
        manager->addNextEnemyHero();
    }
}

void VZRole::dieFadeto()
{
    removeSelf();
}

// Puts the role into the manager's removal lists and does not detach it here, since the call comes
// from the role's own animation callback. The membership tests keep it from being listed, and an
// enemy from being judged, twice.
void VZRole::removeSelf()
{
    removeNodeInMaps();
    VZMissionManager* manager = battleManager();
    if (!manager) {
        return;
    }
    if (m_RoleType != kEnemySide) {
        if (!manager->getArrayPartnerRemove()->containsObject(this)) {
            manager->getArrayPartnerRemove()->addObject(this);
        }
        return;
    }
    engine::Array* queue =
        m_RoleSubType == kObstacleSubType ? manager->getArrayObstaclesRemove() : manager->getArrayEnemyRemove();
    if (queue->containsObject(this)) {
        return;
    }
    queue->addObject(this);
    // Obstacles do not count towards victory, and neither do enemies that die for a reason other
    // than 0.
    if (m_RoleSubType != kObstacleSubType && m_deathReason == 0) {
        checkMission();
    }
}

void VZRole::checkMission()
{
    VZMissionManager* manager = battleManager();
    if (!manager || getLife() > 0 || m_RoleType != kEnemySide) {
        return;
    }
    if (!manager->getMissionData()) {
        Log::sharedLog()->logInfo(3, "VZRole::checkMission() 0x%x,pManager->getMissionData() return NULL",
            static_cast<unsigned int>(reinterpret_cast<uintptr_t>(this)));
        return;
    }
    const int type = currentMissionType();
    // Missions of these types are won by clearing all enemies once the mission has no more to
    // come; other types are not decided here.
    const bool decides = type == 1 || type == 3 || type == 5 || type == 6;
    if (decides && manager->allEnemyDead() && manager->isMissionEnd()) {
        // The camera goes to the last enemy before the win is announced.
        manager->setCamera(getPosition());
        manager->missionWin();
    }
}

// Runs on every change of life and acts only when none is left. Unlike checkMission() it does not
// wait for the die animation, so these outcomes are settled at the moment of the blow.
void VZRole::checkBossMission()
{
    VZMissionManager* manager = battleManager();
    if (getLife() > 0 || !manager) {
        return;
    }
    const unsigned int address = static_cast<unsigned int>(reinterpret_cast<uintptr_t>(this));
    if (currentMissionType() == kArenaType) {
        const bool enemy = m_RoleType == kEnemySide;
        if (enemy ? manager->isArenaWin() : manager->isArenaFaild()) {
            manager->setCamera(getPosition());
            if (enemy) {
                manager->missionWin();
            } else {
                manager->missionFailed();
            }
        }
        return;
    }
    if (manager->getHero() == this) {
        Log::sharedLog()->logInfo(3, "VZRole::checkBossMission() 0x%x,current hero(%s) dead and switchHero", address,
            m_MonsterData ? m_MonsterData->getID().c_str() : "");
        manager->switchHero();
        const VZRole* next = manager->getHero();
        // The dying hero is queued for removal only after its die animation and is still in the
        // list here, so a count of 1 means that no partner is left to take over.
        if (manager->getArrayPartner()->count() == 1) {
            manager->setCamera(getPosition());
            manager->missionFailed();
            Log::sharedLog()->logInfo(3, "VZRole::checkBossMission() 0x%x,pManager->missionFailed()", address);
        } else if (next == this) {
            Log::sharedLog()->logInfo(3, "VZRole::checkBossMission() 0x%x,switchHero but failed.", address);
        } else if (next) {
            Log::sharedLog()->logInfo(3, "VZRole::checkBossMission() 0x%x,new hero(%s)", address,
                next->getMonsterData() ? next->getMonsterData()->getID().c_str() : "");
        } else {
            Log::sharedLog()->logInfo(3, "VZRole::checkBossMission() 0x%x,switchHero but null.", address);
        }
    }
    // The death of a boss wins the mission at once, even if other enemies are still alive.
    if (m_RoleType == kEnemySide && m_MonsterData && m_MonsterData->getEnemyType() == kBossType) {
        manager->setCamera(getPosition());
        manager->missionWin();
    }
}

void VZRole::thrrow(VZAnimateFrameData* frame, engine::Array* hitRoles)
{
    launchProjectiles(this, frame, hitRoles, nullptr);
}

// Plays a reaction without a hit or damage. The part after the first underscore names it: "a_b"
// gives "b", and a name without an underscore gives an empty text.
void VZRole::runBeAttackActionTest(const std::string& name)
{
    if (m_AnimationStatus == kAnimationStatusDead) {
        return;
    }
    const size_t underscore = name.find('_');
    const std::string reaction = underscore == std::string::npos ? std::string() : name.substr(underscore + 1);
    setBeAttackAction("fly", reaction);
    setBeAttackAction("fall", reaction);
    // The status stays at standing and not at being attacked, but the end callback leads into the
    // same fall and get-up as a real hit.
    playNewActionAndStatus("fly", kAnimationStatusStandOn, engine::CallFunc::create([this] { onBeAttackCallBack(); }),
        false);
}
