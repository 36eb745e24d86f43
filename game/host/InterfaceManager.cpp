/*
 * Joins the game to its Android host in both directions. Requests leave through
 * InterfaceManager_Android, and the host's answers arrive later in separate callbacks, which turn
 * them into notifications, hook calls for the open screen, or task and achievement progress. What
 * an answer does not carry itself, such as the ad placement, the ranking's time index or whether a
 * share was an invitation, waits in one state object between the two. Time and event queries also
 * open the network-wait overlay, and their answers close it. The back-key handlers at the end
 * choose their action from the screens that are open.
 */
#include "game/host/InterfaceManager.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/ConsoleLog.h"
#include "engine/storage/UserDefault.h"
#include "game/common/FileHelpers.h"
#include "game/common/JsonCodec.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/SystemInfo.h"
#include "game/common/VZLanguage.h"
#include "game/data/CityHooks.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/SaveJournal.h"
#include "game/data/ShopHooks.h"
#include "game/data/UIHooks.h"
#include "game/data/hub/UserData.h"
#include "game/host/AppHooks.h"
#include "game/host/GiftCodeRequests.h"
#include "game/host/InterfaceManager_Android.h"
#include "game/host/PurchaseLedger.h"

#include <climits>
#include <cstdlib>
#include <map>

using engine::Dictionary;
using engine::Integer;
using engine::String;

int InterfaceManager::isNet = 0;

namespace {

// Ids that the screen registry understands, except the two mission types, 5 and 6, which are
// compared with DataManager's current mission and must not be passed to hasUIObject.
const int kUiBattleHud = 0;
const int kUiLoading = 2;
const int kUiMainCity = 1;
const int kUiPause = 80;
const int kEndlessMissionType = 5;
const int kSeasonMissionType = 6;
const int kUiRanking = 200;
const int kUiShare = 201;
const int kUiCloudDialog = 207;
const int kUiInvite = 208;
const int kUiDataSave = 221;
const int kUiExit = 222;
const int kUiGiftCalendar = 224;
const int kUiFreeReward = 228;
const int kUiMainMenu = 3;
const int kUiMission = 300;
const int kUiWin = 41;
const int kUiPartnerAd = 504;

// The facade's state for the run.
struct FacadeState {
    std::string token;
    std::string unid;
    std::string nickName;
    bool facebookStatus = false;
    // Placement of the rewarded video last asked for; adPayStatus reads an empty text as a video
    // without a placement.
    std::string placeId;
    // Time index last asked for, by board id. Entries stay after the answer, and a newer request
    // for the same board overwrites its entry.
    std::map<std::string, int> rankingDataIndex;
    // The share request waiting for its answer was an invitation.
    bool inviteWaiting = false;
};

FacadeState& state()
{
    // Built on first use, so callers do not depend on the order in which static objects are
    // initialised. It lives in memory, so the token and names are gone when the process ends.
    static FacadeState facade;
    return facade;
}

void remind(const std::string& key)
{
    UIHooks::shared().showSystemRemind(VZLanguage::share()->getString(key));
}

void post(const char* name, Dictionary* payload)
{
    engine::NotificationCenter::getInstance()->postNotification(name, payload);
}

// Payload with the single field re. The login answers use 0 for success and 1 for failure, while
// isAdBuyEnableCallback puts the host's own number there.
Dictionary* outcome(int re)
{
    Dictionary* payload = Dictionary::create();
    payload->setObject(Integer::create(re), "re");
    return payload;
}

std::string textOf(const Dictionary* dictionary, const char* key)
{
    const String* value = dictionary->valueForKey(key);
    return value ? value->getString() : "";
}

// The login answer for the log: the token's value is never written.
std::string withoutToken(const std::string& json)
{
    Dictionary* parsed = JsonCodec::JSONObjectWithString(json);
    if (!parsed) {
        // Text that cannot be parsed is replaced by an empty one, because the raw text might still
        // contain the token.
        return "";
    }
    parsed->removeObjectForKey("token");
    return JsonCodec::JSONStringWithDictionary(parsed);
}

bool isInvitationOpen()
{
    return hasUIObject(kUiInvite) || hasUIObject(kUiMission);
}

UserData* userData()
{
    return DataManager::shareDataManager()->getUserData();
}

// Whole seconds (digits only) no later than the end of the year 9999, so that the day counts
// made of them fit an int.
bool isCounterTime(const std::string& text)
{
    // Divided by 86400 this gives 2932896 whole days, far inside the range of an int.
    const long long lastOf9999 = 253402300799;
    // The order matters: std::stoll throws on empty or non-numeric text and on overflow, and the
    // tests before it rule these out. The limit itself has 12 digits and passes; 253402300800 also
    // has 12 but fails the last comparison.
    return !text.empty() && text.size() <= 12 && text.find_first_not_of("0123456789") == std::string::npos &&
           std::stoll(text) <= lastOf9999;
}

} // namespace

