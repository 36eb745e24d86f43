#pragma once

#include "engine/widgets/Widget.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/ui/screens/MessageBoxDeleagte.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

struct EndlessHeroLocalData;
struct EndlessTable;
class EndlessChestUI;
class EndlessFloorUI;
class EndlessFloorUserData;
class EndlessHeroRemainsUI;
class EndlessRankSmallUI;
class NewEndlessData;

// The floor screen of an endless tower run (UI 404): the floor left last at the bottom, the open
// floor in the middle and a preview of the next one on top, the run's line-up with their life,
// the rank preview, the remaining heroes, the chest bag and the inspire button. A won boss lets
// the player scroll up one floor; the reset button gives the run up. Every refresh reads the
// run's stores again.
// The season tower's screen derives from it.
class EndlessTowerMain : public WidgetLayer, public MessageBoxDeleagte {
public:
    static constexpr int kUiId = 404;
    // The message box's action of the reset question.
    static constexpr int kResetAction = 502;

    static EndlessTowerMain* create();

    EndlessTowerMain();
    ~EndlessTowerMain() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    engine::Array* listScaleX() override;
    engine::Array* listAlignLeft() override;
    engine::Array* listAlignRight() override;
    engine::Array* listAlignBottom() override;
    engine::Array* listAlignTop() override;

    // The reset question's answer: button 4 gives the run up and closes the screen.
    bool onClickBtn(MSG_BTN_INDEX button, int actionId) override;
    virtual void onClickClose(engine::Ref* sender, engine::ui::TouchEventType type);
    // Shows the saved line-up, dead heroes included, in the three hero slots.
    virtual void updateHero();
    virtual void attachHero(engine::ui::Widget* slot, const EndlessHeroLocalData& hero);
    virtual void attachEmptyHero(engine::ui::Widget* slot);
    // Scrolls both layers one floor on and renames the floors when the scroll ends.
    virtual void moveFloorAction(int floorId);
    virtual EndlessFloorUI* createMissionFloor(int mode, int index, int floorId);
    // The floor panel of that index, made and placed at the background's height y when missing.
    virtual EndlessFloorUI* getMissionFloor(int mode, int index, int floorId, float y);

    // Redraws the bottom (1), middle (2) or top (3) floor.
    void updateFloor(int index);
    // Opens the floor after the open one (the first of a new run); its id, or -1 when none opens.
    int openNewFloor();

    void onGotoNextFloor(engine::Ref* object);
    void onSelectHero(engine::Ref* object);
    void onInspireSuccess(engine::Ref* object);
    void onInspire(engine::Ref* sender, engine::ui::TouchEventType type);
    void onReset(engine::Ref* sender, engine::ui::TouchEventType type);

    int getMode() const { return m_mode; }
    engine::ui::Widget* getFloorLayer() const { return m_floorLayer; }
    // The panel named by the index, or nothing.
    EndlessFloorUI* getFloorPanel(int index) const;
    EndlessHeroRemainsUI* getHeroRemains() const { return m_heroRemains; }
    EndlessChestUI* getChestPanel() const { return m_chestPanel; }
    EndlessRankSmallUI* getRankPanel() const { return m_rankPanel; }

protected:
    EndlessTowerMain(const std::string& uiName, int mode, const std::string& layoutFile);

    // The id this screen is open under.
    virtual int uiId() const { return kUiId; }
    engine::ui::Widget* heroSlot(int number) const;

    int m_mode = kEndlessMode;
    EndlessFloorUserData* m_floorStore = nullptr;
    NewEndlessData* m_floorList = nullptr;
    const EndlessTable* m_table = nullptr;

private:
    void addFloorLayer();
    void addSidePanels();
    void showInspire();
    void updateResetButton();
    void setFloorNumber(int number);
    engine::ui::Widget* leftPart() const;
    engine::ui::Widget* floorImage(int index) const;
    void startScroll();
    void endScroll();
    void setPanelsMoving(bool moving);

    engine::ui::Widget* m_floorLayer = nullptr;
    EndlessHeroRemainsUI* m_heroRemains = nullptr;
    EndlessChestUI* m_chestPanel = nullptr;
    EndlessRankSmallUI* m_rankPanel = nullptr;
};
