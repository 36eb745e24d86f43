#pragma once

#include "game/modes/towers/screens/EndlessTowerMain.h"

class ArmatureDataExt;

// The season tower's floor screen (UI 441): the endless screen without the chest bag and the
// inspire, with each hero's season bonuses in his slot and a boss appearance when the scroll
// reaches a Big Boss floor, whose panel has one slot.
class EndlessSeasonMain : public EndlessTowerMain {
public:
    static constexpr int kUiId = 441;

    static EndlessSeasonMain* create();

    EndlessSeasonMain();
    ~EndlessSeasonMain() override;

    void attachHero(engine::ui::Widget* slot, const EndlessHeroLocalData& hero) override;
    void attachEmptyHero(engine::ui::Widget* slot) override;
    void moveFloorAction(int floorId) override;
    EndlessFloorUI* createMissionFloor(int mode, int index, int floorId) override;

    // Plays the boss animation once in the middle of the window.
    void showBoss();

protected:
    int uiId() const override { return kUiId; }

private:
    ArmatureDataExt* m_bossData;
};