bool hasUIObject(int uiId)
{
    return UIHooks::shared().isUiOpen(uiId);
}

void removeUIObject(int uiId)
{
    UIHooks::shared().removeUi(uiId);
}

// Decided by what is absent: any moment without the battle HUD and the loading screen counts,
// whether or not kUiMainCity itself is open.
bool isMainCity()
{
    return !hasUIObject(kUiBattleHud) && !hasUIObject(kUiLoading);
}

bool isJsonHasData(const std::string& text)
{
    if (text.empty()) {
        return false;
    }
    for (const std::string& piece : getArrayString(text)) {
        // One piece that is exactly null spoils the whole text; a piece that merely contains the
        // word does not.
        if (piece == "null") {
            return false;
        }
    }
    return true;
}

void buyComplete(const std::string& productId)
{
    // The payload is the product id itself as a String, not a dictionary with re as in the login
    // and ad answers.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_IAP_CALLBACK", String::create(productId));
}

void InterfaceManager::putLBoard(const std::string& boardId, int value)
{
    InterfaceManager_Android::putLBoard(boardId, value);
}

void InterfaceManager::gotoLogin(bool flag, const std::string& reason)
{
    Log::sharedLog()->logInfo(1, "InterfaceManager::gotoLogin(%s)---%s", flag ? "true" : "false", reason.c_str());
    InterfaceManager_Android::startLogin(flag);
    pushEvent("login", "complete");
}

const char* const InterfaceManager::kShareLink = "https://play.google.com/store/apps/details?id=com.hollimar.quovarent";
const char* const InterfaceManager::kSharePicture = "http://127.0.0.1/quovarent/share_pic.png";

void InterfaceManager::gotoShare(String* title, String* text, String* link, String* picture)
{
    // A null argument is passed on as empty text, so callers may leave out any of the four.
    auto plain = [](String* value) { return value ? value->getString() : std::string(); };
    // Noted when the share starts, because the invite or mission screen may have closed by the
    // time shareCallBack runs.
    state().inviteWaiting = isInvitationOpen();
    InterfaceManager_Android::gotoShare(plain(title), plain(text), plain(link), plain(picture), 1);
}

void InterfaceManager::getRankingData(const std::string& boardId, int boardType, int classd, int timeIndex)
{
    // The answer brings back the board id but not the time index, so postRanking looks it up here.
    // It is stored before the host is called, so that an early answer finds it.
    state().rankingDataIndex[boardId] = timeIndex;
    InterfaceManager_Android::queryForLBoard(boardId, boardType, classd, timeIndex);
}

// A purchase is started only once the save keeps it as waiting: its answer could not be told from
// a forged one otherwise.
bool InterfaceManager::gotoPay(const std::string& productId, const std::string& payload, int price)
{
    // The condition captures the arguments by reference, so it may run only while this call lasts
    // and must not be kept. When the ledger cannot record the purchase, it tells the player that
    // buying failed and answers false.
    return InterfaceManager_Android::gotoPay(productId, payload, price, [&] {
        if (PurchaseLedger::sharedManager()->expect(productId, payload)) {
            return true;
        }
        Log::sharedLog()->logInfo(3, "InterfaceManager::gotoPay(%s): the save cannot keep the purchase, not started",
                                  productId.c_str());
        UIHooks::shared().showSystemRemind(VZLanguage::share()->getString("购买失败"));
        return false;
    });
}

void InterfaceManager::isLoginFacebook()
{
    // Host methods without a result are named by a string here and in the similar wrappers below.
    // The compiler cannot check these names, so one changed on either side shows up only at run
    // time.
    InterfaceManager_Android::callVoid("isLoginFacebook");
}

void InterfaceManager::connectFacebook()
{
    InterfaceManager_Android::callVoid("connectFacebook");
}

void InterfaceManager::pushEvent(const std::string& name, const std::string& value)
{
    InterfaceManager_Android::pushEvent(name, value);
}

void InterfaceManager::logEvent(const std::string& name, const std::string& value)
{
    InterfaceManager_Android::logEvent(name, value);
}

