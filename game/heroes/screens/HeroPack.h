#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/views/DataUpdateDelegate.h"
#include "game/ui/tabs/TabLayer.h"
#include "game/ui/views/VZGridViewDataSource.h"
#include "game/ui/views/VZGridViewDelegate.h"

namespace engine {
class ScrollView;
}

// The backpack tab of the hero screen: the player's unequipped equipment as a grid of item cells
// (icons, and over them the counts, upgrade levels and stars). A cell opens the item screen (UI
// 303); "btn_sell" opens the bulk sale (UI 302).
class HeroPack : public TabLayer, public DataUpdateDelegate, public VZGridViewDelegate, public VZGridViewDataSource {
public:
    static constexpr float kViewWidth = 320;
    static constexpr float kViewHeight = 335;

    static HeroPack* create();

    HeroPack();
    ~HeroPack() override;
    bool init() override;
    void onEnter() override;

    void refreshData(engine::Ref* data) override;
    void onDataUpdate(UpdateType type, engine::Array* list) override;
    int numOfColumn(VZGridView* grid) override;
    int numOfRow(VZGridView* grid) override;
    engine::Size sizeOfGridItem(VZGridView* grid) override;
    engine::Node* nodeOfGridViewAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    void touchItemAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    void initComplete(VZGridView* grid) override;

    void sortBackPackData();
    void onBackPackUpdate(engine::Ref* object);
    void onEquipChange(engine::Ref* object);
    void onTouchSellEvent(engine::Ref* sender, engine::ui::TouchEventType type);

    // The unequipped equipment rows in display order (a new array).
    static engine::Array* allItems();

    engine::Array* getItems() const { return m_items; }
    VZGridView* getIconGrid() const { return m_iconGrid; }
    VZGridView* getOverlayGrid() const { return m_overlayGrid; }
    engine::ScrollView* getScrollView() const { return m_scroll; }
    bool isFillComplete() const { return m_fillComplete; }

private:
    void reloadGrids();
    engine::Ref* currentHero() const;

    engine::ScrollView* m_scroll = nullptr;
    VZGridView* m_iconGrid = nullptr;
    VZGridView* m_overlayGrid = nullptr;
    engine::Array* m_items = nullptr;
    float m_topOffset = 9999;
    bool m_fillComplete = true;
};
