#pragma once

#include <string>
#include <vector>

namespace engine {
class Dictionary;
class Ref;
class String;
}

// The static facade over every host service and the handler of the host's answers. Requests
// return at once; their answers come back later through the host's calls into the library.
class InterfaceManager {
public:
    // The share settings of this build: the store page and the picture every share hands over.
    static const char* const kShareLink;
    static const char* const kSharePicture;

    // Requests.
    static void putLBoard(const std::string& boardId, int value);
    static void gotoLogin(bool flag, const std::string& reason);
    static void gotoShare(engine::String* title, engine::String* text, engine::String* link, engine::String* picture);
    static void getRankingData(const std::string& boardId, int boardType, int classd, int timeIndex);
    // Hands a purchase to the host and notes it as waiting for its answer; false when the host
    // has no purchase method.
    static bool gotoPay(const std::string& productId, const std::string& payload, int price);
    static void isLoginFacebook();
    static void connectFacebook();
    static void pushEvent(const std::string& name, const std::string& value);
    static void logEvent(const std::string& name, const std::string& value);
    static void qureyEvent(const std::string& name, bool show, engine::Ref* object);
    static void sharePhotoForEndless(const std::string& path);
    static bool isNetConnect();
    static void goFriendEndless();
    static void startAdBuy(const std::string& placement);
    static void isAdBuyEnable();
    static void queryPayData();
    static void useCdkey(const std::string& code);
    static void openUrl(const std::string& url);
    static void sendEmail(const std::string& text);
    static void initString(const std::string& text);
    static void uploadStore();
    static void reloadStore();
    static void fetchStore();
    static void showAdmobBanner();
    static void hiddenAdmobbanner();
    // The host's remote setting; with cache a non-empty answer other than def is kept in a file
    // named after the key, and read back when the host answers an empty default with "".
    static std::string getOnlineConfig(const std::string& key, const std::string& def, bool cache);
    static bool isFbAdEnabled();
    static void startFbAd();
    static void startAdmob();
    static void startAppConnect(int mode);
    static bool isAppConnected();
    static bool isConnectHost();
    static void writeDataToConnect(const std::string& text);
    static void disAppConnect();
    static void queryTime(int action, const std::string& key, bool show, engine::Ref* object);
    static void isBetweenTimes(const std::string& from, const std::string& to, int action, bool show,
                               engine::Ref* object);
    static void unlockAchievements(const std::string& id);
    static void showAchievements();
    static void startInterstitial();
    static void startMyMoreApp();
    static int getStringTime(const std::string& text);
    static bool canShowFreeReward();
    static void queryFreeRewardObjs();
    static void doFreeRewardClick(const std::string& offer);
    static void doFreeRewardGet(const std::string& offer);

    // Answered without the host.
    static std::string getToken();
    static std::string getUnid();
    static std::string getNickName();
    // The placement of the rewarded video asked of the host, empty when none waits.
    static std::string getPlaceId();
    static void clearPlaceId();
    static bool getFacebookStatus();
    static void setFacebookStatus(bool status);
    static int getBattleCount();
    static void saveBattleCount();
    static std::string getCurGameAppId();
    static bool isSkuOnline();
    static void getSkusInfo();
    static void queryPayment();
    static bool gameExit();
    static std::string& replace_all_distinct(std::string& text, const std::string& oldText, const std::string& newText);
    static std::vector<std::string> split(const std::string& text, const std::string& separator);

    // Answers of the host.
    static void loginSucc(bool ok, const std::string& json);
    static void getRankingDataSucc(const std::string& boardId, int boardType, int classd, const std::string& result1,
                                   const std::string& result2);
    static void getRankingEndModeDataSucc(const std::string& boardId, int boardType, int classd,
                                          const std::string& result1, const std::string& result2);
    static void payCallBack(bool ok, const std::string& productId, const std::string& payload, int money, int type);
    static void ckdCallBack(bool ok, const std::string& items, const std::string& message);
    static void shareCallBack(bool ok);
    static void loginFacebookCallBack(bool ok, int silent);
    static void adPayStatus(bool ok);
    static void isAdBuyEnableCallback(int available);
    static void uploadStoreCallBack(bool ok);
    static void reloadStoreCallBack(bool ok, const std::string& message);
    static void connectCallback(bool ok);
    static void disConnect();
    static void readCallback(const char* data, int length);
    static void isBetweenTimesCallBack(int between, int action);
    static void queryTimeCallBack(const std::string& timeStr, int action, const std::string& dataStr,
                                  const std::string& longTime);
    static void qureyEventToCpp(const std::string& record);
    static void ahievementsCallBack(const std::string& ids);
    static void setFreeRewardObjs(const std::string& json);
    static void FreeRewardClickCallBack(bool ok);
    static void setFreeRewardGet(const std::string& json);
    static bool OnClickBackKeyOne();
    static void OnClickBackKeyDouble();
    static void exitMessageCallback();

    // The day key of a host time text: its date, the text before the first blank; "" when the
    // text carries no time ("" or "0").
    static std::string dayKey(const std::string& timeStr);

    // Network flag pushed by the host; nothing reads it.
    static int isNet;

    InterfaceManager() = delete;

private:
    static void postRanking(const char* name, const std::string& boardId, int boardType, int classd,
                            const std::string& result1, const std::string& result2);
    // The day's task list; false when the answer carried no time (nothing to draw then).
    static bool dailyTasks(const std::string& timeStr, const std::string& longTime, bool mainCity);
    static void dayRules(const std::string& timeStr, int action, const std::string& longTime);
    static void dispatchTime(const std::string& timeStr, int action, const std::string& dataStr,
                             const std::string& longTime, bool mainCity);
    static void postTime(engine::Dictionary* payload);
};

// True unless the text is empty or one of its ";"-pieces is "null".
bool isJsonHasData(const std::string& text);
// Posts "EVENT_IAP_CALLBACK" with the product id.
void buyComplete(const std::string& productId);
// Helpers over the screen registry.
bool hasUIObject(int uiId);
void removeUIObject(int uiId);
// Neither the battle HUD (UI 0) nor the loading screen (UI 2) is open.
bool isMainCity();
