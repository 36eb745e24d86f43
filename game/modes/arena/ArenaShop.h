#pragma once

#include "engine/ext/Control.h"
#include "engine/ext/TableView.h"
#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

namespace engine {
class Array;
}

class ArenaShopData;

// The arena shop (UI 315, layout "qvn_arena_shop.json"): the goods of the remote setting
// "Arena_ShopConfig", two per row, bought with arena coins or another currency.
class ArenaShop : public WidgetLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static const int kUiId = 315;

    static ArenaShop* create();
    // The reward text a goods grants: type 3 (shown like a hero) grants its hero; empty when no
    // grant stands for its type or its id is unknown, so nothing is paid for it.
    static std::string rewardText(const ArenaShopData* goods);
    // The picture of a price currency.
    static std::string currencyIcon(int currency);

    ArenaShop();
    ~ArenaShop() override;
    bool init() override;
    void onExit() override;

    // The goods of the cached configuration; false when it is no JSON object.
    bool initData();
    void updataArenaCoin(engine::Ref* object);
    engine::Node* createItem(int row);
    engine::Node* createItemOne(ArenaShopData* goods);
    void buy(ArenaShopData* goods);

    engine::Array* getGoods() const { return m_goods; }
    engine::TableView* getTable() const { return m_table; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    void onBuy(engine::Ref* sender, engine::ControlEvent event);
    void onItemInfo(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);

private:
    engine::Array* m_goods;
    engine::TableView* m_table = nullptr;
};
