#pragma once

#include "engine/widgets/Widget.h"
#include "game/common/EndlessChestLocalData.h"
#include "game/ui/screens/MessageBoxDeleagte.h"
#include "game/ui/views/VZGridViewDataSource.h"
#include "game/ui/views/VZGridViewDelegate.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ProgressTimer;
class ScrollView;
namespace ui {
class Label;
}
}
class SeasonKeyData;
class VZGridView;

// The season chest bag (UI 443, layout "season_chest_view.json"): a grid of the held chests, the
// keys with the countdown to the next free one, the bag's fill and a line of dialogue. A chest
// touched with a key held opens the season chest opening; without one a key is offered. Chests
// with a coin value can all be sold at once.
class SeasonChestLayer : public WidgetLayer,
                         public VZGridViewDelegate,
                         public VZGridViewDataSource,
                         public MessageBoxDeleagte {
public:
    static const int kUiId = 443;
    static constexpr int kSellAction = 502;

    static SeasonChestLayer* create();

    SeasonChestLayer();
    ~SeasonChestLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    int numOfColumn(VZGridView* grid) override;
    int numOfRow(VZGridView* grid) override;
    engine::Size sizeOfGridItem(VZGridView* grid) override;
    engine::Node* nodeOfGridViewAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    void touchItemAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    bool onClickBtn(MSG_BTN_INDEX button, int actionId) override;

    // Advances the key countdown.
    void tick(float dt);
    // Rebuilds the chest list from the store.
    void sortLibaoData();
    void updateKeyStatus();

    VZGridView* getGridView() const { return m_gridView; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::ProgressTimer* getKeyTimer() const { return m_keyTimer; }
    const std::vector<std::string>& getChestList() const { return m_chestList; }

    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBuyKey(engine::Ref* sender, engine::ui::TouchEventType type);
    void onSell(engine::Ref* sender, engine::ui::TouchEventType type);

private:
    // What a sale of every chest with a coin value gives.
    struct SellValue {
        int64_t money = 0;
        int chests = 0;
        std::vector<EndlessChestLocalData> list;
    };
    SellValue sellValue() const;
    void offerKey();
    void sell();
    void onForeground();
    void onTimeAnswer(engine::Ref* object);
    void onKeyChanged(engine::Ref* object);
    void onChestChanged();
    void showKeyCount();
    void observe();

    VZGridView* m_gridView = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::ui::Label* m_said = nullptr;
    engine::ui::Label* m_time = nullptr;
    engine::ui::Label* m_keyNum = nullptr;
    engine::ui::Label* m_chestNum = nullptr;
    SeasonKeyData* m_keyData = nullptr;
    std::vector<std::string> m_chestList;
    float m_offset = 9999;
    engine::ProgressTimer* m_keyTimer = nullptr;
    int m_keyCount = 0;
    int m_keyMax = 0;
    int m_touchedIndex = 0;
    int m_bagSize = 50;
};