void InterfaceManager::qureyEvent(const std::string& name, bool show, engine::Ref* object)
{
    // Opened before the host is asked, so that the answer in qureyEventToCpp finds an overlay to
    // close.
    UIHooks::shared().showNetworkConnectLayer(object, show);
    InterfaceManager_Android::qureyEvent(name);
}

void InterfaceManager::sharePhotoForEndless(const std::string& path)
{
    InterfaceManager_Android::callText("sharePhotoForEndless", path);
}

bool InterfaceManager::isNetConnect()
{
    return InterfaceManager_Android::isNetConnect();
}

void InterfaceManager::goFriendEndless()
{
    InterfaceManager_Android::callVoid("goFriendEndless");
}

void InterfaceManager::startAdBuy(const std::string& placement)
{
    Log::sharedLog()->logInfo(3, "InterfaceManager::startAdBuy()     -1");
    const bool show = AppHooks::shared().checkToShowAd();
    const int watched = ShopHooks::shared().adWatchCount();
    // Every fourth watched video leads to the partner screen: counts of 4, 8 and 12 pass. The
    // lower bound matters for 0, which is also divisible by 4 and would otherwise bring the screen
    // up before any video was watched.
    if (show && watched >= 3 && watched % 4 == 0) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::startAdBuy()     -2    ad watch count:%d", watched);
        if (UIHooks::shared().showUi(kUiPartnerAd)) {
            Log::sharedLog()->logInfo(3, "InterfaceManager::startAdBuy()     -3");
            ShopHooks::shared().setOskraAdData(2);
        }
        Log::sharedLog()->logInfo(3, "InterfaceManager::startAdBuy()     -4");
        // The host is not asked for a video on this branch, and placeId keeps its earlier value.
        return;
    }
    // The host call carries no placement, so it is kept here for adPayStatus to report the result
    // against.
    state().placeId = placement;
    Log::sharedLog()->logInfo(1, "InterfaceManager::startAdBuy(%s)", placement.c_str());
    InterfaceManager_Android::callVoid("startAdBuy");
}

void InterfaceManager::isAdBuyEnable()
{
    InterfaceManager_Android::callVoid("isAdBuyEnable");
}

void InterfaceManager::queryPayData()
{
    InterfaceManager_Android::callVoid("queryPayData");
}

void InterfaceManager::useCdkey(const std::string& code)
{
    // A code counts as waiting only if the call to the host went through; otherwise ckdCallBack
    // would accept an answer to a request that was not made.
    if (InterfaceManager_Android::callText("useCdkey", code)) {
        GiftCodeRequests::sent();
    }
}

void InterfaceManager::openUrl(const std::string& url)
{
    InterfaceManager_Android::callText("openUrl", url);
}

void InterfaceManager::sendEmail(const std::string& text)
{
    InterfaceManager_Android::callText("sendEmail", text);
}

void InterfaceManager::initString(const std::string& text)
{
    InterfaceManager_Android::callText("initString", text);
}

// The host copies the save file: every commit goes into the file first.
void InterfaceManager::uploadStore()
{
    SaveJournal::writeThrough();
    InterfaceManager_Android::callVoid("uploadStore");
}

// The host replaces the save file: everything goes into the file first, and the log is emptied.
void InterfaceManager::reloadStore()
{
    SaveJournal::writeThrough();
    InterfaceManager_Android::callVoid("reloadStore");
}

void InterfaceManager::fetchStore()
{
    InterfaceManager_Android::callVoid("fetchStore");
}

void InterfaceManager::showAdmobBanner()
{
    InterfaceManager_Android::callVoid("showAdmobBanner");
}

void InterfaceManager::hiddenAdmobbanner()
{
    InterfaceManager_Android::callVoid("hiddenAdmobbanner");
}

// With cache set, keeps the host's last useful answer in a file named by the key and falls back on
// it. With def empty, an answer of 5 is saved, and a later empty answer then returns 5 from the
// file.
std::string InterfaceManager::getOnlineConfig(const std::string& key, const std::string& def, bool cache)
{
    const std::string answer = InterfaceManager_Android::getOnlineConfig(key, def);
    if (!cache) {
        return answer;
    }
    if (answer == def) {
        std::string cached;
        // An answer equal to def means that the host has nothing of its own. The file is read only
        // when def is empty, so a default of 1 is returned even if the file holds 5.
        if (answer.empty() && readStringToFile(key, cached)) {
            return cached;
        }
        return answer;
    }
    // An empty answer that differs from def is returned but not saved, so it cannot wipe out the
    // cached value.
    if (!answer.empty()) {
        saveStringToFile(key, answer);
    }
    return answer;
}

