/*
 * Drives a battle role from its animation. Playing an action sends frame notifications, and the
 * frames meant for this role's own sprite set its speed, scale, opacity and rectangles, move it,
 * and then start hits and throws. The picture sits inside the role, while the effect sprites live
 * in the map scene and are kept in step by copying position and rotation. Three speed wrappers,
 * for the picture and the two effects, share pauses and slow motion. Map scene and monster data
 * have to be set before initWithRoleData, which reads both.
 */
#include "game/battle/VZRoleBase.h"

#include "engine/actions/FiniteTimeAction.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Invocation.h"
#include "engine/core/NotificationCenter.h"
#include "game/battle/HitGeometry.h"
#include "game/battle/SharkAction.h"
#include "game/battle/VZAIController.h"
#include "game/battle/VZAction.h"
#include "game/battle/VZAnimate.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZProgressBar.h"
#include "game/battle/VZRemoteAttackSprite.h"
#include "game/battle/VZRole.h"
#include "game/battle/VZSpeed.h"
#include "game/battle/VZSpriteEffect.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/TimeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/VZAnimateData.h"
#include "game/data/hub/VZAnimateFrameData.h"
#include "game/data/hub/VZHit.h"
#include "game/data/battle/VZHitLevelData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/battle/VZRemoteAttackData.h"
#include "game/data/hub/VZRoleData.h"
#include "game/host/AppHooks.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Marks a frame value as not set. A frame speed equal to it leaves the running speed as it is, and
// a throw rectangle whose x equals it is handed back untouched.
const float kUnset = -9999.0f;
const float kFrameInterval = 1.0f / 30;
const int kUnslowedFps = 30;
const int kTimedWalkTag = 123;
const int kBeingAttack = 14;
const int kHitFly = 15;
const int kPlaysPerStep = 2;

engine::Sprite* pictureSprite(engine::Texture2D* texture)
{
    return engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, 1, 1));
}

// Reflects a rectangle about x = 0 for a role that faces left. With x 10 and width 30 it covers 10
// to 40, so the new x is -10 - 30 = -40 and it covers -40 to -10.
engine::Rect mirrored(engine::Rect rect, bool left)
{
    if (left) {
        rect.origin.x = -rect.origin.x - rect.size.width;
    }
    return rect;
}

// The corners run round the edge in order, not row by row, so neighbouring entries share a side
// and the list can be used as a polygon.
std::vector<engine::Point> cornersOf(const engine::Rect& r)
{
    return {r.origin, engine::Point(r.origin.x, r.origin.y + r.size.height),
        engine::Point(r.origin.x + r.size.width, r.origin.y + r.size.height),
        engine::Point(r.origin.x + r.size.width, r.origin.y)};
}

void setSpriteY(engine::Node* sprite, float y)
{
    if (sprite) {
        sprite->setPositionY(y);
    }
}

} // namespace

VZRoleBase::VZRoleBase()
    : m_MapScene(nullptr), m_RoleType(0), m_RoleSubType(0), m_CurrentStopFrame(0), m_CurrentFps(kUnslowedFps),
      m_AnimationStatus(0), m_SpeedMoveX(0), m_SpeedMoveY(0), m_SpeedX(0), m_SpeedY(0), m_AccelerationX(0),
      m_AccelerationY(0), m_MoveCommobX(0), m_SpriteUnder(nullptr), m_SpriteUp(nullptr), m_SpriteRole(nullptr),
      m_SpriteUnderParent(nullptr), m_SpriteUpParent(nullptr), m_ISCanFlapX(true), m_MapHeight(0),
      m_PartentNode(nullptr), m_RoleScaleX(1), m_RoleScaleY(1), m_RoleBaseScale(1), m_SpriteScale(2), m_Speed(0),
      m_UnderAttackLevel(0), m_RoleBaseAlpha(1), m_RoleBaseRotation(0), m_AttackDistance(150),
      m_MonsterData(nullptr), m_UserRoleData(nullptr), m_ISRoleTouchEnable(false), m_AIController(nullptr)
{
    // These two containers are held for the whole life of the role, and the destructor gives up
    // that hold with a matching release().
    engine::assignRetained(m_hitRoles, engine::Array::create());
    engine::assignRetained(m_effectActions, engine::Dictionary::create());
    VZLeakUtils::share()->addClass("VZRoleBase");
}

VZRoleBase::~VZRoleBase()
{
    setMonsterData(nullptr);
    setUserRoleData(nullptr);
    setAIController(nullptr);
    setSpeedWrapper(m_roleSpeed, nullptr);
    setSpeedWrapper(m_upSpeed, nullptr);
    setSpeedWrapper(m_underSpeed, nullptr);
    m_hitRoles->release();
    m_effectActions->release();
    VZLeakUtils::share()->removeClass("VZRoleBase");
}

bool VZRoleBase::init()
{
    return VZSprite::init();
}

// Null when no mission is running, so callers have to test the result before using it.
VZMissionManager* VZRoleBase::battleManager()
{
    VZMission* mission = VZMission::currentMission();
    return mission ? mission->getMissionManager() : nullptr;
}

// A monster's resource ID wins over the role ID, so monsters can borrow another role's pictures.
// An empty ID falls through to the role data, and with neither the name is empty.
std::string VZRoleBase::getResName() const
{
    if (m_MonsterData && !m_MonsterData->getResID().empty()) {
        return m_MonsterData->getResID();
    }
    return getRoleData() ? getRoleData()->getRoleID() : std::string();
}

