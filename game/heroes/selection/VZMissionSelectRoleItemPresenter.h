#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"
#include "engine/ext/Control.h"

#include <string>

namespace engine {
class Dictionary;
}

class PlayerData;
class RoleData;
class RoleInfoItemData;
class VZMissionSelectRoleItemView;

// One hero cell of the hero selection: fills the cell from the hero's saved and catalogue rows,
// selects and drops the hero in the selection dictionary (posting "EVENT_SELECT_HERO"), refuses
// heroes that may not fight, and sells heroes not owned through the buy-or-try alert. A hero bought
// elsewhere while the cell is on stage ("EVENT_COMBAT_CHANGE") turns up owned and selected.
class VZMissionSelectRoleItemPresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static const int kTouchPriority = 1;
    // The screen the purchase is reported for.
    static const int kSourceUiId = 11;

    static VZMissionSelectRoleItemPresenter* create();

    VZMissionSelectRoleItemPresenter();
    ~VZMissionSelectRoleItemPresenter() override;

    virtual void tick(float dt);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    virtual RoleData* getRoleData() const { return m_roleData; }
    virtual void setRoleData(RoleData* row);
    virtual RoleInfoItemData* getRoleInfoData() const { return m_roleInfoData; }
    virtual void setRoleInfoData(RoleInfoItemData* row);

    void initWithView(VZMissionSelectRoleItemView* view);
    // A hero without a catalogue row leaves the cell as it is.
    void initWithRoleData(RoleData* row);
    void initWithPlayerData(PlayerData* player);
    void updateData();
    void onEnter();
    void onExit();

    void onRole(engine::Ref* sender, engine::ControlEvent event);
    void selectRole();
    void buyRole();
    void onBuyRoleClick(engine::Ref* object);
    void eventBuyGiftSuccessed(engine::Ref* object);
    // The run's life bar and the dead mark of an owned hero in a tower; hidden elsewhere.
    void setOwnHeroBloodPrecent(const std::string& heroId);

private:
    bool owned() const;
    void showOwned(bool selected);
    void showLocked();
    void showUnusable();
    // A tower hero who died in the run.
    bool deadInRun() const;
    // Joins the line-up when it has room, after a purchase.
    void selectWhenRoom();
    void dropRole(engine::Dictionary* selection);
    // False, with the remind, when the hero may not join.
    bool addRole(engine::Dictionary* selection);
    std::string addRefusal(int selected) const;

    VZMissionSelectRoleItemView* m_view = nullptr;
    RoleData* m_roleData = nullptr;
    RoleInfoItemData* m_roleInfoData = nullptr;
    int m_missionType = 0;
};
