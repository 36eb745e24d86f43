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

    // The first draw, whose price the opener takes in the same transaction of the save
    // (NewChestViewItem): the price look of the chest, then the pieces drawn, granted and shown.
    // False when a grant was not kept; the opener then closes the screen.
    bool initWith(ChestData* chest);
    // The buy-again button: nothing without a chest; a chest that cannot open or a price the
    // player lacks is refused before anything is paid (source 61); otherwise the price (1011)
    // and the new draw are one transaction (ChestDraw::payAndGrant): the old cards hide
    // ("EVENT_CHEST_REWARD_ACTION") once the price is taken, and the new pieces show only when
    // the whole was kept.
    void onBuyAgain(engine::Ref* sender, engine::ControlEvent event);
    // The close button: the screen closes.
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    // The screen entering and leaving the stage.
    void onEnter();
    void onExit();

    int getDraws() const { return m_draws; }

protected:
    ChestResultPresenter(ChestResultView* view, int uiId, int draws, const ChestDraw::Exclusions& excluded);

    // The screen's draw into the backpack, after its price was taken; false when a piece's grant
    // was not kept (nothing is left to show then).
    virtual bool drawPieces() = 0;
    // The cards of the last draw.
    virtual void showPieces() = 0;

    const ChestDraw::Exclusions& m_excluded;

private:
    // The price of the screen's draw, its currency icon, and the badge of a diamond chest.
    void showPrice(ChestData* chest);

    ChestResultView* m_view;
    int m_uiId;
    int m_draws;
    ChestData* m_chest = nullptr;
};