bool VZRoleBase::effectGlOne(const std::string& name)
{
    // Read and split once, on the first call, then shared by every role. A name found in this list
    // makes the function return false; other names give true.
    static const std::vector<std::string> normalBlending = split(readHeroJson("hero_effect_no_gl_one"), ",");
    return std::find(normalBlending.begin(), normalBlending.end(), name) == normalBlending.end();
}

void VZRoleBase::initWithRoleData(VZRoleData* roleData)
{
    VZSprite::initWithRoleData(roleData);
    const std::string name = getResName();
    // Without monster resource data the constructor's values stay: attack distance 150 and sprite
    // scale 2.
    if (m_MonsterData && m_MonsterData->getMonsterResData()) {
        m_AttackDistance = m_MonsterData->getMonsterResData()->getAIDistance();
        m_SpriteScale = m_MonsterData->getMonsterResData()->getSpriteScale();
    }
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(strPlatformResName(name + "_role", ".pkm"));
    setTexture(texture);
    setTextureRect(engine::Rect(0, 0, 1, 1));
    // The picture hangs under a separate node so that a shake can move that node while updateBody
    // keeps setting the picture's own y. Neither disturbs the other.
    m_shakeNode = pictureSprite(texture);
    addChild(m_shakeNode);
    m_SpriteRole = pictureSprite(texture);
    m_shakeNode->addChild(m_SpriteRole);

    const bool glOne = effectGlOne(name);
    const engine::Dictionary* animations = roleData ? roleData->getAnimations() : nullptr;
    // The picture is already in place here, so a role without animations, frames or a map scene
    // still works. It just has no effect sprites, and later code tests those pointers for null.
    if (!animations || animations->count() == 0) {
        return;
    }
    // The first animation alone decides which effect sprites exist. runEffectAction skips an
    // effect whose sprite was not made here.
    const VZAnimateData* first = static_cast<VZAnimateData*>(animations->begin()->getObject());
    if (first->getFrames()->count() == 0 || !m_MapScene) {
        return;
    }
    if (first->hasEffectDown()) {
        m_SpriteUnderParent = makeEffectHolder(name + "_effdown", m_SpriteUnder, glOne);
        m_SpriteUnderParent->setZOrder(getZOrder());
        m_MapScene->addEffectDown(m_SpriteUnderParent, name, glOne);
    }
    if (first->hasEffectUp()) {
        m_SpriteUpParent = makeEffectHolder(name + "_effup", m_SpriteUp, glOne);
        m_MapScene->addEffectUp(m_SpriteUpParent, name, glOne);
    }
}

// Returns the holder, which the caller adds to the map scene, and passes the sprite that plays the
// frames back through effect. The holder takes the role's position and rotation, while scale, flip
// and opacity go to the inner sprite.
engine::Sprite* VZRoleBase::makeEffectHolder(const std::string& sheet, VZSpriteEffect*& effect, bool glOne)
{
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(strPlatformResName(sheet, ".pkm"));
    engine::Sprite* holder = engine::Sprite::createWithTexture(texture, engine::Rect());
    effect = VZSpriteEffect::create();
    effect->setTexture(texture);
    effect->setTextureRect(glOne ? engine::Rect(0, 0, 1, 1) : engine::Rect());
    holder->addChild(effect);
    return holder;
}

void VZRoleBase::onEnter()
{
    VZSprite::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(VZRoleBase::onSpriteFrameUpdate), VZAnimate::kEventAnimateUpdate, nullptr);
}

// Undoes onEnter's registration and drops the speed wrappers and struck roles. With m_roleSpeed
// gone, the next runNewAction has no earlier rate to carry over.
void VZRoleBase::onExit()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, VZAnimate::kEventAnimateUpdate);
    setSpeedWrapper(m_roleSpeed, nullptr);
    setSpeedWrapper(m_upSpeed, nullptr);
    setSpeedWrapper(m_underSpeed, nullptr);
    m_hitRoles->removeAllObjects();
    VZSprite::onExit();
}

void VZRoleBase::tick(float dt)
{
    VZSprite::tick(dt);
    updateBuffStatus(dt);
}

void VZRoleBase::onSpriteFrameUpdate(engine::Ref* object)
{
    // The notification is registered without a sender filter, so frames of other roles arrive here
    // too. Comparing the target with m_SpriteRole keeps a role from acting on someone else's
    // frame.
    engine::Dictionary* payload = dynamic_cast<engine::Dictionary*>(object);
    if (!payload || !m_SpriteRole || payload->objectForKey(VZAnimate::kKeyTarget) != m_SpriteRole) {
        return;
    }
    VZAnimateData* data = dynamic_cast<VZAnimateData*>(payload->objectForKey(VZAnimate::kKeyData));
    const engine::Integer* index = dynamic_cast<engine::Integer*>(payload->objectForKey(VZAnimate::kKeyFrameIndex));
    // The index is checked against the frame list before use, so an incomplete or out-of-range
    // payload is ignored.
    if (!data || !index || index->getValue() < 0 ||
        index->getValue() >= static_cast<int>(data->getFrames()->count())) {
        return;
    }
    updateFrameData(static_cast<VZAnimateFrameData*>(data->getFrames()->objectAtIndex(index->getValue())));
}

// Limits how often one sound path plays, using a count in the mission manager's dictionary. Counts
// 0 and 1 play and are raised by one; at 2 the call returns 0 and plays nothing. Without a manager
// there is no limit.
unsigned int VZRoleBase::playBattleSound(const std::string& path)
{
    VZMissionManager* manager = battleManager();
    engine::Dictionary* counts = manager ? manager->getDicCurrentSounds() : nullptr;
    const engine::Integer* count = counts ? dynamic_cast<engine::Integer*>(counts->objectForKey(path)) : nullptr;
    const int played = count ? count->getValue() : 0;
    if (played >= kPlaysPerStep) {
        return 0;
    }
    if (counts) {
        counts->setObject(engine::Integer::create(played + 1), path);
    }
    return engine::SimpleAudioEngine::getInstance()->playEffect(path, false);
}

