#pragma once

#include "game/battle/VZRoleBase.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Dictionary;
}

class ActionSeque;
class ItemData;
class VZDropSprite;
class VZHit;

// The fighting actor of a battle: heroes, partners, monsters, obstacles and animated map items.
// What it adds to the role base: walking with momentum on a floor line, jumping with one air
// attack, the attack combo ("A1", "A2", ...), the skills Q, W, E, R with their combos and
// cool-downs, the life bar and hero marker, its AI controller, the effect roles it spawns
// (level up, appear, aura, critical hit, hit spark), the floating numbers and labels, and the
// pickups of its drops.
class VZRole : public VZRoleBase {
public:
    static VZRole* create();

    VZRole();
    ~VZRole() override;

    void hurtValueAction(long value, bool critical, bool damage) override;
    void setLife(long life) override;
    void dropItem(ItemData* item) override;
    virtual engine::Dictionary* getDicActionSeque() const { return m_dicActionSeque; }
    virtual void setDicActionSeque(engine::Dictionary* seques);
    virtual engine::Dictionary* getDicSkillCD() const { return m_dicSkillCD; }
    virtual void setDicSkillCD(engine::Dictionary* cooldowns);
    QV_PROPERTY(int, BeAttackLV)
    QV_PROPERTY(int, RoleBeAttackLV)
    QV_PROPERTY(bool, ISShowLifeBar)
    QV_PROPERTY(int, UniqID)
    QV_PROPERTY(engine::Armature*, GuideArrow)
    QV_PROPERTY(int, JumpCD)
    QV_PROPERTY(bool, isDie)

public:
    void tick(float dt) override;
    void setPartnerNode(engine::Node* node, float mapHeight) override;
    void setRoleFilpX(bool flip, bool force) override;
    void updateFrameData(VZAnimateFrameData* frame) override;
    void roleMove(const engine::Point& offset) override;
    void onMoveToEnd() override;
    void onExit() override;
    // Also ends the level-up and appear effects, whose ends call back into this role.
    void removeNodeInMaps() override;

    // Commands of the player and the AI; each obeys the status table.
    void goLeft();
    void goRight();
    void move();
    void standOn(bool respectTable);
    bool jump();
    bool attack();
    bool skillAttack(int code);
    bool skillButtonAttack(int code);
    // Timed walks of the AI and the co-op client (tag 123).
    void moveTo(float dx);
    void moveToPosXAndDuration(float x, float seconds);
    void playNewActionAndStatus(const std::string& name, int status, engine::FiniteTimeAction* endAction, bool loop,
        const std::string& extraName = "");

    void startAI();
    void stopAI();
    void delayStarAI();

    void setLifeAndBar(long life);
    void showArenaLife(long life);
    float getHpPercentage();
    void setHpPercentage(float percent);
    void setRoleVisable(bool visible);
    void addBluetoothSpr(int player);

    bool isSkillCDing(const std::string& key) const;
    void setSkillCD(const std::string& animationName, const std::string& key);
    static std::string getSkillKey(int code);
    // Whether the role has an animation of that name.
    bool hasAction(const std::string& name) const;

    // Hurt, fall and death.
    engine::Array* hit(VZHit* hit, engine::Array* hitRoles) override;
    void thrrow(VZAnimateFrameData* frame, engine::Array* hitRoles) override;
    // This role's reaction to a hit; true when a knock-back started.
    bool runBeAttackAction(VZRole* attacker, VZHit* hit, const engine::Rect& attackRect, const engine::Point& point);
    // The co-op client's reduced reaction: the hit effect and, for a hit that knocks back, the
    // hit-stop and the hold of the hit; the life and the animation are the host's to change.
    // True when the hit would have knocked the role back.
    bool runBlueToothBeAttackAction(VZRole* attacker, VZHit* hit, const engine::Rect& attackRect,
                                    const engine::Point& point);
    void setPeltPosition(VZRole* attacker, VZHit* hit);
    void onBeAttackCallBack();
    bool fall();
    void onFallEnd();
    void delayGetUp();
    void onDelayGetUpEnd();
    void getUp();
    void onGetUpEnd();
    bool die(int reason);
    void addDieSprite();
    void dieBoom();
    void onDieEnd();
    void dieFadeto();
    void removeSelf();
    void checkMission();
    void checkBossMission();
    // Plays the reaction named after the first "_" of `name` (the hit-reaction test screen).
    void runBeAttackActionTest(const std::string& name);
    int getDeathReason() const { return m_deathReason; }

    // Effects.
    void levelUpAction();
    void levelUpTextAction();
    void onLevelUp(engine::Ref* object);
    void reLife();
    void runAppearAction();
    void onRunAppearActionEnd(engine::Node* node, VZRole* effectRole);
    void initRoleAura();
    void runCritAction(VZRoleBase* attacker, VZHit* hit, const engine::Rect& attackRect);
    void runBeAttackEffect(VZRoleBase* attacker, VZHit* hit, const engine::Rect& attackRect);
    void attackEffect(const std::string& name, int fps, float seconds, const engine::Point& point);
    void createItemAction(ItemData* item);
    void nodeAction(engine::Node* node);

    // The amounts of a coin drop's pieces, largest first: 100, 10, 5 and 1.
    static std::vector<int> coinPieces(int amount);

protected:
    void walk(bool left);
    void moveCommob();
    void jumpCallBack();
    void attackEnd(const std::string& key);
    void skillAttackEnd(const std::string& key);
    // The combo entry of a key, kept while a next step exists.
    ActionSeque* nextSeque(const std::string& key);
    void keepOrDropSeque(ActionSeque* seque);
    float lockLimit() const;
    // An effect role of the common record `name` beside this role; it plays "stand" once and then
    // `onEnd`, or loops without one.
    VZRole* makeEffectRole(const std::string& name, float baseScale, float spriteScale, const engine::Point& position,
        const std::function<void(VZRole*)>& onEnd);
    static void removeEffect(VZRole* effect);
    engine::Point floatingPosition() const;
    void addFloating(engine::Node* node);
    void dropCoins(ItemData* item);
    void placeDrop(VZDropSprite* drop);
    void removeEffectRole(VZRole*& effect);
    bool knockedBack(const VZHit* hit) const;
    void hitStop(const VZHit* hit);
    void takeHit(VZRole* attacker, VZHit* hit);
    void faceAttacker(const VZRole* attacker);
    void countTask() const;
    void reactionEnded();

    engine::Dictionary* m_dicActionSeque = nullptr;
    engine::Dictionary* m_dicSkillCD = nullptr;
    VZRole* m_levelUpEffect = nullptr;
    VZRole* m_appearEffect = nullptr;
    int m_deathReason = 0;
};
