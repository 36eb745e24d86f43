#pragma once

#include "engine/base/Point.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class Sprite;
namespace ui {
class Label;
class TouchGroup;
} // namespace ui
} // namespace engine

class LotteryCell;
class LotteryInfoView;

// The lucky wheel (UI 215, layout "newRes/ui/Ui_choujiang_veiw.json"): a ring of prize cells from
// the hub's wheel text ("start-end;cell;cell;..."). A spin costs 10 diamonds; the prize is drawn
// at once by tier (common 70 %, rare 25 %, special 5 %, each cell of a tier alike), paid and
// granted, then the pointer "baise" steps from cell to cell (every frame for 1.5 s, then every
// 0.1 s) until it stops on the prize, blinks, and the prize box (UI 501) names it. A wheel text
// without cells, with a malformed cell, or with a tier that holds no cell cannot spin: the start
// button logs why and tells the player instead of charging. Holding a cell shows its item's
// info; "button_rule" opens the rules.
class LotteryLayer : public engine::Layer {
public:
    static constexpr int kUiId = 215;
    static constexpr int kRulesTag = 1314;
    static constexpr int kInfoTag = 1315;
    static constexpr int kSpinPrice = 10;

    static LotteryLayer* create();

    LotteryLayer();
    ~LotteryLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    // The pointer's step while the wheel runs.
    void update(float dt) override;

    // "Button_close", "start", "button_rule" and the rules popup's "btn_close".
    void onButton(engine::Ref* sender, engine::ui::TouchEventType type);
    // A touch on the cell widget "k0" followed by the cell's number.
    void onCell(engine::Ref* sender, engine::ui::TouchEventType type);

    // Whether the wheel can spin: it holds cells and every tier at least one.
    bool canSpin() const;
    // Draws the target cell and starts the pointer.
    void RestRandomLottery();
    // Takes the spin's price and grants the target cell's prize in one transaction of the save;
    // false when it was not kept (nothing paid or granted).
    bool ConSumeDiamondGetItem();
    // The pointer stopped: blinks it, then shows the prize box.
    void ShowLotteryItemRemind();

    engine::ui::Widget* getMainLayout() const { return m_main; }
    engine::Array* getCells() const { return m_cells; }
    engine::Sprite* getResultMarker() const { return m_marker; }
    engine::ui::Widget* getVideoButton() const { return m_videoButton; }
    int getStep() const { return m_step; }
    int getTarget() const { return m_target; }
    bool isSpinning() const { return m_spinning; }
    bool isRunning() const { return m_running; }
    bool isSlow() const { return m_slow; }

private:
    bool readLayouts();
    void fitWindow();
    void bindWidgets();
    void readWheel();
    bool buildCells(const std::vector<std::string>& fields);
    void addCell(LotteryCell* cell, int index);
    void spin();
    void stopRun();
    void showResult();
    void showRules();
    void closeRules();
    void close();
    void showInfo(engine::ui::Widget* cellWidget);
    void updateDiamonds(engine::Ref* object = nullptr);
    engine::ui::Widget* widget(const char* name) const;

    engine::ui::TouchGroup* m_root = nullptr;
    engine::ui::Widget* m_main = nullptr;
    engine::Sprite* m_marker = nullptr;
    engine::Array* m_cells;
    engine::ui::Widget* m_start = nullptr;
    engine::ui::Widget* m_rules = nullptr;
    engine::ui::Widget* m_info = nullptr;
    engine::ui::Widget* m_cellTemplate = nullptr;
    engine::ui::Widget* m_videoButton = nullptr;
    engine::ui::Label* m_diamonds = nullptr;
    std::vector<engine::Point> m_positions;
    std::vector<int> m_special;
    std::vector<int> m_rare;
    std::vector<int> m_common;
    int m_step = 0;
    bool m_spinning = false;
    bool m_running = false;
    bool m_slow = false;
    int m_target = 0;
    float m_gathered = 0;
    float m_total = 0;
    float m_interval = 0;
};
