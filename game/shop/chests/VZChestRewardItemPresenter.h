#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"

class EquipData;
class VZChestRewardItemView;

// Fills a reward card with a drawn piece and pops it in: after index x 0.1 s the drop sound of the
// piece's kind plays and the card scales up in 0.1 s. Every card hides at once on
// "EVENT_CHEST_REWARD_ACTION", posted before a bought-again draw.
class VZChestRewardItemPresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static const char* const kRewardAction;

    explicit VZChestRewardItemPresenter(VZChestRewardItemView* view);
    ~VZChestRewardItemPresenter() override;

    virtual void tick(float dt);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    virtual EquipData* getEquipData() const { return m_equip; }
    virtual void setEquipData(EquipData* equip);

    // The card for the piece: its localised name in its quality's colour (a single card's title
    // larger, above the icon), its icon, and the pop-in after index x 0.1 s.
    void initWith(EquipData* equip, int index, bool single);

    // The card's view entering and leaving the stage.
    void onEnter();
    void onExit();

    // The colour of an item name of the quality (qualities outside 0 to 5 as 0).
    static engine::Color3B qualityColor(int quality);
    // "dropweapon.mp3" for sub type 1, "dropstuff.mp3" for 3, else "droparmor.mp3".
    static const char* dropSound(int subType);

private:
    void playDropSound();
    void hide(engine::Ref* object);

    VZChestRewardItemView* m_view;
    EquipData* m_equip = nullptr;
};