// Applies one frame. The order matters: scale comes before the speeds that use it, the rectangles
// before the move that needs the body height, and the hit before the throw, so that a throw can
// aim at roles struck in this same frame.
void VZRoleBase::updateFrameData(VZAnimateFrameData* frame)
{
    if (!frame) {
        return;
    }
    if (!frame->m_soundName.empty() && getRoleData()) {
        m_lastSoundId = playBattleSound("sound/role/" + getRoleData()->getRoleID() + "/" + frame->m_soundName + ".mp3");
    }
    m_ISCanFlapX = frame->m_flipAllowed;
    m_UnderAttackLevel = frame->m_beAttackLevel;
    // The frame's own rotation changes sign when the role faces left, but the base rotation is
    // added afterwards and keeps its sign.
    setRotation((isFacingLeft() ? -frame->m_rotation : frame->m_rotation) + m_RoleBaseRotation);
    setRoleAlpha(frame->m_alpha);
    setRoleBaseScale(frame->m_scaleX, frame->m_scaleY);
    // Knock-back speeds are used as given, whatever the role's size. The test reads the status
    // left by earlier frames, because this frame's own status is stored further down. With scale
    // 2, a frame speed of 3 becomes 6, or stays 3 in these two states.
    const bool unscaled = m_AnimationStatus == kBeingAttack || m_AnimationStatus == kHitFly;
    if (frame->m_speedX != kUnset) {
        m_SpeedX = frame->m_speedX * (unscaled ? 1 : m_RoleScaleX);
    }
    if (frame->m_speedY != kUnset) {
        m_SpeedY = frame->m_speedY * (unscaled ? 1 : m_RoleScaleY);
    }
    // Balances the m_gravity that updatePosition takes off before moving, so a frame speed of 5
    // moves the role by exactly 5 in this call.
    m_SpeedY += m_gravity;
    // An empty status keeps the current one. Text that doesn't start with a number becomes 0.
    if (!frame->m_animationStatus.empty()) {
        m_AnimationStatus = std::atoi(frame->m_animationStatus.c_str());
    }
    m_rcAttack = frame->m_attackRect;
    m_rcBeingAttack = frame->m_bodyRect;
    m_rcThrrow = frame->m_throwRect;
    updateBody();
    updatePosition();
    // Both a non-zero attack width and a hit name are needed, so a frame with just one of them
    // strikes nobody.
    if (m_rcAttack.size.width != 0 && !frame->m_hitName.empty()) {
        applyHit(frame);
    }
    if (!frame->m_throwId.empty()) {
        thrrow(frame, m_hitRoles);
    }
}

// Finds the hits cached under this role's ID. The result is null when the cache has no dictionary
// for that ID.
engine::Dictionary* VZRoleBase::hitTable() const
{
    const std::string roleName = getRoleData() ? getRoleData()->getRoleID() : std::string();
    return dynamic_cast<engine::Dictionary*>(DataCacheManager::shareManager()->getDicHitCache()->objectForKey(roleName));
}

VZHit* VZRoleBase::cachedHit(const std::string& hitName) const
{
    engine::Dictionary* table = hitTable();
    return table ? dynamic_cast<VZHit*>(table->objectForKey(hitName)) : nullptr;
}

// Looks for the hit on the frame first, then in the role's shared table, and builds a new one
// last. A new hit goes into the table, if there is one, so that other frames with the same hit
// name find it.
VZHit* VZRoleBase::hitOfFrame(VZAnimateFrameData* frame)
{
    if (frame->m_hit) {
        return frame->m_hit;
    }
    const std::string roleName = getRoleData() ? getRoleData()->getRoleID() : std::string();
    engine::Dictionary* table = hitTable();
    VZHit* hit = cachedHit(frame->m_hitName);
    if (!hit) {
        hit = VZHit::create();
        hit->initWith(roleName, frame->m_hitName);
        if (table) {
            table->setObject(hit, frame->m_hitName);
        }
    }
    frame->setHit(hit);
    if (frame->getAnimateData()) {
        hit->setAttackHurtData(frame->getAnimateData()->getAttackData());
    }
    return hit;
}

// Strikes with the frame's hit and remembers who was struck. Frames in a row with the same hit
// name form one blow: m_hitRoles keeps growing and is handed to hit() as the roles already struck.
// A different name empties the list, and hit() then receives null.
void VZRoleBase::applyHit(VZAnimateFrameData* frame)
{
    VZHit* hitData = hitOfFrame(frame);
    if (!hitData) {
        return;
    }
    const bool sameHit = hitData->getHitName() == m_lastHitName;
    if (!sameHit) {
        m_hitRoles->removeAllObjects();
    }
    engine::Array* roles = hit(hitData, sameHit ? m_hitRoles : nullptr);
    const VZHitLevelData* level = hitData->getHitLevelData();
    // Effects normally need at least one struck role, but a hit level whose getISHited() is false
    // gets them even on a miss.
    const bool applied = (roles && roles->count() > 0) || (level && !level->getISHited());
    if (applied) {
        applyHitEffects(hitData);
    }
    if (m_AIController && !m_AIController->getISRunAI()) {
        runSharkAction(hitData, applied);
    }
    // Stored last, because sameHit has to compare with the previous frame's name.
    m_lastHitName = hitData->getHitName();
    if (roles) {
        m_hitRoles->addObjectsFromArray(roles);
    }
}

