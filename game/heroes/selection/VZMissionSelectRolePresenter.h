#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"
#include "engine/ext/Control.h"
#include "game/common/EnumGameSceneStatus.h"
#include "game/ui/views/VZTableViewDataSource.h"
#include "game/ui/views/VZTableViewDelegate.h"

#include <functional>

namespace engine {
class Array;
}

class RoleData;
class VZMissionSelectRoleView;

// Drives the hero selection for the story and every type without a variant of its own: the hero
// list (selected heroes first, then the owned ones, then the rest), the limit and slot display, the
// saved line-up on close and cancel, and the confirm that starts the mission (scene status 2).
// While the screen is on stage it claims every touch, and the scroll views under it are locked.
class VZMissionSelectRolePresenter : public engine::Ref,
                                     public engine::TouchDelegate,
                                     public VZTableViewDelegate,
                                     public VZTableViewDataSource {
public:
    static const int kTouchPriority = 1;
    static const char* const kSelectEvent;

    static VZMissionSelectRolePresenter* create(VZMissionSelectRoleView* view);

    ~VZMissionSelectRolePresenter() override;

    virtual void tick(float dt);
    virtual void onEnter();
    virtual void onExit();
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    int numOfCellItem(VZTableView* table) override;
    engine::Size sizeOfCellItem(VZTableView* table) override;
    engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index) override;
    void touchItemAtIndex(VZTableView* table, engine::Node* node, int index) override;
    // False when the screen cannot be shown.
    virtual bool initWithView(VZMissionSelectRoleView* view);
    virtual void onClose(engine::Ref* sender, engine::ControlEvent event);
    virtual void onCancle(engine::Ref* sender, engine::ControlEvent event);
    virtual void onSure(engine::Ref* sender, engine::ControlEvent event);
    virtual void initRolesData();
    // The limit, the slot icons and the slots the type shows.
    virtual void updateData(engine::Ref* object);
    // Saves the selection: the selected ids in the order of the player's heroes become the battle's
    // selection (the first is the steered hero) and the saved line-up of the type.
    virtual void updateSelecetData();
    virtual void addTargetWithActionForControlEvents();

    // Whether the selection holds the mission's minimum; otherwise the remind, and false.
    bool checkMissionHero();
    engine::Array* getRoles() const { return m_roles; }
    int getMissionType() const { return m_missionType; }

protected:
    VZMissionSelectRolePresenter();

    // The list in the heroes' stored order: first those that come first, then the other owned
    // heroes, then (when asked for) the heroes not owned.
    void listRoles(const std::function<bool(RoleData*)>& comesFirst, bool withUnowned);
    // With 4 rows or fewer the list does not scroll.
    void lockShortList();
    // The season tower's bag is full: a toast; the battle starts all the same.
    static void warnFullSeasonChests();
    // Saves the selection, clears the trial flag and has the root scene start the battle.
    void startBattle(EnumGameSceneStatus status);

    VZMissionSelectRoleView* m_view = nullptr;
    engine::Array* m_roles = nullptr;
    int m_missionType = 0;

private:
    void showLimit();
    void showSlots();
    void blinkTrialHint();
};
