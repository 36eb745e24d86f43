#pragma once

#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/ext/Control.h"
#include "engine/widgets/Widget.h"
#include "game/shop/videos/ADPlaceMent.h"
#include "game/shop/videos/ADUi.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class Node;
namespace ui {
class Button;
}
} // namespace engine


// The rewarded-video manager: builds the video button of a placement ("data/ad.txt") while
// videos are left today, starts the video when a button is pressed, and pays the placement's
// reward when the host reports the video completed, with the reward popup (UI 413). The video
// pending (the placement watching) is kept apart from the buttons, so building another button
// never loses it. Posts "EVENT_AD_WATCH_FINISH" after every completed video of a known placement
// and "EVENT_AD_WATCH_MAX" when a placement reaches its daily limit (object: the placement name).
class AdUIManager : public engine::Ref {
public:
    static AdUIManager* sharedManager();

    virtual bool getAding() const { return m_ading; }
    virtual std::string getPlaceCreateID() const { return m_placeCreateID; }
    virtual std::string getPlaceWatchingID() const { return m_placeWatchingID; }
    virtual engine::Node* getADBtn() const { return m_adBtn; }
    virtual void setADBtn(engine::Node* button);
    virtual int getAdWatchCount() const { return m_adWatchCount; }
    virtual void setAdWatchCount(int count) { m_adWatchCount = count; }

    // The button of the placement added to a layout widget (the lucky wheel, the fail screen, the
    // towers' buy-count screen) or to a node (the shop, welfare, events, chest shop and win
    // screens); nothing when the placement, its look or a video left today is missing.
    engine::ui::Button* createUIButton(const std::string& placement, engine::ui::Widget* parent,
                                       const engine::Point& position, int z);
    engine::ControlButton* createControlButton(const std::string& placement, engine::Node* parent,
                                               const engine::Point& position, int z);
    // Another video of the placement of the last button built (the reward popup's button).
    void watchAgain();
    void onAdStart(const std::string& placement);
    // No video could be shown for the pending placement.
    void onAdError(const std::string& placement, bool toast);
    // The pending placement's video completed: counted, paid, announced.
    void onAdFinish(const std::string& placement);
    // Grants one reward through the shop's grant path (currencies up to 99, items above).
    void addSource(int id, int count);

    void onTouchUIButton(engine::Ref* sender, engine::ui::TouchEventType type);
    void onTouchControlButton(engine::Ref* sender, engine::ControlEvent event);

private:
    AdUIManager();
    ~AdUIManager() override;

    // The placement, its look and the look's normal and pressed images of a button that is due.
    struct ButtonLook {
        ADPlaceMent placement;
        ADUi look;
        std::vector<std::string> images;
    };
    // False when no button is due.
    bool buttonFor(const std::string& name, engine::Node* parent, ButtonLook& plan);
    std::string caption(const ADPlaceMent& placement, const ADUi& look);
    void addArmature(const ADUi& look, engine::Node* button, const engine::Point& centre, int z);
    void remember(const std::string& placement, engine::Node* button);
    void startVideo(const std::string& placement);
    // Pays the reward row of today's count and opens the reward popup.
    void payReward(const ADPlaceMent& placement, int watched, bool limitReached);

    bool m_ading = false;
    std::string m_placeCreateID;
    std::string m_placeWatchingID;
    engine::Node* m_adBtn = nullptr;
    int m_adWatchCount = 0;
};
