#pragma once

#include "engine/base/Size.h"
#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"
#include "game/ui/views/VZTableViewDataSource.h"
#include "game/ui/views/VZTableViewDelegate.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
} // namespace engine

class VZTableView;

// The chest shop (UI 60), built around the window's centre: the chests of the static table in
// two tabs (coin chests in the list tagged 100, diamond chests in 101; five cards each, rows
// 2i and 2i + 1), the player's coins and diamonds, and the rewarded-video button of "Chest".
// It claims and swallows every touch while it is on the stage.
class NewChestView : public engine::Layer, public VZTableViewDelegate, public VZTableViewDataSource {
public:
    static constexpr int kUiId = 60;
    static constexpr int kCoinList = 100;
    static constexpr int kDiamondList = 101;

    static NewChestView* create();

    NewChestView();
    ~NewChestView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    int numOfCellItem(VZTableView* table) override;
    engine::Size sizeOfCellItem(VZTableView* table) override;
    engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index) override;
    void touchItemAtIndex(VZTableView* table, engine::Node* node, int index) override;

    // A tab button (tag 1 coins, 2 diamonds): the selected tab does nothing; another becomes the
    // selected one (disabled, looking pressed) and shows its list.
    void onTab(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);
    // The coin and diamond labels show the save's amounts.
    void updateVirtual(engine::Ref* object = nullptr);

    int getSelectedTab() const { return m_selectedTab; }
    engine::ControlButton* getTab(int tag) const;
    VZTableView* getList(int tag) const;
    engine::LabelTTF* getLabCoins() const { return m_coins; }
    engine::LabelTTF* getLabDiamonds() const { return m_diamonds; }
    engine::ControlButton* getBtnClose() const { return m_close; }

private:
    void addFrame();
    void addCurrencies();
    engine::ControlButton* addTab(int tag, const char* normal, const char* disabled, const engine::Point& anchor,
                                  const char* icon, float iconX, const char* caption, float captionX);
    VZTableView* addList(int tag);

    engine::Size m_winSize;
    engine::Sprite* m_background = nullptr;
    engine::LabelTTF* m_title = nullptr;
    engine::ControlButton* m_close = nullptr;
    engine::ControlButton* m_coinTab = nullptr;
    engine::ControlButton* m_diamondTab = nullptr;
    VZTableView* m_coinList = nullptr;
    VZTableView* m_diamondList = nullptr;
    engine::LabelTTF* m_coins = nullptr;
    engine::LabelTTF* m_diamonds = nullptr;
    int m_selectedTab = 0;
};
