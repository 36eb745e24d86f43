#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

// The endless tower screen's chest bag: a collapsed button with a red point while any chest is
// held, expanding to one row per held chest type (1 to 3) with its count and an open button.
class EndlessChestUI : public WidgetLayer {
public:
    static EndlessChestUI* create();

    EndlessChestUI();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Reads the counts again and shows the held types.
    void refresh();
    void onShow(engine::Ref* sender, engine::ui::TouchEventType type);
    void onHide(engine::Ref* sender, engine::ui::TouchEventType type);
    void onOpenChest(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Widget* getListPart() const { return m_list; }
    engine::ui::Widget* getShowPart() const { return m_show; }
    engine::ui::Widget* getRow(int type) const;

private:
    void setExpanded(bool expanded);
    void setTouchStates(bool on);

    engine::ui::Widget* m_list = nullptr;
    engine::ui::Widget* m_show = nullptr;
};
