#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"
#include "game/ui/views/VZTableViewDataSource.h"
#include "game/ui/views/VZTableViewDelegate.h"

#include <string>

namespace engine {
class Array;
class ControlButton;
class Dictionary;
class Sprite;
}

// The combat-power leaderboard (UI 200): the host's board "RVQ_ATTACK" for a scope (world,
// country, friends) and a period (today, last week, all time), the player's own row, and the
// share offer when the world or country rank gets better than ever before and enters a bracket.
class RankingLayer : public engine::Layer, public VZTableViewDelegate, public VZTableViewDataSource {
public:
    static const int kUiId = 200;
    static const char* const kBoard;

    static RankingLayer* create();

    RankingLayer();
    ~RankingLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void drawRankView();
    // The host's answer; ignored unless it is for the selection on show.
    void getRankingDataCallBack(const std::string& boardId, int period, int scope, const std::string& ownJson,
                                const std::string& listJson);
    void selectType(engine::Ref* sender, engine::ControlEvent event);
    void selectTime(engine::Ref* sender, engine::ControlEvent event);
    void loginFacebook(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    int numOfCellItem(VZTableView* table) override;
    engine::Size sizeOfCellItem(VZTableView* table) override;
    engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index) override;
    void touchItemAtIndex(VZTableView* table, engine::Node* node, int index) override;

    // The flag picture of a country text ("UN.png" when the table has none).
    static std::string getCountryIconWith(const std::string& location);
    // The smallest share bracket not below the rank; 0 above 100.
    static int shareBracket(int rank);

    int getScope() const { return m_scope; }
    int getPeriod() const { return m_period; }
    engine::Sprite* getOwnRow() const { return m_ownRow; }
    VZTableView* getTable() const { return m_table; }
    engine::ControlButton* getFacebookButton() const { return m_facebookButton; }

private:
    void drawMyRankView();
    void drawFacebookButton();
    void offerShare(int rank);
    void fillRow(engine::Node* row, engine::Dictionary* entry, bool own);
    engine::ControlButton* addTab(const char* normal, const char* selected, int tag, const engine::Size& size,
                                  const engine::Point& position, engine::SEL_CCControlHandler handler);
    static void select(engine::ControlButton* const* group, engine::Ref* sender, int& value);

    int m_scope = 1;
    int m_period = 3;
    engine::Dictionary* m_own = nullptr;
    engine::Array* m_list = nullptr;
    VZTableView* m_table = nullptr;
    engine::Layer* m_panel = nullptr;
    engine::ControlButton* m_closeButton = nullptr;
    engine::Sprite* m_ownRow = nullptr;
    engine::ControlButton* m_periodButtons[3] = {};
    engine::ControlButton* m_scopeButtons[3] = {};
    engine::ControlButton* m_facebookButton = nullptr;
};
