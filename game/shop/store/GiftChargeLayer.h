#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
} // namespace engine

struct GiftItem;
class UIObject;

// The gift-pack screen (UI 210): one page per pack of GiftChargeData, arrows that skip to the next
// pack still on offer, a buy button for the pack on show and a close button; and the statics
// through which other screens ask about packs before they open it and the payment answer grants
// a bought pack. The buying flag is set while a payment of the screen is out and cleared by the
// next payment answer ("EVENT_PAY_NOTICE"); it claims every touch.
class GiftChargeLayer : public engine::Layer {
public:
    static const int kUiId = 210;

    static GiftChargeLayer* create();

    // Whether any pack is on offer.
    static bool isViewToShow();
    // Whether the pack at a list index, or the pack with an id, is on offer.
    static bool isPageToShow(int index);
    static bool isGiftToShow(int id);
    // The list index of the pack about this hero while it is on offer, else -1.
    static int getHeroGiftByRoleId(const std::string& roleId);
    // Whether the product id is a pack's (its data description, not its alt).
    static bool isGiftChargePay(const std::string& productId);
    // Grants the pack of this product without the screen: marks it bought, grants its rewards
    // and shows them; false, showing nothing, when no pack has the product or the save did not
    // keep one of its grants (the caller's transaction then takes back the rest).
    static bool receiverChargeNoUI(const std::string& productId);
    // The analytics event "game_libao" of a bought pack.
    static void trankEvent(const std::string& productId, int uiId);
    // openPageToShow on the gift-pack screen a wrapper carries; false without one.
    static bool openPageOf(UIObject* screen, int index);

    GiftChargeLayer();
    ~GiftChargeLayer() override;
    bool init() override;
    virtual bool getBuying() const { return m_buying; }
    virtual void setBuying(bool buying) { m_buying = buying; }

    // Shows the pack at a list index when it is on offer; false (the page unchanged) otherwise.
    bool openPageToShow(int index);
    // Shows a pack drawn at random among those on offer; false when none is.
    bool openRandomPageToShow();
    // Shows the pack with this id when it is on offer.
    bool openPageToGift(int id);
    // Moves to the next pack on offer in the direction of step (wrapping); closes the screen and
    // answers false when none is left.
    bool nextView(int step);
    // The grant with the screen open: the pack, its event with the screen's source id, the buying
    // flag cleared and the screen closed; false, the screen left open, when nothing was granted.
    bool receiverCharge(const std::string& productId);

    void onChargeBtn(engine::Ref* sender, engine::ControlEvent event);
    void onLeft(engine::Ref* sender, engine::ControlEvent event);
    void onRight(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    int getCurrentPage() const { return m_current; }
    const std::vector<engine::Sprite*>& getPages() const { return m_pages; }
    engine::ControlButton* getBuyButton() const { return m_buyButton; }
    engine::LabelTTF* getBuyCaption() const { return m_buyCaption; }
    // The arrow that steps left (-1) or right (1); nothing before the buttons are built.
    engine::ControlButton* getArrow(int step) const { return step < 0 ? m_left : m_right; }

private:
    bool initGiftView();
    engine::Sprite* createPage(const GiftItem& item);
    void addArrowsAndClose();
    void refreshView();
    void closeScreen();

    engine::Sprite* m_background = nullptr;
    std::vector<engine::Sprite*> m_pages;
    int m_current = 0;
    engine::ControlButton* m_buyButton = nullptr;
    engine::LabelTTF* m_buyCaption = nullptr;
    engine::ControlButton* m_left = nullptr;
    engine::ControlButton* m_right = nullptr;
    bool m_buying = false;
};