// Object type 1 pauses and slows this role alone, while type 2 changes the rate of the whole world
// through the app hook. Other types do nothing.
void VZRoleBase::applyHitEffects(VZHit* hit)
{
    const VZHitLevelData* level = hit->getHitLevelData();
    if (!level) {
        return;
    }
    if (level->getRoleObject() == 1) {
        // A stop replaces the running one only if it is longer, and a rate only if it is slower,
        // so a weak hit can't cut short the effect of a strong one.
        if (m_CurrentStopFrame < level->getStopFrame()) {
            pauseAction(level->getStopFrame());
        }
        if (level->getFPS() < m_CurrentFps) {
            changeFps(level->getFPS(), level->getFpsTime(), false);
        }
    } else if (level->getRoleObject() == 2 && level->getFPS() > 0) {
        AppHooks::shared().runWorldFpsChange(level->getSharkLV(), static_cast<float>(level->getFPS()),
            level->getFpsTime());
    }
}

// Strikes nobody here. The empty array means that applyHit runs effects just for levels that don't
// require a struck role.
engine::Array* VZRoleBase::hit(VZHit*, engine::Array*)
{
    return engine::Array::create();
}

// updateFrameData calls this with the roles struck so far; in this class it launches nothing.
void VZRoleBase::thrrow(VZAnimateFrameData*, engine::Array*) {}

// All three speed slots change through here, so that the retain on the new wrapper and the release
// of the old one stay paired.
void VZRoleBase::setSpeedWrapper(VZSpeed*& slot, VZSpeed* speed)
{
    engine::assignRetained(slot, speed);
}

// Freezes the picture and both effects together for a number of frames. During a stop of 5, a
// request for 3 is ignored, while 5 or 8 takes over. m_CurrentStopFrame isn't counted down; it
// holds the requested length until onRoleStopEnd clears it.
void VZRoleBase::pauseAction(int frames)
{
    if (frames < m_CurrentStopFrame) {
        return;
    }
    for (VZSpeed* speed : {m_roleSpeed, m_upSpeed, m_underSpeed}) {
        if (speed) {
            speed->pause(frames);
        }
    }
    m_CurrentStopFrame = frames;
}

// Slows the picture and effects for the given seconds by turning the rate into a frame interval,
// so 15 becomes 1/15 second. A rate above the current one is refused unless forced, and an equal
// one is applied again. The rate counts as current until onRoleFpsEnd sets it back to 30.
void VZRoleBase::changeFps(int fps, float seconds, bool force)
{
    // A rate of 0 or less means no slow motion.
    if (fps <= 0 || (fps > m_CurrentFps && !force)) {
        return;
    }
    for (VZSpeed* speed : {m_roleSpeed, m_upSpeed, m_underSpeed}) {
        if (speed) {
            speed->changeFps(1.0f / static_cast<float>(fps), seconds);
        }
    }
    m_CurrentFps = fps;
}

// Called by the picture's speed wrapper when its stop ends. Until then pauseAction refuses shorter
// stops.
void VZRoleBase::onRoleStopEnd(engine::Ref*)
{
    m_CurrentStopFrame = 0;
}

void VZRoleBase::onRoleFpsEnd(engine::Ref*)
{
    m_CurrentFps = kUnslowedFps;
}

// Shakes the world for the hero's hits alone; other roles leave at the pointer comparison.
void VZRoleBase::runSharkAction(VZHit* hit, bool applied)
{
    VZMissionManager* manager = battleManager();
    const VZHitLevelData* level = hit ? hit->getHitLevelData() : nullptr;
    if (!applied || !level || !manager || static_cast<VZRoleBase*>(manager->getHero()) != this) {
        return;
    }
    AppHooks::shared().runSharkAction(level->getSharkLV(), static_cast<float>(level->getFPS()), level->getFpsTime());
}

// Shakes the role's picture sideways. Call it before pauseAction for the same hit: afterwards
// m_CurrentStopFrame equals the level's stop length and this returns at once. A stop length of 0
// never shakes.
void VZRoleBase::runRoleSharkAction(VZHit* hit)
{
    const VZHitLevelData* level = hit ? hit->getHitLevelData() : nullptr;
    if (!level || !m_shakeNode || m_CurrentStopFrame >= level->getStopFrame()) {
        return;
    }
    m_shakeNode->stopAllActions();
    // An earlier shake may have been stopped halfway, which would leave the node 2 units off
    // centre.
    m_shakeNode->setPosition(engine::Point(0, 0));
    std::vector<engine::Point> offsets;
    // Gives stop length + 4 offsets, each stored twice. A stop of 5 makes 9 offsets and 18
    // entries: 2, 2, -2, -2 and so on, ending with 2, 2. The end callback is therefore needed to
    // bring the node back to 0.
    for (int i = 0; i <= level->getStopFrame() + 3; ++i) {
        const engine::Point offset(i % 2 == 0 ? 2.0f : -2.0f, 0);
        offsets.push_back(offset);
        offsets.push_back(offset);
    }
    SharkAction* shake = SharkAction::create();
    shake->setSharkPos(offsets);
    shake->setInvocation(engine::Invocation::create(this, menu_selector(VZRoleBase::onShakeNodeEnd)));
    VZSpeed* speed = VZSpeed::create(shake, kFrameInterval);
    if (level->getFPS() > 0) {
        speed->changeFps(1.0f / static_cast<float>(level->getFPS()), level->getFpsTime());
    }
    m_shakeNode->runAction(speed);
}

