#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"
#include "game/heroes/screens/HeroEquipListDeleagte.h"
#include "game/ui/views/VZGridViewDataSource.h"
#include "game/ui/views/VZGridViewDelegate.h"

namespace engine {
class Sprite;
}

class EquipPageData;
class PlayerData;

// One equipment page of a hero: the title and six slot cells of one equipment star. An empty
// slot opens the equipment list (UI 305) for the first free slot, an occupied one to swap or
// take off its item; an occupied slot also levels its item up for coins.
class HeroEquipPageItem2 : public engine::Layer,
                           public VZGridViewDelegate,
                           public VZGridViewDataSource,
                           public HeroEquipListDeleagte {
public:
    static constexpr int kSlots = 6;

    static HeroEquipPageItem2* create();

    HeroEquipPageItem2();
    ~HeroEquipPageItem2() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onEquip(int slot) override;
    bool unEquip(int slot) override;
    int getgetEmptyEquipIndex() override;
    int numOfColumn(VZGridView* grid) override;
    int numOfRow(VZGridView* grid) override;
    engine::Size sizeOfGridItem(VZGridView* grid) override;
    engine::Node* nodeOfGridViewAtIndex(VZGridView* grid, engine::Node* cell, int index) override;
    void touchItemAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    void initComplete(VZGridView* grid) override;
    virtual PlayerData* getPlayer() const { return m_player; }
    virtual void setPlayer(PlayerData* player);
    virtual EquipPageData* getPageData() const { return m_pageData; }
    virtual void setPageData(EquipPageData* pageData);

    // Shows the hero's page of that index (0 the one-star page) from the hero's current pages.
    void updateData(PlayerData* player, int index);

    engine::Sprite* creteItemWidget();
    engine::Layer* createLayEquip();
    engine::Layer* createLayEmpty();
    engine::Layer* createLayStarAndLLV();
    // The cell shows a worn row, or its empty slot for anything else.
    void updateItem(engine::Node* cell, engine::Ref* object);
    // Level, cap, totals and price of the cell's row.
    void updateLevel(engine::Node* cell);
    void enableEquip(engine::Node* node, bool flag);
    void enableEmpty(engine::Node* node, bool flag);
    void showLevelUp(engine::Node* node, bool flag);
    void showLevelFull(engine::Node* node, bool flag);
    void setEquipStarImg(engine::Node* node, int count);

    void onChangeEquip(engine::Ref* sender, engine::ControlEvent event);
    void onAddEquip(engine::Ref* sender, engine::ControlEvent event);
    void onLevelUpEquip(engine::Ref* sender, engine::ControlEvent event);
    void onEventShowUI(engine::Ref* object);
    void onEventRemoveUI(engine::Ref* object);

    VZGridView* getGrid() const { return m_grid; }
    int getPageIndex() const { return m_pageIndex; }
    bool isReady() const { return m_ready; }

private:
    void reloadGrid();
    // Slots of a page that is not the one shown (a neighbour in the page layer) do nothing.
    bool isShown() const;
    void openList(int slot, engine::Ref* row);

    PlayerData* m_player = nullptr;
    EquipPageData* m_pageData = nullptr;
    VZGridView* m_grid = nullptr;
    int m_pageIndex = -1;
    bool m_ready = true;
};
