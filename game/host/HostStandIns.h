#pragma once

#include <functional>
#include <string>

namespace engine {
class Ref;
}

// What the host facade reaches of other subsystems. The screen registry entries call UIManager
// and the system remind calls Toast; the rest are temporary stand-ins of what later subsystems own (wait overlay, toasts, tutorial,
// shop, towers, arena, co-op link, root scene), each doing the least its owner promises until the
// owner is built. Tests replace entries to watch the facade.
struct HostStandIns {
    static HostStandIns& shared();

    // Screen registry: whether a UI id is open (a child of the UI layer with that tag), open one
    // (true when it opened), close one.
    std::function<bool(int uiId)> isUiOpen;
    std::function<bool(int uiId)> showUi;
    std::function<void(int uiId)> removeUi;
    // Closes every screen above the main ones; true when one closed.
    std::function<bool()> removeAllUiByMain;
    // False while a screen that refuses the back key is open.
    std::function<bool()> supportAndroidBackUI;
    // The exit dialog's message label.
    std::function<void(const std::string& text)> setExitMessage = [](const std::string&) {};
    // The cloud-save dialog's type.
    std::function<void(int type)> setYunComType = [](int) {};

    // Network-wait overlay: opens only with an object and show; answers false when it just opened,
    // otherwise show. hide(ok, notify, withError) closes it.
    std::function<bool(engine::Ref* object, bool show)> showNetworkConnectLayer = [](engine::Ref*, bool show) {
        return show;
    };
    std::function<void(bool ok, bool notify, bool withError)> hideNetworkConnectLayer = [](bool, bool, bool) {};

    // The system remind banner.
    std::function<void(const std::string& text)> showSystemRemind;

    // Tutorial: a step is running; pausing the battle is allowed.
    std::function<bool()> isGuiding = [] { return false; };
    std::function<bool()> pausedGame = [] { return true; };

    // Rewarded videos: whether the partner gate is open, videos watched this run, the partner
    // interstitial's mode, a video started, no video for a placement.
    std::function<bool()> checkToShowAd = [] { return false; };
    std::function<int()> adWatchCount = [] { return 0; };
    std::function<void(int mode)> setOskraAdData = [](int) {};
    std::function<void(const std::string& placement)> onAdStart = [](const std::string&) {};
    std::function<void(const std::string& placement, bool toast)> onAdError = [](const std::string&, bool) {};

    // Shop grants of a purchase.
    std::function<void(bool ok, const std::string& productId, const std::string& payload, int money, int type)>
        payCallBack = [](bool, const std::string&, const std::string&, int, int) {};

    // Arena's first upload after a login.
    std::function<void(bool force)> firstCollectData = [](bool) {};

    // Co-op link.
    std::function<void()> blueConnetScuess = [] {};
    std::function<void()> disConnetScuess = [] {};
    std::function<void(bool connected)> setConnectBluetooth = [](bool) {};
    std::function<void(const char* text)> receiveBluetoothData = [](const char*) {};

    // Screen hand-overs of host answers; each is skipped unless its screen is open.
    std::function<void(const std::string& boardId, int boardType, int classd, const std::string& result1,
                       const std::string& result2)>
        rankingDataCallBack = [](const std::string&, int, int, const std::string&, const std::string&) {};
    std::function<void()> drawRankView = [] {};
    std::function<void(int action, const std::string& timeStr)> querySevenGiftData = [](int, const std::string&) {};
    std::function<void(int between, int action, int uiId)> giftBetweenTimes = [](int, int, int) {};
    std::function<void(const std::string& timeStr, int action, const std::string& dataStr,
                       const std::string& longTime)>
        queryGiftTimeBack = [](const std::string&, int, const std::string&, const std::string&) {};
    std::function<void(const std::string& name, const std::string& json)> freeReward =
        [](const std::string&, const std::string&) {};

    // The season keys by server time.
    std::function<void(long long now)> seasonKeyCheckSaveTime = [](long long) {};
};