bool InterfaceManager::isFbAdEnabled()
{
    return InterfaceManager_Android::isFbAdEnabled();
}

void InterfaceManager::startFbAd()
{
    InterfaceManager_Android::callVoid("startFbAd");
}

void InterfaceManager::startAdmob()
{
    InterfaceManager_Android::callVoid("startAdmob");
}

void InterfaceManager::startAppConnect(int mode)
{
    InterfaceManager_Android::startAppConnect(mode);
}

bool InterfaceManager::isAppConnected()
{
    return InterfaceManager_Android::isAppConnected();
}

bool InterfaceManager::isConnectHost()
{
    return InterfaceManager_Android::isConnectHost();
}

void InterfaceManager::writeDataToConnect(const std::string& text)
{
    InterfaceManager_Android::callText("writeDataToConnect", text);
}

void InterfaceManager::disAppConnect()
{
    InterfaceManager_Android::callVoid("disAppConnect");
}

void InterfaceManager::queryTime(int action, const std::string& key, bool show, engine::Ref* object)
{
    // The host receives the overlay's answer in place of the caller's show, because the overlay
    // decides whether the host still has to display a wait of its own.
    const bool hostShow = UIHooks::shared().showNetworkConnectLayer(object, show);
    InterfaceManager_Android::queryTime(key, action, hostShow);
}

void InterfaceManager::isBetweenTimes(const std::string& from, const std::string& to, int action, bool show,
                                      engine::Ref* object)
{
    // Same exchange as in queryTime; isBetweenTimesCallBack closes the overlay and uses action to
    // tell which request was answered.
    const bool hostShow = UIHooks::shared().showNetworkConnectLayer(object, show);
    InterfaceManager_Android::isBetweenTimes(from, to, action, hostShow);
}

void InterfaceManager::unlockAchievements(const std::string& id)
{
    InterfaceManager_Android::callText("unlockAchievements", id);
}

void InterfaceManager::showAchievements()
{
    InterfaceManager_Android::callVoid("showAchievements");
}

void InterfaceManager::startInterstitial()
{
    InterfaceManager_Android::callVoid("startInterstitial");
}

void InterfaceManager::startMyMoreApp()
{
    InterfaceManager_Android::callVoid("startMyMoreApp");
}

int InterfaceManager::getStringTime(const std::string& text)
{
    const long long seconds = InterfaceManager_Android::getStringTime(text);
    // Checked before narrowing, since the cast would otherwise yield an unrelated number:
    // 3000000000 is above 2147483647 and gives 0. Callers cannot tell this 0 from a real time of
    // 0.
    if (seconds < INT_MIN || seconds > INT_MAX) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::getStringTime(%s): %lld does not fit, 0 taken", text.c_str(),
                                  seconds);
        return 0;
    }
    return static_cast<int>(seconds);
}

bool InterfaceManager::canShowFreeReward()
{
    return InterfaceManager_Android::canShowFreeReward();
}

void InterfaceManager::queryFreeRewardObjs()
{
    engine::consoleLog("test123::InterfaceManager::queryFreeRewardObjs::start");
    InterfaceManager_Android::callVoid("queryFreeRewardObjs");
}

void InterfaceManager::doFreeRewardClick(const std::string& offer)
{
    engine::consoleLog("test123::InterfaceManager::doFreeRewardClick::start:%s", offer.c_str());
    InterfaceManager_Android::callText("doFreeRewardClick", offer);
}

void InterfaceManager::doFreeRewardGet(const std::string& offer)
{
    engine::consoleLog("test123::InterfaceManager::doFreeRewardGet::start:%s", offer.c_str());
    InterfaceManager_Android::callText("doFreeRewardGet", offer);
}

std::string InterfaceManager::getToken()
{
    return state().token;
}

std::string InterfaceManager::getPlaceId()
{
    return state().placeId;
}

void InterfaceManager::clearPlaceId()
{
    // adPayStatus empties the placement only after a failure. After a good answer it stays
    // readable through getPlaceId until this call or the next startAdBuy.
    state().placeId.clear();
}

std::string InterfaceManager::getUnid()
{
    return state().unid;
}

std::string InterfaceManager::getNickName()
{
    return state().nickName;
}

bool InterfaceManager::getFacebookStatus()
{
    return state().facebookStatus;
}

void InterfaceManager::setFacebookStatus(bool status)
{
    state().facebookStatus = status;
}

int InterfaceManager::getBattleCount()
{
    return engine::UserDefault::getInstance()->getIntegerForKey("battle_count", 0);
}

