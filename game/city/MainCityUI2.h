#pragma once

#include "game/common/HTTPManagerDelegate.h"
#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

namespace engine {
class HttpRequest;
namespace ui {
class ScrollView;
}
}

class BackPackItemData;

// The main city (UI 1): a horizontally scrolling town of six buildings, each opening its screen
// (some through a gate of progress, network and login). Each entry logs in to the player-data
// server, refreshes the activities (first entry of a run), badges and server time, may show the
// more-apps page once a day and then the new-version notice or the notice board.
class MainCityUI2 : public WidgetLayer {
public:
    static const int kUiId = 1;
    static const char* const kScrollPositionKey;
    static const char* const kNoticeBytesKey;
    static const char* const kNoticeFile;
    // The story progress of the last mission that keeps the towers closed.
    static const int kTowerLockedProgress = 4024;

    static MainCityUI2* create();

    MainCityUI2();
    ~MainCityUI2() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    engine::Array* listScaleX() override;

    void setMainSceneBtnTouch(bool touch);
    // A building's UI id by its button's name ("btn_shop" -> 70); 0 for another name.
    static int viewIdByName(const std::string& widgetName);
    void onClickCity(engine::Ref* sender, engine::ui::TouchEventType type);

    void showEndlessTower();
    void showRank();
    void showLottery();
    void uploadEndlessScore();
    void showQuorvaAd();

    void readyShowNotice(int reason);
    void openNotice(float delay);
    void onHttpRequest(engine::Ref* sender);
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    void guideStepNotification(engine::Ref* step);
    void guideStepFinishNotification(engine::Ref* step);
    void trankEvent();

    engine::ui::ScrollView* getCityView() const { return m_city; }
    const std::string& getNoticeUrl() const { return m_noticeUrl; }
    bool getMoreAppsShown() const { return m_moreAppsShown; }

    // Clears the flags that make the activity refresh, the new-version notice and the automatic
    // notice board happen once a run (a new run).
    static void resetRunFlags();

private:
    void buildBuildings();
    void buildBuilding(const std::string& key, const std::string& plate);
    void refreshActivities();
    void askActivityWindows();
    void scrollByGuide(int event);
    void scheduleNotice();

    engine::ui::ScrollView* m_city = nullptr;
    std::string m_noticeUrl;
    std::string m_requestTag = "getImage";
    bool m_moreAppsShown = false;
    engine::HttpRequest* m_request = nullptr;
};

// The first backpack row (in the backpack's order) of the item, or nothing.
BackPackItemData* getPackItem(int itemId);
