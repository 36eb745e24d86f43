#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Size.h"
#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"
#include "game/ui/views/VZTableViewDataSource.h"
#include "game/ui/views/VZTableViewDelegate.h"

#include <string>

namespace engine {
class Armature;
class ControlButton;
class LabelTTF;
class Sprite;
} // namespace engine

class VZTableView;

// A (localised) format of one or two whole numbers; the second is ignored by a format of one.
std::string formatNumbers(const std::string& format, int first, int second);

// The endless tower's weekly leaderboard (UI 405), built in code: three list tabs (friends,
// country, world), the social-login button of the friends list, help, the countdown to the end of
// the ranking week and a loading animation while the host's answer is awaited. Only the answer of
// the selected list of the running period is shown. The season board derives from it.
class TowerRankingLayer : public engine::Layer, public VZTableViewDelegate, public VZTableViewDataSource {
public:
    static constexpr int kUiId = 405;
    // The list classes, also the tab buttons' tags.
    static constexpr int kWorld = 1;
    static constexpr int kCountry = 2;
    static constexpr int kFriends = 3;

    static TowerRankingLayer* create();

    TowerRankingLayer();
    ~TowerRankingLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    int numOfCellItem(VZTableView* table) override;
    engine::Size sizeOfCellItem(VZTableView* table) override;
    engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index) override;

    // Drops the rows, empties the table, shows the loading animation and asks for the board.
    void drawRankView();
    // Applies an answer of the selected list; true when it was taken.
    bool getRankingDataCallBack(const std::string& boardId, int periodType, int listClass, const std::string& ownRow,
                                const std::string& rows);
    // Observer of the host's leaderboard answers.
    void eventRankingDataCallBack(engine::Ref* object);
    // Refreshes the countdown label.
    virtual void UpdateGameResultTime();

    void onTab(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);
    void onHelp(engine::Ref* sender, engine::ControlEvent event);
    void onLogin(engine::Ref* sender, engine::ControlEvent event);
    void onInvite(engine::Ref* sender, engine::ControlEvent event);
    void onFacebookBack(engine::Ref* object);

    // The flag image of a country name key: the "Country" table's image of its localised name,
    // "UN.png" for none, an unknown name or an image that cannot be loaded.
    static std::string flagImageOf(const std::string& location);
    // The shown name: its first 12 bytes and "..." when longer.
    static std::string shortName(const std::string& name);

    int getListClass() const { return m_listClass; }
    int getMyRank() const { return m_myRank; }
    engine::Dictionary* getMyRankRow() const { return m_myRankRow; }
    engine::Array* getRows() const { return m_rows; }
    VZTableView* getTable() const { return m_table; }
    engine::ControlButton* getLoginButton() const { return m_login; }
    engine::ControlButton* getTab(int tag) const;
    engine::LabelTTF* getCountdown() const { return m_countdown; }
    engine::Armature* getLoading() const { return m_loading; }

protected:
    // What the two boards do apart.
    virtual int uiId() const { return kUiId; }
    virtual const char* backgroundFile() const { return "endless/UI_endless_BG20.png"; }
    virtual const char* helpText() const { return "无尽之塔排行榜帮助"; }
    virtual const char* logName() const { return "TowerRankingLayer"; }
    virtual float loadingOffsetX() const { return 0; }
    virtual void requestBoard();
    virtual bool isOwnBoard(engine::Dictionary* answer) const;
    // My rank from the own row; false drops the answer.
    virtual bool takeMyRank(engine::Dictionary* own);
    virtual void enterBoard();
    // The row's name colour and whether rows carry the friends badge.
    virtual engine::Color3B nameColour(bool own) const;
    virtual bool hasFriendsBadge() const { return m_listClass == kFriends; }

    void setListClass(int listClass);
    void setCountdownText(const std::string& text);
    engine::Sprite* getBackground() const { return m_background; }
    engine::ControlButton* addButton(const char* normal, const char* other, const engine::Size& size,
                                     const engine::Point& position, const char* sound, engine::Node* parent);

    int m_myRank = 0;

private:
    void addFrame();
    void addTabs();
    void addLoading();
    void refreshLoginButton();
    void clearRows();
    void keepRows(engine::Array* rows);
    engine::Node* inviteCell();
    engine::Node* rankCell(engine::Dictionary* row);
    void addScore(engine::Node* cell, engine::Dictionary* row) const;

    int m_listClass = kFriends;
    engine::Dictionary* m_myRankRow = nullptr;
    engine::Array* m_rows = nullptr;
    std::string m_flag = "UN.png";
    engine::Size m_rowSize = engine::Size(549, 65);
    engine::Size m_loginSize = engine::Size(296, 51);
    engine::Sprite* m_background = nullptr;
    VZTableView* m_table = nullptr;
    engine::ControlButton* m_login = nullptr;
    engine::ControlButton* m_tabs[3] = {nullptr, nullptr, nullptr};
    engine::LabelTTF* m_countdown = nullptr;
    engine::Armature* m_loading = nullptr;
};