void VZRoleBase::onShakeNodeEnd(engine::Ref*)
{
    if (m_shakeNode) {
        m_shakeNode->setPosition(engine::Point(0, 0));
    }
}

bool VZRoleBase::isFacingLeft() const
{
    return isFlipX();
}

// Body rectangle of the current frame, mirrored and then scaled. When centred, the stored y is
// replaced by minus half the height, since the role's position is the middle of its body. A height
// of 60 at scale 2 gives y -60 and height 120.
engine::Rect VZRoleBase::getRCBeingAttack(bool centred) const
{
    engine::Rect rect = mirrored(m_rcBeingAttack, isFacingLeft());
    if (centred) {
        rect.origin.y = -rect.size.height * 0.5f;
    }
    return engine::Rect(rect.origin.x * m_RoleScaleX, rect.origin.y * m_RoleScaleY, rect.size.width * m_RoleScaleX,
        rect.size.height * m_RoleScaleY);
}

engine::Rect VZRoleBase::getRCAttack(bool centred) const
{
    const engine::Rect mirror = mirrored(m_rcAttack, isFacingLeft());
    engine::Rect rect(mirror.origin.x * m_RoleScaleX, mirror.origin.y * m_RoleScaleY, mirror.size.width * m_RoleScaleX,
        mirror.size.height * m_RoleScaleY);
    // Unlike the body, the attack keeps its height relative to the body when centred. With attack
    // y 40 and a body from 0 to 60 at scale 1, the result is 40 - 30 = 10, that is 10 above the
    // body's middle.
    if (centred) {
        const engine::Rect body = getRCBeingAttack(false);
        rect.origin.y -= body.origin.y + body.size.height * 0.5f;
    }
    return rect;
}

engine::Rect VZRoleBase::getRCThrrow(bool centred) const
{
    // Returned without mirroring or scaling, so the marker survives and a caller can still
    // recognise an unset rectangle.
    if (m_rcThrrow.origin.x == kUnset) {
        return m_rcThrrow;
    }
    engine::Rect rect = mirrored(m_rcThrrow, isFacingLeft());
    if (centred) {
        rect.origin.y = -rect.size.height * 0.5f;
    }
    return engine::Rect(rect.origin.x * m_RoleScaleX, rect.origin.y * m_RoleScaleY, rect.size.width * m_RoleScaleX,
        rect.size.height * m_RoleScaleY);
}

// Converts the origin alone, so a scaled parent does not change the size. Without a parent the
// role's position isn't added and the origin stays local.
engine::Rect VZRoleBase::toWorld(const engine::Rect& rect) const
{
    const engine::Point origin = getParent() ? getParent()->convertToWorldSpace(getPosition() + rect.origin) : rect.origin;
    return engine::Rect(origin, rect.size);
}

std::vector<engine::Point> VZRoleBase::getRCAttackPoint() const
{
    return cornersOf(toWorld(getRCAttack(true)));
}

std::vector<engine::Point> VZRoleBase::getRCBeAttackPoint() const
{
    return cornersOf(toWorld(getRCBeingAttack(true)));
}

// Scaled body of frame 0 of the first animation, not mirrored. It serves as a fixed reference for
// placing the picture, whatever the current frame's body is. With no animation data it is an empty
// rectangle.
engine::Rect VZRoleBase::getFirstFrameBody() const
{
    const engine::Dictionary* animations = getAnimations();
    if (!animations || animations->count() == 0) {
        return engine::Rect();
    }
    const VZAction* action = static_cast<VZAction*>(animations->begin()->getObject());
    const VZAnimateData* data = action->getAnimate() ? action->getAnimate()->getAnimateData() : nullptr;
    if (!data || data->getFrames()->count() == 0) {
        return engine::Rect();
    }
    const engine::Rect body = static_cast<VZAnimateFrameData*>(data->getFrames()->objectAtIndex(0))->m_bodyRect;
    return engine::Rect(body.origin.x * m_RoleScaleX, body.origin.y * m_RoleScaleY, body.size.width * m_RoleScaleX,
        body.size.height * m_RoleScaleY);
}

// Height of the role's position when it stands on the floor: floor plus half of the current body.
// A floor at 100 and a scaled body height of 120 give 160.
float VZRoleBase::getStartPosY() const
{
    return m_MapHeight + getRCBeingAttack(true).size.height * 0.5f;
}

// Shifts the pictures so that the reference body's middle falls on the role's position. A body
// with y 10 and height 100 has its middle at 60, so the pictures go to -60.
void VZRoleBase::updateBody()
{
    const engine::Rect body = getFirstFrameBody();
    const float y = -(body.origin.y + body.size.height * 0.5f);
    setSpriteY(m_SpriteRole, y);
    setSpriteY(m_SpriteUp, y);
    setSpriteY(m_SpriteUnder, y);
}

// Moves one step, then clamps to the floor and only after that moves the effects, so they never
// show a spot below the floor. Horizontal speed is stored as forward speed and turned round here
// when facing left. Accelerations are added last and count from the next step.
void VZRoleBase::updatePosition()
{
    const float vx = isFacingLeft() ? -m_SpeedX : m_SpeedX;
    m_SpeedY -= m_gravity;
    if (vx != 0 || m_SpeedY != 0) {
        roleMove(engine::Point(vx, m_SpeedY));
    }
    landOnFloor();
    updateEffectPosition();
    m_SpeedX += m_AccelerationX;
    m_SpeedY += m_AccelerationY;
}

