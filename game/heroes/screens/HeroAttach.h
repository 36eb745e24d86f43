#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

class HeroCombatUp;
class HeroInfoView;
class TabMultiplex;

// The hero screen (UI 50): the hero panel, a tab host with the equipment, skills and backpack
// pages, and the combat-power popup above it. The panel decides the current hero; the frame
// hands it to every tab page.
class HeroAttach : public WidgetLayer {
public:
    static const int kUiId = 50;

    static HeroAttach* create();

    HeroAttach();
    ~HeroAttach() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onRoleChange(engine::Ref* object);
    void onClickClose(engine::Ref* sender, engine::ui::TouchEventType type);

    TabMultiplex* getTabs() const { return m_tabs; }
    HeroInfoView* getInfoView() const { return m_infoView; }
    HeroCombatUp* getCombatUp() const { return m_combatUp; }

private:
    void addTabs();

    TabMultiplex* m_tabs = nullptr;
    HeroInfoView* m_infoView = nullptr;
    HeroCombatUp* m_combatUp = nullptr;
};
