#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"
#include "engine/ext/Control.h"
#include "game/shop/chests/ChestDraw.h"

class ChestData;
class ChestResultView;

// What the one-draw and ten-draw result presenters share: the chest (retained), the price look
// of the chest, buying the same draw again and closing the screen. From entering the stage
// until leaving it the presenter claims and swallows every touch at priority 1 and keeps the
// scroll views under the screen locked.
class ChestResultPresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static constexpr int kCheckUiId = 61;
    static constexpr int kSpendUiId = 1011;

    ~ChestResultPresenter() override;

    virtual void tick(float dt);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    virtual ChestData* getChestData() const { return m_chest; }
    virtual void setChestData(ChestData* chest);

    // Called once the first draw is paid: the price look of the chest, then the draw.
    void initWith(ChestData* chest);
    // The buy-again button: nothing without a chest; a chest that cannot open or a price the
    // player lacks is refused before anything is paid (source 61); otherwise the price is spent
    // (1011), the old cards hide ("EVENT_CHEST_REWARD_ACTION") and the draw runs again.
    void onBuyAgain(engine::Ref* sender, engine::ControlEvent event);
    // The close button: the screen closes.
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    // The screen entering and leaving the stage.
    void onEnter();
    void onExit();

    int getDraws() const { return m_draws; }

protected:
    ChestResultPresenter(ChestResultView* view, int uiId, int draws, const ChestDraw::Exclusions& excluded);

    // The screen's draw, after its price was paid.
    virtual void drawAgain() = 0;

    const ChestDraw::Exclusions& m_excluded;

private:
    // The price of the screen's draw, its currency icon, and the badge of a diamond chest.
    void showPrice(ChestData* chest);

    ChestResultView* m_view;
    int m_uiId;
    int m_draws;
    ChestData* m_chest = nullptr;
};
