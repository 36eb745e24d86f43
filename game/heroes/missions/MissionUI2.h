#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

class TabLayer;
class TabMultiplex;

// The mission screen (UI 300): a tab host with the story chapters ("btn_battle") and the daily
// hero dungeon ("btn_hero"). The tab last chosen is remembered under "Mission_Tab".
class MissionUI2 : public WidgetLayer {
public:
    static const int kUiId = 300;

    static MissionUI2* create();

    MissionUI2();
    bool init() override;

    // The root scene selects the tab of its mode index here when it reopens the screen.
    TabMultiplex* getTabAttach() const { return m_tabs; }
    void onClickClose(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::Array* listScaleX() override;
    engine::Array* listAlignTop() override;
    engine::Array* listAlignRight() override;

private:
    void addTab(const char* buttonName, TabLayer* page);

    TabMultiplex* m_tabs = nullptr;
};
