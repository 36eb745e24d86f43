#pragma once

#include "game/common/DataProperty.h"
#include "game/shop/activities/ActivityTabLayer.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

class VZTableView;

// The events screen (UI 308), built in code: a tab for each activity its remote text offers, the
// festival gift pack bought for real money (-700, "Holidaygifts"), the recharge rebate (1,
// "activityData2_1"), the free festival reward of a time window (-600, "FestivalGiftData_1") and
// the item exchange of a time window (-1100, "Convert"). Windows are the host's answers
// (isBetweenTimes); the festival gift's payment answer reaches the open screen as "INT_PAY_BACK".
class ActivityLayer3 : public ActivityTabLayer {
public:
    static const int kUiId = 308;
    static constexpr int kGiftTab = -700;
    static constexpr int kRebateTab = 1;
    static constexpr int kRewardTab = -600;
    static constexpr int kExchangeTab = -1100;

    static ActivityLayer3* create();
    // Grants the festival gift pack ("Holidaygifts": one unit of each item id from element 3
    // on) once per version: 1 when it granted, 0 when it was granted already or is not offered.
    static int receivechristmasGiftNoUI();

    ActivityLayer3();
    ~ActivityLayer3() override;
    bool init() override;

    int numOfCellItem(VZTableView* table) override;
    engine::Size sizeOfCellItem(VZTableView* table) override;
    engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index) override;
    void touchItemAtIndex(VZTableView* table, engine::Node* node, int index) override;

    QV_PROPERTY(int, GiftVersion0)
    QV_PROPERTY(int, GiftVersion1)
    QV_PROPERTY(std::string, GiftDesc0)
    QV_PROPERTY(std::string, GiftDesc1)
    QV_PROPERTY(int, RechareTotal)
    QV_PROPERTY(std::string, RechareUnit)

    // Rebuilds the current tab; betweenTime is -2 when the screen redraws itself, else the host's
    // window answer (1 inside).
    void drawView(const std::string& timeStr, int betweenTime) override;
    void receivechristmasGift();
    void receiveFestivalGift(int betweenTime);
    // "INT_BETWEEN_TIMES_BACK" and "INT_PAY_BACK".
    void betweenTimeBack(engine::Ref* dictionary);
    void payCallBack(engine::Ref* dictionary);
    bool isHaveMenuId(int tab) const;

    void onReceive(engine::Ref* sender, engine::ControlEvent event);
    void onCharge(engine::Ref* sender, engine::ControlEvent event);
    void onConvertReceive(engine::Ref* sender, engine::ControlEvent event);
    void onShowItem(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    engine::Node* getContent() const { return m_content; }
    VZTableView* getContentTable() const { return m_contentTable; }
    // The offer indices of the exchange's rows, in row order.
    const std::vector<int>& getConvertRows() const { return m_convertRows; }

protected:
    const char* tabTitle(int tab) const override;
    int badgeOf(int tab) const override;
    void updateStatus() override;

private:
    void readTexts();
    void drawTitle(const engine::Size& size);
    void drawRebate(const engine::Size& size);
    void drawReward(const engine::Size& size, int betweenTime);
    void drawGift(const engine::Size& size);
    void drawExchange(const engine::Size& size, int betweenTime);
    engine::Node* createRebateCell(int index);
    engine::Node* createOfferRow(int index);
    void grantRewards(const std::vector<std::pair<int, int>>& rewards);
    void exchangeOffer(int offer);

    VZTableView* m_contentTable = nullptr;
    std::vector<std::string> m_firstActivity;
    std::vector<std::pair<int, int>> m_rebateRewards;
    std::vector<std::pair<int, int>> m_festivalRewards;
    std::vector<int> m_festivalItems;
    engine::Node* m_content = nullptr;
    std::vector<int> m_convertRows;
    int m_convertWindow = -1;
    int m_pendingOffer = -1;
};