// Lifts a role that is below the floor and ends its vertical motion; horizontal speed stays.
// Returns false when the role stands exactly on the floor. A frame with a taller body raises the
// limit too: 20 more in height lifts it by 10.
bool VZRoleBase::landOnFloor()
{
    const float floor = getStartPosY();
    if (!(getPositionY() < floor)) {
        return false;
    }
    setPositionY(floor);
    m_AccelerationY = 0;
    m_SpeedY = 0;
    m_SpeedMoveY = 0;
    return true;
}

void VZRoleBase::roleMove(const engine::Point& offset)
{
    setPosition(getPosition() + offset);
}

// Does nothing here. runNewAction calls it when a new action cuts a timed walk short.
void VZRoleBase::onMoveToEnd() {}

void VZRoleBase::updateEffectPosition()
{
    for (engine::Sprite* holder : {m_SpriteUnderParent, m_SpriteUpParent}) {
        if (holder) {
            holder->setPosition(getPosition());
            holder->setRotation(getRotation());
        }
    }
    if (!m_lifeBar && !m_bluetoothMarker) {
        return;
    }
    const engine::Rect body = getRCBeingAttack(true);
    // The life bar and marker are placed in the map scene's coordinates, so the role's position
    // goes through world space first.
    const engine::Point at = m_MapScene && getParent()
        ? m_MapScene->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition()))
        : getPosition();
    if (m_lifeBar) {
        // Offsets start at the body's middle. A body 60 high puts the bar 30 + 15 = 45 above it
        // and the marker 30 + 35 = 65.
        m_lifeBar->setPosition(at + engine::Point(-body.size.width * 0.5f, 15 + body.size.height * 0.5f));
    }
    if (m_bluetoothMarker) {
        m_bluetoothMarker->setPosition(at + engine::Point(0, 35 + body.size.height * 0.5f));
    }
}

// Combines the frame's scale with the role's base scale. That product also sizes rectangles and
// speeds, while m_SpriteScale touches just the pictures. With 1, base 1 and sprite scale 2, the
// rectangles keep their size, the picture is drawn at 2 and the effects at 4.
void VZRoleBase::setRoleBaseScale(float x, float y)
{
    m_RoleScaleX = x * m_RoleBaseScale;
    m_RoleScaleY = y * m_RoleBaseScale;
    if (m_SpriteRole) {
        m_SpriteRole->setScaleX(m_RoleScaleX * m_SpriteScale);
        m_SpriteRole->setScaleY(m_RoleScaleY * m_SpriteScale);
    }
    for (engine::Sprite* effect : {static_cast<engine::Sprite*>(m_SpriteUp), static_cast<engine::Sprite*>(m_SpriteUnder)}) {
        if (effect) {
            effect->setScaleX(2 * m_RoleScaleX * m_SpriteScale);
            effect->setScaleY(2 * m_RoleScaleY * m_SpriteScale);
        }
    }
}

void VZRoleBase::setRoleAlpha(float alpha)
{
    // Alpha runs up to 255, not 1: 255 with a base of 0.5 gives 127. Only the low byte is kept, so
    // 256 would wrap round to 0.
    const uint8_t opacity = static_cast<uint8_t>(static_cast<int>(alpha * m_RoleBaseAlpha) & 0xff);
    for (engine::Sprite* sprite :
        {m_SpriteRole, static_cast<engine::Sprite*>(m_SpriteUp), static_cast<engine::Sprite*>(m_SpriteUnder)}) {
        if (sprite) {
            sprite->setOpacity(opacity);
        }
    }
}

// A frame can forbid turning through m_ISCanFlapX, and force overrides that. The role's own flip
// is what isFacingLeft reads, so it has to change together with the pictures.
void VZRoleBase::setRoleFilpX(bool flip, bool force)
{
    if (!m_ISCanFlapX && !force) {
        return;
    }
    setFlipX(flip);
    for (engine::Sprite* sprite :
        {m_SpriteRole, static_cast<engine::Sprite*>(m_SpriteUp), static_cast<engine::Sprite*>(m_SpriteUnder)}) {
        if (sprite) {
            sprite->setFlipX(flip);
        }
    }
}

void VZRoleBase::setSpeedZero()
{
    m_SpeedMoveX = 0;
    m_SpeedY = 0;
    m_AccelerationY = 0;
    m_SpeedX = 0;
    m_AccelerationX = 0;
}

// Puts the role on the floor at mapHeight before any frame has played. It therefore uses the first
// frame's body and not the current one, which may still be empty.
void VZRoleBase::setPartnerNode(engine::Node* node, float mapHeight)
{
    if (m_MonsterData && m_MonsterData->getMonsterResData()) {
        m_Speed = static_cast<int>(m_MonsterData->getMonsterResData()->getSpeed());
    }
    m_PartentNode = node;
    // Has to come before getFirstFrameBody, which multiplies by the role scale.
    setRoleBaseScale(1, 1);
    const engine::Rect body = getFirstFrameBody();
    m_MapHeight = mapHeight;
    const float pictureY = -(body.origin.y + body.size.height * 0.5f);
    setSpriteY(m_SpriteRole, pictureY);
    setSpriteY(m_SpriteUp, pictureY);
    setSpriteY(m_SpriteUnder, pictureY);
    const float standY = mapHeight + body.size.height * 0.5f;
    setPositionY(standY);
    setSpriteY(m_SpriteUnderParent, standY);
    setSpriteY(m_SpriteUpParent, standY);
    updateEffectPosition();
}

