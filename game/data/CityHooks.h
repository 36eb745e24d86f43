#pragma once

#include <functional>
#include <string>

class UIObject;

// What the folders below the main city, main menu, tutorial and dialogs ask of them (game/city);
// it sits in game/data because the fight attributes ask whether a tutorial step allows damage.
// Filled by HookConnections::connectCity (game/app) when the library loads; until then no guide
// runs, pausing is allowed and no city screen is told anything.
struct CityHooks {
    static CityHooks& shared();

    // GuideManager::getISGuiding: a tutorial step is running.
    std::function<bool()> isGuiding = [] { return false; };
    // GuideManager::getPausedGame: pausing the battle (and ads, the back key) is allowed.
    std::function<bool()> pausedGame = [] { return true; };
    // GuideManager::judgeGuide: the tutorial check of a scene (the victory screen passes 3); true
    // when a step runs or started.
    std::function<bool(int scene)> judgeGuide = [](int) { return false; };

    // MainCityUI2::setMainSceneBtnTouch on the screen of the city's wrapper (UI 1).
    std::function<void(UIObject* city, bool touch)> setMainSceneBtnTouch = [](UIObject*, bool) {};
    // VZMainUIMenu::OnAdware on the open main menu (UI 3): a video or an ad was paid (the shop's
    // payment answers of types 0 and 100000); starts the free-diamond cool-down.
    std::function<void()> onAdware = [] {};
    // VZMainUIMenu::onOskriGiftBetweenTimesCallBack on the open main menu (UI 3): the gift
    // calendar's time-window answers for the menu's button (-3000, -3001).
    std::function<void(int action, int result)> onOskriGiftBetweenTimesCallBack = [](int, int) {};
    // VZMainUIMenu::querySevenGiftData on the open main menu: the seven-day sign-in button by the
    // server time.
    std::function<void(int action, const std::string& timeStr)> querySevenGiftData = [](int, const std::string&) {};

    // UIExit::setStateText on the open exit dialog (UI 222); YunComLayer::setType on the open
    // restore confirmation (UI 207).
    std::function<void(const std::string& text)> setExitMessage = [](const std::string&) {};
    std::function<void(int type)> setYunComType = [](int) {};
    // RankingLayer::getRankingDataCallBack and drawRankView on the open leaderboard (UI 200): its
    // answers and a fresh question after a social login.
    std::function<void(const std::string& boardId, int boardType, int classd, const std::string& result1,
                       const std::string& result2)>
        rankingDataCallBack = [](const std::string&, int, int, const std::string&, const std::string&) {};
    std::function<void()> drawRankView = [] {};
};
