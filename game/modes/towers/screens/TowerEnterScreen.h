#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

class EndlessRankSmallUI;
struct EndlessGameNumberKey;
struct EndlessTable;

// What the entry screens of the two towers share: on entering they ask the host for today's run
// counter (behind the network-wait overlay, whose time-out closes the screen), show the runs left,
// start a run while one is left and otherwise sell one through the buy-a-run popup (UI 410), show
// the help text and carry the rank preview panel.
class TowerEnterScreen : public WidgetLayer {
public:
    TowerEnterScreen(const std::string& uiName, const std::string& layoutFile, int mode);
    ~TowerEnterScreen() override;
    bool init() override;
    void onEnter() override;

    engine::Array* listScaleX() override;
    engine::Array* listAlignLeft() override;
    engine::Array* listAlignRight() override;
    engine::Array* listAlignBottom() override;
    engine::Array* listAlignTop() override;

    virtual void onClickClose(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onClickFight(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onClickAdd(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onClickHelp(engine::Ref* sender, engine::ui::TouchEventType type);
    // Observer of "INT_QUERY_EVENT_BACK": the host's answer stored a counter.
    virtual void queryPlayNumCallBack(engine::Ref* object);
    // Observer of the network-wait overlay's time-out.
    virtual void onNetworkConnectEvent(engine::Ref* object);

    int getMode() const { return m_mode; }
    EndlessRankSmallUI* getRankPanel() const { return m_rankPanel; }

protected:
    // The screen's own UI id, the help text's key and the log name of the fight.
    virtual int uiId() const = 0;
    virtual const char* helpKey() const = 0;
    // Starts the run: the mission type is set; the screen closes itself and what closeBelow
    // closes, and opens the main screen.
    void startRun();
    // The screens under this one that a started run closes too.
    virtual void closeBelow() {}
    // The play counter was answered (before the buttons change).
    virtual void onPlayCounter() {}

    void close();
    const EndlessTable* table() const { return m_table; }
    const EndlessGameNumberKey* keys() const { return m_keys; }

private:
    void showRunsLeft();
    void showPurchase();
    void openPurchase();
    void bindFight(bool canFight);
    int runsLeft() const;

    EndlessRankSmallUI* m_rankPanel = nullptr;
    const EndlessTable* m_table = nullptr;
    const EndlessGameNumberKey* m_keys = nullptr;
    int m_mode;
};