// Switches to another action. Speeds, the old picture action and a timed walk are ended before the
// name is looked up, so an unknown name leaves the role standing still and endAction is not used.
void VZRoleBase::runNewAction(const std::string& name, engine::FiniteTimeAction* endAction, bool loop)
{
    setSpeedZero();
    if (m_SpriteRole) {
        m_SpriteRole->stopAllActions();
    }
    if (getActionByTag(kTimedWalkTag)) {
        stopActionByTag(kTimedWalkTag);
        // The stopped walk won't reach its own end, so its finish is reported here.
        onMoveToEnd();
    }
    VZAction* action = actionNamed(name);
    VZAnimateData* animation = action && action->getAnimate() ? action->getAnimate()->getAnimateData() : nullptr;
    if (!animation || !m_SpriteRole) {
        return;
    }
    if (animation->hasRoleFrames()) {
        VZSpeed* speed = action->getActionWithCallBack(endAction, loop);
        if (m_roleSpeed) {
            // Carries a running slow motion over to the new action; otherwise changing action
            // would return the role to normal speed early.
            speed->changeFps(m_roleSpeed->getCurrentInterval(), m_roleSpeed->getChangeTime());
        }
        // Just the picture's wrapper reports the end of a stop or slow motion, so these callbacks
        // reset the state once and not once per track.
        speed->setFrameInvocation(engine::Invocation::create(this, menu_selector(VZRoleBase::onRoleStopEnd)));
        speed->setFpsChange(engine::Invocation::create(this, menu_selector(VZRoleBase::onRoleFpsEnd)));
        setSpeedWrapper(m_roleSpeed, speed);
        m_SpriteRole->runAction(speed);
    }
    runEffectAction(animation, loop);
}

// Starts an effect track on the sprite and returns its speed wrapper, or null if there is none.
// Tracks are built once per role and reused. The key joins attack key and mode, so the upper and
// lower effects of one animation don't replace each other.
VZSpeed* VZRoleBase::playTrack(engine::Sprite* sprite, VZAnimateData* animation, int mode, bool loop, VZSpeed* previous)
{
    const std::string key = animation->getAttackKey() + "#" + std::to_string(mode);
    VZAction* track = dynamic_cast<VZAction*>(m_effectActions->objectForKey(key));
    if (!track) {
        track = VZAction::create();
        track->initWithAnimata(animation, mode);
        m_effectActions->setObject(track, key);
    }
    VZSpeed* speed = track->getActionWithCallBack(nullptr, loop);
    if (!speed) {
        return nullptr;
    }
    if (previous) {
        speed->changeFps(previous->getCurrentInterval(), previous->getChangeTime());
    }
    sprite->runAction(speed);
    return speed;
}

void VZRoleBase::runEffectAction(VZAnimateData* animation, bool loop)
{
    // Both effects stop first, so that an effect of the previous action doesn't play on when the
    // new animation lacks one.
    for (engine::Sprite* sprite : {static_cast<engine::Sprite*>(m_SpriteUnder), static_cast<engine::Sprite*>(m_SpriteUp)}) {
        if (sprite) {
            sprite->stopAllActions();
        }
    }
    if (!animation) {
        return;
    }
    if (animation->hasEffectDown() && m_SpriteUnder) {
        setSpeedWrapper(m_underSpeed, playTrack(m_SpriteUnder, animation, VZAction::kModeEffectDown, loop, nullptr));
    }
    if (animation->hasEffectUp() && m_SpriteUp) {
        setSpeedWrapper(m_upSpeed, playTrack(m_SpriteUp, animation, VZAction::kModeEffectUp, loop, m_upSpeed));
    }
}

// Takes away what the role placed outside its own node tree; removing the role alone would leave
// these nodes in the map. The pointers are cleared even if a holder had no parent, so later calls
// skip them.
void VZRoleBase::removeNodeInMaps()
{
    if (m_SpriteUnderParent && m_SpriteUnderParent->getParent()) {
        if (m_SpriteUnder) {
            m_SpriteUnder->stopAllActions();
        }
        m_SpriteUnderParent->removeFromParentAndCleanup(true);
    }
    m_SpriteUnderParent = nullptr;
    m_SpriteUnder = nullptr;
    if (m_SpriteUpParent && m_SpriteUpParent->getParent()) {
        if (m_SpriteUp) {
            m_SpriteUp->stopAllActions();
        }
        m_SpriteUpParent->removeFromParentAndCleanup(true);
    }
    m_SpriteUpParent = nullptr;
    m_SpriteUp = nullptr;
    for (engine::Node* node : {static_cast<engine::Node*>(m_lifeBar), static_cast<engine::Node*>(m_bluetoothMarker)}) {
        if (node) {
            node->removeFromParentAndCleanup(true);
        }
    }
    m_lifeBar = nullptr;
    m_bluetoothMarker = nullptr;
    if (m_auraRole) {
        // The aura is a role with map nodes of its own, so those go before the aura itself.
        m_auraRole->removeNodeInMaps();
        m_auraRole->removeFromParentAndCleanup(true);
        m_auraRole = nullptr;
    }
}