void InterfaceManager::saveBattleCount()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("battle_count", getBattleCount() + 1);
    // Written out at once, so the count does not depend on a later flush.
    store->flush();
}

std::string InterfaceManager::getCurGameAppId()
{
    return SystemInfo::getAppId();
}

bool InterfaceManager::isSkuOnline()
{
    return false;
}

void InterfaceManager::getSkusInfo()
{
}

void InterfaceManager::queryPayment()
{
}

bool InterfaceManager::gameExit()
{
    return false;
}

std::string& InterfaceManager::replace_all_distinct(std::string& text, const std::string& oldText,
                                                    const std::string& newText)
{
    // The leading :: selects the free function. Without it the name would resolve to this member,
    // which would call itself without end; split below needs it for the same reason.
    return ::replace_all_distinct(text, oldText, newText);
}

std::vector<std::string> InterfaceManager::split(const std::string& text, const std::string& separator)
{
    return ::split(text, separator);
}

// Answers.

void InterfaceManager::loginSucc(bool ok, const std::string& json)
{
    // Stays null for a refused login and for an empty answer, so both end in the same failure
    // notice below.
    Dictionary* parsed = nullptr;
    if (ok && !json.empty()) {
        Log::sharedLog()->logInfo(1, "login : %s", withoutToken(json).c_str());
        // Parsed a second time on purpose: withoutToken removed the token from its own dictionary,
        // and the token is needed here.
        parsed = JsonCodec::JSONObjectWithString(json);
    }
    // The codec answers an empty dictionary for a text that is not a JSON object.
    if (!parsed || parsed->count() == 0) {
        // The token, unid and nickname of an earlier login are left as they were.
        post("INT_LOGIN_BACK", outcome(1));
        return;
    }
    // Stored before the notices go out, so that receivers already find the new values through the
    // getters. A missing field becomes empty text and replaces the old value.
    state().token = textOf(parsed, "token");
    state().unid = textOf(parsed, "unid");
    state().nickName = textOf(parsed, "nick_name");
    post("INT_LOGIN_BACK", outcome(0));
    // Without a token the player is not signed in: the arena would only ask for a login again.
    if (!state().token.empty()) {
        engine::NotificationCenter::getInstance()->postNotification("EVENT_LOGIN_SUCCESS");
    }
    ModesHooks::shared().firstCollectData(false);
    engine::consoleLog("ArenaManager::getInstance()->firstCollectData()");
}

void InterfaceManager::postRanking(const char* name, const std::string& boardId, int boardType, int classd,
                                   const std::string& result1, const std::string& result2)
{
    // An open ranking screen takes the result directly, and name is then unused, so normal and
    // end-mode results arrive through the same hook. Otherwise the same values travel as a
    // notification.
    if (hasUIObject(kUiRanking)) {
        CityHooks::shared().rankingDataCallBack(boardId, boardType, classd, result1, result2);
        return;
    }
    Dictionary* payload = Dictionary::create();
    payload->setObject(String::create("getRankingDataCallBack"), "fun");
    payload->setObject(String::create(boardId), "b_id");
    payload->setObject(Integer::create(boardType), "lboard_type");
    payload->setObject(Integer::create(classd), "classd");
    payload->setObject(String::create(result1), "result1");
    payload->setObject(String::create(result2), "result2");
    // Looked up with find because operator[] would insert a 0 for a board that was not asked for.
    // For such a board time_index is left out of the payload.
    const auto remembered = state().rankingDataIndex.find(boardId);
    if (remembered != state().rankingDataIndex.end()) {
        payload->setObject(Integer::create(remembered->second), "time_index");
    }
    post(name, payload);
}

void InterfaceManager::getRankingDataSucc(const std::string& boardId, int boardType, int classd,
                                          const std::string& result1, const std::string& result2)
{
    postRanking("INT_RANKING_DATA", boardId, boardType, classd, result1, result2);
}

void InterfaceManager::getRankingEndModeDataSucc(const std::string& boardId, int boardType, int classd,
                                                 const std::string& result1, const std::string& result2)
{
    postRanking("INT_RANKING_END_MODE_DATA", boardId, boardType, classd, result1, result2);
}

void InterfaceManager::payCallBack(bool ok, const std::string& productId, const std::string& payload, int money,
                                   int type)
{
    ShopHooks::shared().payCallBack(ok, productId, payload, money, type);
}

