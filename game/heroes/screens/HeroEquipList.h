#pragma once

#include "engine/ext/Control.h"
#include "engine/widgets/Widget.h"
#include "game/ui/views/VZTableViewDataSource.h"
#include "game/ui/views/VZTableViewDelegate.h"
#include "game/ui/widgets/WidgetLayer.h"

namespace engine {
class Array;
}

class BackPackItemData;
class HeroEquipListDeleagte;
class VZTableView;

// The equipment list (UI 305): the unequipped items of one equipment star, to put into a slot of
// the page that opened it. Opened on an occupied slot it swaps or takes off that slot's item and
// closes; opened on an empty one it fills the first free slots one by one and stays open until
// the page is full.
class HeroEquipList : public WidgetLayer, public VZTableViewDataSource, public VZTableViewDelegate {
public:
    static const int kUiId = 305;

    static HeroEquipList* create();

    HeroEquipList();
    ~HeroEquipList() override;
    bool init() override;

    // The page calls it right after opening the list: the page index, the slot being changed (-1:
    // the first free one), the item in that slot (or nothing) and the page (not retained).
    void initPageIndex(int pageIndex, int slot, BackPackItemData* item, HeroEquipListDeleagte* page);
    void equipItem(BackPackItemData* row);
    // The page is going: the list serves no page from now on.
    void forgetPage(HeroEquipListDeleagte* page);

    void onClickEquip(engine::Ref* sender, engine::ControlEvent event);
    void onClickDownEquip(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickClose(engine::Ref* sender, engine::ui::TouchEventType type);

    int numOfCellItem(VZTableView* table) override;
    engine::Size sizeOfCellItem(VZTableView* table) override;
    engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* cell, int index) override;
    void touchItemAtIndex(VZTableView* table, engine::Node* node, int index) override;
    void initComplete(VZTableView* table) override;

    engine::Node* createWidgetItem();
    void attachItem(engine::Node* cell, BackPackItemData* row);
    void setEquipStarImg(engine::Node* node, int count);

    VZTableView* getTable() const { return m_table; }
    engine::Array* getList() const { return m_list; }
    bool isReady() const { return m_ready; }
    int getSlot() const { return m_slot; }
    int getPageIndex() const { return m_pageIndex; }

    virtual BackPackItemData* getPackItemData() const { return m_packItemData; }
    virtual void setPackItemData(BackPackItemData* item);

private:
    void close();

    int m_pageIndex = -1;
    int m_slot = -1;
    BackPackItemData* m_packItemData = nullptr;
    HeroEquipListDeleagte* m_page = nullptr;
    VZTableView* m_table = nullptr;
    engine::Array* m_list = nullptr;
    bool m_ready = false;
};
