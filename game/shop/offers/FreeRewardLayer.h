#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"
#include "game/shop/offers/FreeRewardData.h"
#include "game/shop/offers/FreeRewardPictures.h"

#include <string>
#include <vector>

namespace engine {
class ScrollView;
}

// The app-install offers screen (UI 228): one row per offer with its icon, banner, rewards and a
// button that opens the app's store page or, for an offer the host reports as done, claims its
// reward. Rows are built once the pictures of the start-up list and of this screen's own list
// have arrived or failed; a picture that is not there shows a placeholder.
class FreeRewardLayer : public engine::Layer {
public:
    static constexpr int kUiId = 228;
    static constexpr int kRowHeight = 132;
    static constexpr int kViewHeight = 396;

    static FreeRewardLayer* create();
    // The network is up, the host allows offers and the start-up list has not ruled them out.
    static bool isSHowFreeReward();
    // The host's offer answers by handler name ("receiveData", "FreeRewardClickCallBack",
    // "setFreeRewardGet"): the list and the click go to the open screen (the facade hands the first
    // list to the start-up holder itself); a claim answer is granted whether the screen is open or not.
    static void onHostAnswer(const std::string& name, const std::string& json);
    // Grants a claim answer once per claim sent and toasts what was given; true when granted.
    static bool grantClaim(const std::string& json);

    FreeRewardLayer();
    ~FreeRewardLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void receiveData(const std::string& json);
    void FreeRewardClickCallBack(bool success);
    void setFreeRewardGet(const std::string& json);
    void tick(float dt);

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    float getContentHeight() const { return m_contentHeight; }
    const std::vector<FreeRewardData>& getOffers() const { return m_offers; }

private:
    void onPictureEnd(engine::Ref* name);
    void startDownloads();
    void createCell(int index);
    void addPicture(engine::Node* cell, const std::string& url, const engine::Point& position, int z);
    void addRewards(engine::Node* cell, const std::string& rewardData);
    void onOfferButton(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    engine::ScrollView* m_scrollView = nullptr;
    std::vector<FreeRewardData> m_offers;
    FreeRewardPictures m_pictures;
    float m_contentHeight = kViewHeight;
    bool m_ready = false;
    bool m_waiting = false;
};
