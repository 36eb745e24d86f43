#pragma once

#include "engine/base/Ref.h"
#include "game/shop/offers/FreeRewardData.h"
#include "game/shop/offers/FreeRewardPictures.h"

#include <string>
#include <vector>

// Keeps the first app-install offer list of the run and loads its pictures from start-up on, so
// the offers screen opens with them at hand; tells the main menu whether to offer the screen.
// It also counts the claims sent to the host, so each claim answer is granted once.
class FreeRewardResDown : public engine::Ref {
public:
    static FreeRewardResDown* getInstance();

    // Asks the host for the offer list.
    void startDownRes();
    // The host's list; only the first answer of the run counts.
    void receiveData(const std::string& json);
    bool isReceiveData() const { return m_received; }
    // True while no answer has arrived, or when the first one holds an offer.
    bool isShowFreeReward() const;
    // No picture of the first list is on its way any more.
    bool isLoadResEnd() const { return m_picturesLoaded; }
    // True when the picture must be downloaded.
    bool isLoadRes(const std::string& url) const { return m_pictures.isLoadRes(url); }
    const std::vector<FreeRewardData>& getOffers() const { return m_offers; }

    // Sends the claim of a done offer to the host.
    void claimReward(const std::string& appId);
    // Takes one claim still waiting for its answer; false when none waits.
    bool takeClaim();

private:
    FreeRewardResDown();
    ~FreeRewardResDown() override;

    void onPictureEnd(engine::Ref* name);

    std::vector<FreeRewardData> m_offers;
    FreeRewardPictures m_pictures;
    bool m_received = false;
    bool m_picturesLoaded = false;
    int m_claimsWaiting = 0;
};