// Builds a projectile for the owner and adds it to the manager's remote list, without placing it
// in the scene. Owner and frame must not be null. The same id names both the monster data and the
// caller's record.
VZRemoteAttackSprite* VZRoleBase::createThrrow(VZRole* owner, VZAnimateFrameData* frame, VZRemoteAttackData* record,
    const std::string& id, VZAttackHurtData* attackData)
{
    VZMissionManager* manager = battleManager();
    VZRemoteAttackSprite* projectile = VZRemoteAttackSprite::create();
    projectile->setRole(owner);
    projectile->setMapScene(owner->getMapScene());
    VZMonsterData* monster = VZMonsterData::create();
    monster->initWith(id);
    projectile->setMonsterData(monster);
    projectile->setRoleBaseScale(owner->getRoleBaseScale());
    if (monster->getMonsterResData()) {
        projectile->setSpriteScale(monster->getMonsterResData()->getSpriteScale());
    }
    // Without given attack data, it is taken from a cache keyed by role ID and animation name, and
    // created there on first use, so repeated throws share one object.
    if (!attackData) {
        const std::string roleName = owner->getRoleData() ? owner->getRoleData()->getRoleID() : std::string();
        engine::Dictionary* attacks = DataCacheManager::shareManager()->getDicAttackDataCache();
        const std::string key = roleName + "_" + frame->m_animationName;
        attackData = dynamic_cast<VZAttackHurtData*>(attacks->objectForKey(key));
        if (!attackData) {
            attackData = VZAttackHurtData::create();
            attackData->initWith(roleName, frame->m_animationName);
            attacks->setObject(attackData, key);
        }
    }
    projectile->setAttackData(attackData);
    projectile->setRemoteAttackData(record);
    projectile->initWithRoleID(monster->getResID());
    // The throw point is stored at scale 1 and has to grow with the owner.
    projectile->setThrrow(engine::Point(frame->m_throwPoint.x * owner->getRoleScaleX(),
        frame->m_throwPoint.y * owner->getRoleScaleY()));
    if (manager) {
        manager->getArrayRemote()->addObject(projectile);
    }
    return projectile;
}

void VZRoleBase::addThrow(VZRemoteAttackSprite* projectile)
{
    VZRole* owner = projectile->getRole();
    VZRole* target = projectile->getHitRole();
    const int posType = projectile->getRemoteAttackData() ? projectile->getRemoteAttackData()->getPosType() : 0;
    VZMapScene* scene = owner ? owner->getMapScene() : nullptr;
    // Types 0 and 1 can do without a target, but type 2 takes its place from the target and is
    // dropped without one. Other types are dropped too. A dropped projectile must also leave the
    // remote list that createThrrow put it in.
    const bool placed = owner && scene && (posType == 0 || posType == 1 || (posType == 2 && target));
    if (!placed) {
        if (VZMissionManager* manager = battleManager()) {
            manager->getArrayRemote()->removeObject(projectile);
        }
        return;
    }
    scene->addRole(projectile, projectile->getResName());
    projectile->setPartnerNode(posType == 2 ? static_cast<engine::Node*>(target) : owner->getParent(),
        owner->getMapHeight());
    // Forced, because the projectile has to face the owner's way even if its frame forbids
    // turning.
    projectile->setRoleFilpX(owner->isFacingLeft(), true);
    // The throw point is the starting place. Type 1 then changes only x to the target's, and type
    // 2 replaces the whole position, so this has to come first.
    projectile->setRemotePosition(projectile->getThrrow());
    if (posType == 1 && target) {
        projectile->setPositionX(target->getPositionX());
    } else if (posType == 2) {
        projectile->setPosition(target->getPosition());
    }
    projectile->setZOrder(owner->getZOrder() + 1);
}

// Launches the projectiles listed in the frame's throw ID, which may hold several IDs split by
// semicolons. Each record's object type chooses the targets, and each target gets its own
// projectile.
void VZRoleBase::launchProjectiles(VZRole* owner, VZAnimateFrameData* frame, engine::Array* hitRoles,
    VZAttackHurtData* attackData)
{
    VZMissionManager* manager = battleManager();
    if (!owner || !frame || !manager) {
        return;
    }
    const long long started = getCurrentTime();
    const VZAttackHurtData* attack = frame->getAnimateData() ? frame->getAnimateData()->getAttackData() : nullptr;
    // Missing attack data counts as harmful.
    const bool harmful = !attack || attack->getAttackType() == 0;
    const int type = getRoleType();
    // Chooses the side to aim at. A type 0 role gets true for a harmful attack and false
    // otherwise; for a type 1 role it is the other way round.
    const bool enemySide = harmful ? type == 0 : type == 1;
    for (const std::string& id : split(frame->m_throwId, ";")) {
        if (id.empty()) {
            continue;
        }
        VZRemoteAttackData* record = VZRemoteAttackData::create();
        record->initWith(id);
        std::vector<VZRole*> targets;
        bool untargeted = false;
        switch (record->getObjectType()) {
        case 0:
            untargeted = true;
            break;
        case 1:
            // The pick may be null if no role is found. The projectile is still made, and addThrow
            // then decides by position type whether it can stay.
            targets.push_back(manager->randomRole(enemySide));
            break;
        case 2:
            targets.push_back(harmful ? manager->nearestRole(owner, enemySide, true)
                                      : manager->lifeLeastRole(enemySide ? 1 : 0));
            break;
        case 3:
            for (engine::Ref* role : *manager->rolesByType(enemySide)) {
                targets.push_back(static_cast<VZRole*>(role));
            }
            break;
        case 4:
            targets.push_back(owner);
            break;
        case 5:
            // A null list counts as empty, so nothing is launched when no role was struck.
            for (engine::Ref* role : hitRoles ? *hitRoles : *engine::Array::create()) {
                targets.push_back(static_cast<VZRole*>(role));
            }
            break;
        default:
            break;
        }
        if (untargeted) {
            // One null entry makes the loop below run once for a projectile without a target.
            targets.push_back(nullptr);
        }
        for (VZRole* target : targets) {
            VZRemoteAttackSprite* projectile = createThrrow(owner, frame, record, id, attackData);
            // Must be set before addThrow, which reads the target to place the projectile.
            projectile->setHitRole(target);
            addThrow(projectile);
        }
    }
    Log::sharedLog()->logInfo(3, "VZRemoteAttackSprite::thrrow() spend time:%lld", getCurrentTime() - started);
}
