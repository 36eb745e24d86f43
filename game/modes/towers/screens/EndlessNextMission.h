#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

// Shown inside a tower battle after a won mission that does not end the floor (UI 406, layout
// "endless_next_mission.json"): the open floor's missions, one of which starts at once with the
// same line-up, or back to the city with the floor screen parked.
class EndlessNextMission : public WidgetLayer {
public:
    static const int kUiId = 406;

    static EndlessNextMission* create();

    EndlessNextMission();
    bool init() override;

    // Fills the slots from the mode's open floor.
    void updateFloor(int mode);
    int getMode() const { return m_mode; }
    engine::ui::Widget* getMissionList() const { return m_missions; }
    engine::ui::Widget* getSlot(int index) const;

    void onBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void onNext(engine::Ref* sender, engine::ui::TouchEventType type);
    void onCloseList(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickExp(engine::Ref* sender, engine::ui::TouchEventType type);

protected:
    engine::Array* listAlignTop() override;
    engine::Array* listAlignRight() override;

private:
    void setListOpen(bool open);
    void showSlot(engine::ui::Widget* slot, int status, int missionType);

    engine::ui::Widget* m_missions = nullptr;
    int m_mode = 5;
};
