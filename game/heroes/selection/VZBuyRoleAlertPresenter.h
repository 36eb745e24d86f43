#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"
#include "engine/ext/Control.h"

#include <string>

namespace engine {
class Array;
}

class VZBuyRoleAlertView;

// Answers the buy-or-try alert. It charges nothing: sure posts "EVENT_ALERTUI_SURE" with 1, cancel
// and close with 0, and the alert closes; the opener observes the answer and buys. Try starts the
// trial battle of the alert's hero. While the alert is on stage it claims every touch.
class VZBuyRoleAlertPresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static const int kTouchPriority = 1;
    static const char* const kSureEvent;
    // Play type 1: the alert follows a trial battle, so cancelling leaves the battle.
    static const int kAfterTrial = 1;

    static VZBuyRoleAlertPresenter* create(VZBuyRoleAlertView* view);
    // The question of a hero's price as rich-text runs: "是否花费", the diamond, the price, "购买",
    // the hero's localised name and "?"; price and name in 24 points with an outline.
    static engine::Array* priceQuestion(int price, const std::string& heroName, const engine::Color3B& priceColour);
    // The offer after a won trial (play type 1) on the open alert, or a new one: the price question,
    // "确定" / "取消", no title and no try button. False when the alert did not open.
    static bool showTrialOffer(int price, const std::string& heroName, const std::string& roleId);

    VZBuyRoleAlertPresenter();
    ~VZBuyRoleAlertPresenter() override;

    virtual void tick(float dt);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    virtual std::string getRoleID() const { return m_roleID; }
    virtual void setRoleID(const std::string& id) { m_roleID = id; }
    virtual int getpalyType() const { return m_palyType; }
    virtual void setpalyType(int type) { m_palyType = type; }

    void initWithView(VZBuyRoleAlertView* view);
    // Shows the runs as the question in the title's place, replacing an earlier question.
    void initWithRichData(engine::Array* runs);
    void onEnter();
    void onExit();

    void onSure(engine::Ref* sender, engine::ControlEvent event);
    void onCancle(engine::Ref* sender, engine::ControlEvent event);
    void onPlay(engine::Ref* sender, engine::ControlEvent event);

private:
    void answer(int value);

    VZBuyRoleAlertView* m_view = nullptr;
    std::string m_roleID;
    int m_palyType = 0;
};