void InterfaceManager::ckdCallBack(bool ok, const std::string& items, const std::string& message)
{
    // Taking the waiting request uses it up, so an answer that arrives twice for one code, or
    // without any code sent, does not reach the shop.
    if (!GiftCodeRequests::take()) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::ckdCallBack(): no gift code waits for this answer, ignored");
        return;
    }
    ShopHooks::shared().ckdCallBack(ok, items, message);
}

void InterfaceManager::shareCallBack(bool ok)
{
    const bool invitation = state().inviteWaiting;
    // Cleared before the result is examined, so a failed invitation does not turn the next answer
    // into one.
    state().inviteWaiting = false;
    VZLanguage* language = VZLanguage::share();
    if (!ok) {
        UIHooks::shared().showSystemRemind(invitation ? language->getStringFrom("409", "邀请好友失败")
                                               : language->getStringFrom("412", "分享失败"));
        return;
    }
    // Closed on success only; after a failed share the screens stay, and the player can try again
    // from them.
    removeUIObject(kUiShare);
    removeUIObject(86);
    removeUIObject(43);
    if (invitation) {
        // An invitation moves its own task and achievement counters and returns, so it does not
        // count as an ordinary share as well.
        userData()->finishTask(14, "");
        userData()->dealAchievementsCountData(11, 1);
        UIHooks::shared().showSystemRemind(language->getStringFrom("408", "邀请好友成功"));
        return;
    }
    // A share with the win screen open finishes two tasks, 8 here and 15 below; from elsewhere it
    // finishes only 15.
    if (hasUIObject(kUiWin)) {
        userData()->finishTask(8, "");
    }
    userData()->finishTask(15, "");
    userData()->dealAchievementsCountData(10, 1);
    remind("分享成功");
}

void InterfaceManager::loginFacebookCallBack(bool ok, int silent)
{
    // Updated for a silent answer too, so getFacebookStatus is current even when no screen is told
    // anything.
    state().facebookStatus = ok;
    if (silent != 0) {
        return;
    }
    if (!ok) {
        post("INT_LOGIN_FACEBOOK_BACK", outcome(1));
        return;
    }
    // An open ranking screen is redrawn in place of the notification. A failure is posted in
    // either case, so receivers of the notification cannot count on seeing each success.
    if (hasUIObject(kUiRanking)) {
        CityHooks::shared().drawRankView();
    } else {
        post("INT_LOGIN_FACEBOOK_BACK", outcome(0));
    }
    // Reached only by a successful answer that is not silent; a failure leaves the stored flag
    // unchanged, while the flag in memory turns false.
    engine::UserDefault::getInstance()->setBoolForKey("facebookStatus", true);
}

void InterfaceManager::adPayStatus(bool ok)
{
    // A reference, so that clearing it below empties the facade's own field and not a copy.
    std::string& placeId = state().placeId;
    if (ok && !placeId.empty()) {
        ShopHooks::shared().onAdStart(placeId);
    } else if (ok) {
        // A video without a placement has no hook to report to, so its reward is progress on task
        // 20 and achievement count 9.
        userData()->finishTask(20, "");
        userData()->dealAchievementsCountData(9, 1);
    } else if (!placeId.empty()) {
        ShopHooks::shared().onAdError(placeId, true);
        // Cleared after the hook has received it, so a later failure is not blamed on this
        // placement.
        placeId.clear();
    } else {
        remind("暂无可观看视频");
    }
}

void InterfaceManager::isAdBuyEnableCallback(int available)
{
    Log::sharedLog()->logInfo(3, "InterfaceManager::isAdBuyEnableCallback(%d)", available);
    post("EVENT_AD_ENABLE_CALLBACK", outcome(available));
}

void InterfaceManager::uploadStoreCallBack(bool ok)
{
    if (!ok) {
        remind("数据保存失败");
        return;
    }
    // A good upload leads straight to the exit dialog; after a failed one the player gets the
    // reminder and stays in the game.
    UIHooks::shared().showUi(kUiExit);
}

void InterfaceManager::reloadStoreCallBack(bool ok, const std::string& message)
{
    if (!ok) {
        // Unlike most reminders here, this text comes ready from the host and is not looked up as
        // a language key.
        UIHooks::shared().showSystemRemind(message);
        return;
    }
    // The host has just replaced the save file, and the values in memory belong to the old one.
    // Writing has to stop first, or a later commit would put old data over the restored file.
    SaveJournal::stopWrites();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("is_restore", 1);
    store->flush();
    // The type belongs to the dialog, so it is set only once the dialog has opened.
    if (UIHooks::shared().showUi(kUiCloudDialog)) {
        CityHooks::shared().setYunComType(100);
    }
}

