#pragma once

#include "engine/ext/TableView.h"
#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

// The arena's three rank lists (UI 314, layout "qvn_arena_rank.json"): home (1), world (2) and
// the country board (3), the player's own row, the period and its time left, and the reward of
// the last finished period, claimed once per period and list through the claim screen (UI 316).
class ArenaRank : public WidgetLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static const int kUiId = 314;

    static ArenaRank* create();
    // The tab name of a rank type; empty for another type.
    static std::string tabName(int type);
    // The save key of the claimed period of a rank type; empty for another type.
    static std::string claimKey(int type);

    ArenaRank();
    bool init() override;
    void onExit() override;

    // object: the rank type of the reply, as text.
    void updataUI(engine::Ref* object);
    void updataMeRank();
    void updataReward();
    // A row of the list on show; below 0 the player's own row.
    engine::Node* createItem(int index);

    int getRankType() const { return m_rankType; }
    engine::TableView* getTable() const { return m_table; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    void onTab(engine::Ref* sender, engine::ui::TouchEventType type);
    void onReceive(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);

private:
    void highlightTab();
    void placeDate();

    int m_rankType = 0;
    engine::TableView* m_table = nullptr;
    engine::Node* m_meRow = nullptr;
};
