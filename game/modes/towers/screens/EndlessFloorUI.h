#pragma once

#include "engine/widgets/Widget.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/ui/widgets/WidgetControl.h"

#include <string>

struct EndlessFloorLocalData;

// Which slots A to D show a mission, by the floor's number of missions (0 to 4); the missions fill
// the used slots in list order.
extern const int g_EndlessFloorLayout[5][4];

// One floor of the tower screen: up to four mission slots named "A" to "D", each showing its
// mission as not played, lost or won. Touching a slot starts its mission, or, once the floor's
// boss is beaten, asks the screen for the next floor. A slot's user object is its mission id.
class EndlessFloorUI : public WidgetControl {
public:
    static EndlessFloorUI* create(int mode);

    EndlessFloorUI();
    bool init() override;

    // Shows the open floor's missions with their statuses.
    virtual void updateData(const EndlessFloorLocalData& floor, EndlessFloorIndex index);
    // Shows the first count slots of the layout with one status and no mission type.
    virtual void updateAllStatus(int missionCount, EndlessMissionStatus status, EndlessFloorIndex index);
    virtual void onClickExp(engine::Ref* sender, engine::ui::TouchEventType type);
    // The layout file of the mode; empty for a mode without floors.
    virtual std::string getJsonName(int mode) const;
    // The number of mission slots.
    virtual int getFloorCount() const { return 4; }
    virtual bool getMoving() const { return m_moving; }
    virtual void setMoving(bool moving) { m_moving = moving; }

    int getMode() const { return m_mode; }
    bool getBossPassed() const { return m_bossPassed; }
    // The slot widget "A", "B", ... of a slot index.
    engine::ui::Widget* getSlot(int index) const;

protected:
    explicit EndlessFloorUI(const std::string& className);
    bool initWithMode(int mode);

    // Two-phase construction of a panel kind for the mode.
    template <typename Panel>
    static Panel* createFor(int mode)
    {
        Panel* panel = new Panel();
        if (panel->initWithMode(mode)) {
            panel->autorelease();
            return panel;
        }
        delete panel;
        return nullptr;
    }

private:
    void resetSlot(engine::ui::Widget* slot) const;
    void updateMissionStatus(engine::ui::Widget* slot, int status, EndlessFloorIndex index, int type) const;
    void showNotPlayed(engine::ui::Widget* slot) const;
    void showLost(engine::ui::Widget* slot, int type) const;
    void showWon(engine::ui::Widget* slot, EndlessFloorIndex index, int type) const;
    void startMission(const std::string& missionId) const;

    bool m_moving = false;
    bool m_bossPassed = false;
    bool m_hasNext = true;
    int m_mode = kEndlessMode;
};