void InterfaceManager::connectCallback(bool ok)
{
    if (!ok) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::connectCallback(false)");
        return;
    }
    // The battle side hears of the link first and then has its connected flag set; disConnect
    // keeps the same order with false.
    BattleHooks::shared().blueConnetScuess();
    BattleHooks::shared().setConnectBluetooth(true);
}

void InterfaceManager::disConnect()
{
    BattleHooks::shared().disConnetScuess();
    BattleHooks::shared().setConnectBluetooth(false);
}

void InterfaceManager::readCallback(const char* data, int length)
{
    // The length decides where the text ends, since the buffer need not be terminated: abcdef with
    // length 3 gives abc. Null data or a length of zero or less gives empty text, and a negative
    // length must not reach the cast to size_t.
    const std::string text(data ? data : "", data && length > 0 ? static_cast<size_t>(length) : 0);
    // The receiver gets a bare pointer into a local string, valid for this call only, and sees the
    // data up to the first zero byte.
    BattleHooks::shared().receiveBluetoothData(text.c_str());
}

void InterfaceManager::isBetweenTimesCallBack(int between, int action)
{
    // Read before the overlay closes, so the answer describes the screens as they stood when the
    // host replied.
    const bool mainCity = isMainCity();
    // The value -1 means that the host could not answer; the overlay is closed either way.
    UIHooks::shared().hideNetworkConnectLayer(between != -1, true, false);
    if (action == -3001 || action == -3000) {
        if (hasUIObject(kUiMainMenu)) {
            // This hook takes action before between, while the shop's hook of the same name below
            // takes them the other way round. Both are plain numbers, so the compiler would not
            // notice a swap.
            CityHooks::shared().onOskriGiftBetweenTimesCallBack(action, between);
        }
        return;
    }
    if (action == -3003 || action == -3002) {
        if (hasUIObject(kUiGiftCalendar)) {
            ShopHooks::shared().onOskriGiftBetweenTimesCallBack(between, action);
        }
        // Gift actions end here even when their screen is closed, so they show no network reminder
        // and post no notification.
        return;
    }
    // The reminder does not end the handling: for the four actions below, receivers still get the
    // -1 as betweenTime.
    if (between == -1 && mainCity) {
        remind("网络连接失败");
    }
    if (action != -1100 && action != -600 && action != -601 && action != -1101) {
        return;
    }
    // Of the four actions left, -601 and -1101 claim something and become receiveFestivalGift and
    // receiveConvert; -600 and -1100 both become drawView and add an empty timeStr.
    const bool claim = action == -601 || action == -1101;
    Dictionary* payload = Dictionary::create();
    payload->setObject(String::create(action == -601 ? "receiveFestivalGift" : (claim ? "receiveConvert" : "drawView")),
                       "fun");
    if (!claim) {
        payload->setObject(String::create(""), "timeStr");
    }
    payload->setObject(Integer::create(between), "betweenTime");
    payload->setObject(Integer::create(action), "action");
    post("INT_BETWEEN_TIMES_BACK", payload);
}

// The host's record of a counter: field 0 the time it was stored and field 1 the host's time, both
// in whole seconds, field 4 the key, field 5 the stored value (possibly empty). The towers apply
// it to their daily counters; a record without those fields changes nothing.
void InterfaceManager::qureyEventToCpp(const std::string& record)
{
    const bool has = isJsonHasData(record);
    // Closed before the record is judged, so a useless answer cannot leave the player behind the
    // overlay.
    UIHooks::shared().hideNetworkConnectLayer(has, true, true);
    Log::sharedLog()->logInfo(3, "InterfaceManager::qureyEventToCpp(%s),re:%s", record.c_str(),
                              has ? "true" : "false");
    if (!has) {
        return;
    }
    const std::vector<std::string> fields = split(record, ";");
    // The count is tested first, because the indexing after it needs the fields to exist. The
    // record 1700000000;1700086400;a;b;k;3 passes and hands on key k, both times and the value 3;
    // fields 2 and 3 are not read.
    if (fields.size() < 6 || !isCounterTime(fields[0]) || !isCounterTime(fields[1])) {
        Log::sharedLog()->logInfo(3, "InterfaceManager::qureyEventToCpp(%s) - not a counter record, ignored.",
                                  record.c_str());
        return;
    }
    // std::atoll reports no errors, which is acceptable here because isCounterTime has already
    // limited both texts to digits within range.
    ModesHooks::shared().dayCounterAnswer(fields[4], std::atoll(fields[0].c_str()), std::atoll(fields[1].c_str()),
                                          fields[5]);
}

void InterfaceManager::ahievementsCallBack(const std::string& ids)
{
    userData()->compareAchievementsStatusData(ids);
}

void InterfaceManager::setFreeRewardObjs(const std::string& json)
{
    engine::consoleLog("test123::InterfaceManager::setFreeRewardObjs::back:%s", json.c_str());
    // The two steps are independent: an open reward screen gets each list that arrives, while the
    // shop takes one only until it reports having received it.
    if (hasUIObject(kUiFreeReward)) {
        ShopHooks::shared().freeReward("receiveData", json);
    }
    if (!ShopHooks::shared().isOfferListReceived()) {
        ShopHooks::shared().receiveOfferList(json);
    }
}

void InterfaceManager::FreeRewardClickCallBack(bool ok)
{
    engine::consoleLog("test123::InterfaceManager::FreeRewardClickCallBack::back:%d", ok ? 1 : 0);
    // The hook takes text, so the result travels as 1 or 0. The open screen is not checked here,
    // unlike in setFreeRewardObjs.
    ShopHooks::shared().freeReward("FreeRewardClickCallBack", ok ? "1" : "0");
}

void InterfaceManager::setFreeRewardGet(const std::string& json)
{
    engine::consoleLog("test123::InterfaceManager::setFreeRewardGet::back:%s", json.c_str());
    ShopHooks::shared().freeReward("setFreeRewardGet", json);
}

bool InterfaceManager::OnClickBackKeyOne()
{
    // The tests run in order of precedence: a running tutorial step outranks a screen that refuses
    // the key, and both outrank the data-save screen, the main city and the battle.
    if (CityHooks::shared().isGuiding()) {
        return false;
    }
    if (!UIHooks::shared().supportAndroidBackUI()) {
        return true;
    }
    if (hasUIObject(kUiDataSave)) {
        return false;
    }
    if (hasUIObject(kUiMainCity)) {
        // The main city is tested before the battle HUD, so with both open the key closes screens
        // and does not touch the pause.
        return UIHooks::shared().removeAllUiByMain();
    }
    if (!hasUIObject(kUiBattleHud)) {
        return false;
    }
    // The HUD's rule: no pause while the tutorial forbids it, nor in a tower battle.
    const int type = DataManager::shareDataManager()->getCurrentMissionType();
    // The press ends here with true although nothing opens: missions of type 5 and 6 cannot be
    // paused by the key.
    if (!CityHooks::shared().pausedGame() || type == kEndlessMissionType || type == kSeasonMissionType) {
        return true;
    }
    // The key works as a toggle, so a second press closes the pause screen and the battle goes on.
    if (hasUIObject(kUiPause)) {
        removeUIObject(kUiPause);
    } else {
        UIHooks::shared().showUi(kUiPause);
    }
    return true;
}

void InterfaceManager::OnClickBackKeyDouble()
{
    // The pause rule counts only while the battle HUD is open; elsewhere it does not block the
    // double press.
    if (CityHooks::shared().isGuiding() || !UIHooks::shared().supportAndroidBackUI() ||
        (hasUIObject(kUiBattleHud) && !CityHooks::shared().pausedGame())) {
        return;
    }
    // A player with a token is offered the data-save screen before the exit dialog, which
    // uploadStoreCallBack opens after a good upload. Without a token there is no such offer, and
    // the exit dialog comes directly.
    if (!hasUIObject(kUiDataSave) && !state().token.empty()) {
        UIHooks::shared().showUi(kUiDataSave);
        return;
    }
    // Repeated double presses change nothing while either dialog is already up.
    if (hasUIObject(kUiExit) || hasUIObject(kUiDataSave)) {
        return;
    }
    if (UIHooks::shared().showUi(kUiExit)) {
        // The label is part of the dialog, so it is set after a successful opening. The text asks
        // the player to sign in to a Google account so that no data is lost.
        CityHooks::shared().setExitMessage(VZLanguage::share()->getString("为防止数据丢失，请登录google账号保存数据"));
    }
}

void InterfaceManager::exitMessageCallback()
{
    // The hint to press again appears only where the key is allowed to act. Here pausedGame counts
    // outside battle as well, which is stricter than in OnClickBackKeyDouble.
    if (!CityHooks::shared().isGuiding() && CityHooks::shared().pausedGame() && UIHooks::shared().supportAndroidBackUI()) {
        remind("再按一次退出游戏");
    }
}
