// Test-only entry points of the JVM tests' class HostProbe: they drive the host facade, the video
// widget and the advertising bridge from Java, and record what reaches the game's side (stand-in
// screens, notifications, listeners) in one log that Java reads back.
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/JniHelper.h"
#include "engine/storage/UserDefault.h"
#include "game/common/JsonCodec.h"
#include "game/common/VZLanguage.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ShopHooks.h"
#include "game/data/UIHooks.h"
#include "game/data/hub/UserData.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/host/LumraAds.h"
#include "game/host/LumraEvents.h"
#include "game/host/LumraManager.h"
#include "game/host/LumraWallAd.h"
#include "game/host/VideoPlayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>

using engine::JniHelper;

namespace {

// Guards g_log, because the advertising callbacks may arrive on a thread other than the one that
// reads the log.
std::mutex g_mutex;
std::string g_log;
std::set<int> g_open;
// Set by install. Until then it holds the id of no thread, so the wall callbacks would be logged
// as "other" wherever they ran.
std::thread::id g_mainThread;
// The descriptor of the real stderr while captureConsole has it redirected; -1 before the first
// capture.
int g_savedStderr = -1;

void note(const std::string& line)
{
    // Ends each line with ";", so two notes "a" and "b" read back as "a;b;". The lock is not
    // recursive, so note must not be called by code that already holds g_mutex.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_log += line + ";";
}

std::string text(jstring value)
{
    return JniHelper::jstring2string(value);
}

// "name{key=value,...}" in the payload's key order.
std::string describe(const std::string& name, engine::Ref* object)
{
    // A dictionary is listed pair by pair, a single String stands alone between the braces, and
    // null or another type leaves them empty. A payload with the Integer n = 3 and the String s =
    // x gives "name{n=#3,s=x}" if its keys come in that order.
    std::string line = name + "{";
    auto* payload = dynamic_cast<engine::Dictionary*>(object);
    if (payload) {
        engine::Array* keys = payload->allKeys();
        for (unsigned int i = 0; i < keys->count(); ++i) {
            const std::string key = static_cast<engine::String*>(keys->objectAtIndex(i))->getString();
            // valueForKey yields text for numbers and strings alike, so the stored type is checked
            // separately and an Integer is marked with "#". Without the mark, 3 and "3" would look
            // the same in the log.
            const bool number = dynamic_cast<engine::Integer*>(payload->objectForKey(key)) != nullptr;
            line += (i ? "," : "") + key + "=" + (number ? "#" : "") + payload->valueForKey(key)->getString();
        }
    } else if (auto* single = dynamic_cast<engine::String*>(object)) {
        line += single->getString();
    }
    return line + "}";
}

// Replaces the hooks through which the host side reaches screens, shop and battle. Screens are
// only ids in g_open here, and calls are noted in the log, so Java can check both their order and
// their arguments.
void installStandIns()
{
    UIHooks& hooks = UIHooks::shared();
    hooks.isUiOpen = [](int id) { return g_open.count(id) > 0; };
    hooks.showUi = [](int id) {
        note("showUi " + std::to_string(id));
        // The insertion's flag is the answer: true for a newly opened id, false for one that was
        // already open. The call is logged in both cases.
        return g_open.insert(id).second;
    };
    hooks.removeUi = [](int id) {
        // Only an id that was really open is logged, so removing a closed screen leaves no trace
        // in the log.
        if (g_open.erase(id)) {
            note("removeUi " + std::to_string(id));
        }
    };
    hooks.showNetworkConnectLayer = [](engine::Ref* object, bool show) {
        // Id 500 stands for the connection overlay in g_open. It opens only with a target object,
        // a request to show and no overlay open yet.
        const bool opens = object && show && !g_open.count(500);
        if (opens) {
            g_open.insert(500);
            note("overlay open");
        }
        // The call that opens the overlay returns false; otherwise the show flag comes back
        // unchanged. So a first call with an object and show = true gives false, and repeating it
        // while the overlay is open gives true.
        return opens ? false : show;
    };
    hooks.hideNetworkConnectLayer = [](bool ok, bool notify, bool withError) {
        g_open.erase(500);
        // The three digits are ok, notify and withError in that order, so (true, false, true) is
        // logged as "overlay hide 101". The line is written even if the overlay was not open.
        note(std::string("overlay hide ") + (ok ? "1" : "0") + (notify ? "1" : "0") + (withError ? "1" : "0"));
    };
    hooks.showSystemRemind = [](const std::string& line) { note("remind " + line); };
    hooks.removeAllUiByMain = [] { return false; };
    ShopHooks& shop = ShopHooks::shared();
    shop.setOskraAdData = [](int mode) { note("adData " + std::to_string(mode)); };
    shop.onAdStart = [](const std::string& placement) { note("adStart " + placement); };
    shop.onAdError = [](const std::string& placement, bool) { note("adError " + placement); };
    BattleHooks& battle = BattleHooks::shared();
    battle.blueConnetScuess = [] { note("linkUp"); };
    battle.disConnetScuess = [] { note("linkDown"); };
    battle.receiveBluetoothData = [](const char* message) { note(std::string("read ") + message); };
}

class VideoWatcher : public engine::Ref {
public:
    // Logs the event by its enum number, so the expected texts on the Java side depend on the
    // order of VideoPlayer::EventType.
    void onVideo(engine::Ref*, VideoPlayer::EventType event) { note("video " + std::to_string(event)); }
};

// Show, load and close also log whether they ran on the thread that called install, which lets a
// test check that callbacks are brought back to the game's thread. Errors log their message and
// code instead.
class WallWatcher : public lumra::LumraWallAdEvent {
public:
    void wallAdShowEvent(const std::string& mark) override
    {
        note("wall show " + mark + (std::this_thread::get_id() == g_mainThread ? " main" : " other"));
    }
    void wallAdErrorEvent(const std::string& mark, const std::string& message, int code) override
    {
        note("wall error " + mark + " " + message + " " + std::to_string(code));
    }
    void wallAdLoadEvent(const std::string& mark) override
    {
        note("wall load " + mark + (std::this_thread::get_id() == g_mainThread ? " main" : " other"));
    }
    void wallAdCloseEvent(const std::string& mark) override
    {
        note("wall close " + mark + (std::this_thread::get_id() == g_mainThread ? " main" : " other"));
    }
};

// The two watchers are handed out by address, so they have static storage and outlive the calls
// that register them.
VideoWatcher g_videoWatcher;
WallWatcher g_wallWatcher;
VideoPlayer* g_player = nullptr;

// A plain String that serves as the target object wherever the facade expects a screen. It is
// created once by install and is null before that.
engine::Ref* g_screen = nullptr;

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_HostProbe_install(JNIEnv*, jclass)
{
    // Call install on the game's thread and before the other entry points that use g_screen or the
    // log's thread marks: whichever thread runs this line counts as "main" from then on.
    g_mainThread = std::this_thread::get_id();
    installStandIns();
    // A repeated install keeps the same object, so observers registered with it earlier still have
    // a valid target. The retain keeps it alive after this call returns.
    if (!g_screen) {
        g_screen = engine::String::create("screen");
        g_screen->retain();
    }
}

JNIEXPORT jstring JNICALL Java_HostProbe_takeLog(JNIEnv*, jclass)
{
    // Copying and clearing happen under one lock, so a line noted by another thread lands either
    // in this answer or in the next, and is not lost between the two steps.
    std::lock_guard<std::mutex> lock(g_mutex);
    const std::string log = g_log;
    g_log.clear();
    return JniHelper::string2jstring(log);
}

JNIEXPORT void JNICALL Java_HostProbe_setOpen(JNIEnv* env, jclass, jintArray ids)
{
    // The given ids replace the whole set instead of adding to it; an empty array means that no
    // screen is open.
    g_open.clear();
    const jsize count = env->GetArrayLength(ids);
    jint* values = env->GetIntArrayElements(ids, nullptr);
    g_open.insert(values, values + count);
    // The values were only read, so JNI_ABORT releases the buffer without copying it back into the
    // Java array.
    env->ReleaseIntArrayElements(ids, values, JNI_ABORT);
}

JNIEXPORT void JNICALL Java_HostProbe_observe(JNIEnv*, jclass, jstring name)
{
    const std::string key = text(name);
    // The lambda holds its own copy of the name, since it runs long after this call's string is
    // gone. The name is both what is observed and the label in the log, so a notification "x"
    // without a payload is noted as "x{}".
    engine::NotificationCenter::getInstance()->addObserver(
        g_screen, [key](engine::Ref* object) { note(describe(key, object)); }, key, nullptr);
}

// Every request with its texts set to text (UTF-8) and fixed numbers.
JNIEXPORT void JNICALL Java_HostProbe_callRequests(JNIEnv*, jclass, jstring javaText)
{
    // Where a request takes several texts, a suffix tells them apart on the Java side: with "x",
    // gotoPay gets "x", "xp" and 5, and gotoShare gets "x1" to "x4". Swapped arguments therefore
    // show up.
    const std::string t = text(javaText);
    InterfaceManager::putLBoard(t, 7);
    InterfaceManager::gotoLogin(true, t);
    InterfaceManager::gotoShare(engine::String::create(t + "1"), engine::String::create(t + "2"),
                                engine::String::create(t + "3"), engine::String::create(t + "4"));
    InterfaceManager::getRankingData(t, 1, 2, 3);
    InterfaceManager::gotoPay(t, t + "p", 5);
    InterfaceManager::isLoginFacebook();
    InterfaceManager::connectFacebook();
    InterfaceManager::pushEvent(t, t + "v");
    InterfaceManager::logEvent(t, t + "c");
    InterfaceManager::qureyEvent(t, false, nullptr);
    InterfaceManager::sharePhotoForEndless(t);
    InterfaceManager::goFriendEndless();
    InterfaceManager::isAdBuyEnable();
    InterfaceManager::queryPayData();
    InterfaceManager::useCdkey(t);
    InterfaceManager::openUrl(t);
    InterfaceManager::sendEmail(t);
    InterfaceManager::initString(t);
    InterfaceManager::uploadStore();
    InterfaceManager::reloadStore();
    InterfaceManager::fetchStore();
    InterfaceManager::showAdmobBanner();
    InterfaceManager::hiddenAdmobbanner();
    InterfaceManager::startFbAd();
    InterfaceManager::startAdmob();
    InterfaceManager::startAppConnect(2);
    InterfaceManager::writeDataToConnect(t);
    InterfaceManager::disAppConnect();
    InterfaceManager::isBetweenTimes(t, t + "b", -600, true, nullptr);
    InterfaceManager::unlockAchievements(t);
    InterfaceManager::showAchievements();
    InterfaceManager::startInterstitial();
    InterfaceManager::startMyMoreApp();
    InterfaceManager::queryFreeRewardObjs();
    InterfaceManager::doFreeRewardClick(t);
    InterfaceManager::doFreeRewardGet(t);
}

// The answers of the questions, in a fixed order: "isNetConnect,isFbAdEnabled,isAppConnected,
// isConnectHost,canShowFreeReward,getStringTime,[getOnlineConfig]".
JNIEXPORT jstring JNICALL Java_HostProbe_questions(JNIEnv*, jclass)
{
    auto bit = [](bool value) { return std::string(value ? "1" : "0"); };
    // The online config is put in brackets at the end because its value may contain commas itself,
    // as the default given here does. Java can split the first six answers by comma and take the
    // rest whole.
    const std::string answers = bit(InterfaceManager::isNetConnect()) + "," + bit(InterfaceManager::isFbAdEnabled()) +
                                "," + bit(InterfaceManager::isAppConnected()) + "," +
                                bit(InterfaceManager::isConnectHost()) + "," +
                                bit(InterfaceManager::canShowFreeReward()) + "," +
                                std::to_string(InterfaceManager::getStringTime("2026-01-02 03:04:05")) + ",[" +
                                InterfaceManager::getOnlineConfig("Log", "0,0,0,1,1;", false) + "]";
    return JniHelper::string2jstring(answers);
}

JNIEXPORT jbyteArray JNICALL Java_HostProbe_onlineConfig(JNIEnv*, jclass, jstring key, jstring def, jboolean cache)
{
    const std::string answer = InterfaceManager::getOnlineConfig(text(key), text(def), cache);
    // Returned as bytes with an explicit length, so Java sees the answer exactly as the game holds
    // it, with no conversion to a Java string in between.
    return JniHelper::bytes2jbyteArray(answer.data(), answer.size());
}

JNIEXPORT void JNICALL Java_HostProbe_startAdBuy(JNIEnv*, jclass, jboolean gate, jint watched, jstring placement)
{
    // Both hooks are set before startAdBuy so that it can consult them. They capture plain copies
    // of the arguments and stay installed after the call, until the next startAdBuy replaces them.
    AppHooks::shared().checkToShowAd = [gate] { return gate != JNI_FALSE; };
    ShopHooks::shared().adWatchCount = [watched] { return static_cast<int>(watched); };
    InterfaceManager::startAdBuy(text(placement));
}

JNIEXPORT void JNICALL Java_HostProbe_queryTime(JNIEnv*, jclass, jint action, jstring key, jboolean show,
                                                jboolean withScreen)
{
    // Without a screen the target is null, which lets a test compare a question asked by a screen
    // with one asked by nobody.
    InterfaceManager::queryTime(action, text(key), show, withScreen ? g_screen : nullptr);
}

JNIEXPORT void JNICALL Java_HostProbe_share(JNIEnv*, jclass)
{
    // The share request with its four texts missing, in contrast to callRequests, which fills them
    // all.
    InterfaceManager::gotoShare(nullptr, nullptr, nullptr, nullptr);
}

JNIEXPORT void JNICALL Java_HostProbe_requestRanking(JNIEnv*, jclass, jstring board, jint timeIndex)
{
    InterfaceManager::getRankingData(text(board), 0, 0, timeIndex);
}

JNIEXPORT jstring JNICALL Java_HostProbe_token(JNIEnv*, jclass)
{
    return JniHelper::string2jstring(InterfaceManager::getToken() + "|" + InterfaceManager::getUnid() + "|" +
                                     InterfaceManager::getNickName());
}

// The clock, the day keys and the day's tasks: "clock|DayNumber|heromission|mission|day|
// taskCount|taskTime|taskData".
JNIEXPORT jstring JNICALL Java_HostProbe_timeState(JNIEnv*, jclass)
{
    DataManager* hub = DataManager::shareDataManager();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    UserData* save = hub->getUserData();
    // "none" keeps a clock that was never set by the server apart from a real time value, so the
    // first field is not empty in either case.
    const std::string clock = hub->getHasServerTime() ? std::to_string(static_cast<long long>(hub->getServerTime()))
                                                      : "none";
    // The fields keep fixed places between the bars, and an empty setting leaves an empty field. A
    // "mission" key that was never stored reads as 0, the same as a stored 0.
    const std::string state = clock + "|" + store->getStringForKey("DayNumber") + "|" +
                              store->getStringForKey("heromission") + "|" +
                              std::to_string(store->getIntegerForKey("mission", 0)) + "|" +
                              std::to_string(hub->getDay()) + "|" + save->getTaskCount() + "|" +
                              save->getTaskTime() + "|" + save->getTaskData();
    return JniHelper::string2jstring(state);
}

JNIEXPORT void JNICALL Java_HostProbe_playVideo(JNIEnv*, jclass, jstring name)
{
    // One player serves all calls. The listener is added only when it is created, so a second
    // video does not add it again.
    if (!g_player) {
        g_player = VideoPlayer::create();
        g_player->retain();
        // The cast turns the watcher's method into the player's callback type, which works because
        // VideoWatcher derives from engine::Ref.
        g_player->addEventListener(&g_videoWatcher, static_cast<VideoPlayer::ccVideoPlayerCallback>(&VideoWatcher::onVideo));
    }
    g_player->setFileName(text(name));
    g_player->play();
}

JNIEXPORT jboolean JNICALL Java_HostProbe_videoPlaying(JNIEnv*, jclass)
{
    // False as well before the first playVideo, when there is no player yet.
    return g_player && g_player->isPlaying();
}

JNIEXPORT void JNICALL Java_HostProbe_watchWall(JNIEnv*, jclass)
{
    LumraManager::getInstance()->getLumraWallAd()->setWallAdEvent(&g_wallWatcher);
}

// As the main menu does: the SDK bridge gets the VM and initialises the rewarded ads.
JNIEXPORT void JNICALL Java_HostProbe_initAds(JNIEnv*, jclass)
{
    LumraManager::getInstance()->getLumraAds()->initWithAndroid(JniHelper::getJavaVM(), "1234567890123456", false);
}

JNIEXPORT jboolean JNICALL Java_HostProbe_wallLoaded(JNIEnv*, jclass)
{
    return LumraManager::getInstance()->getLumraWallAd()->isLoaded();
}

JNIEXPORT void JNICALL Java_HostProbe_captureConsole(JNIEnv*, jclass, jstring path)
{
    // Text still buffered belongs to the time before the capture, so it is flushed to the old
    // target first.
    std::fflush(stderr);
    // Keeps a second descriptor for the original stderr; releaseConsole needs it to undo the
    // redirection, so the two calls go in pairs.
    g_savedStderr = dup(2);
    const int file = open(text(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Redirects descriptor 2 itself, so output written straight to it is caught along with what
    // goes through the stderr stream. The file's own descriptor can be closed afterwards, since
    // descriptor 2 keeps the file open.
    dup2(file, 2);
    close(file);
}

JNIEXPORT void JNICALL Java_HostProbe_releaseConsole(JNIEnv*, jclass)
{
    // Flushed before the switch back, so the last captured text still reaches the file and not the
    // console.
    std::fflush(stderr);
    dup2(g_savedStderr, 2);
    close(g_savedStderr);
}

} // extern "C"

extern "C" {

JNIEXPORT jstring JNICALL Java_HostProbe_language(JNIEnv*, jclass, jstring number, jstring key)
{
    const std::string n = text(number);
    VZLanguage* language = VZLanguage::share();
    // An empty number asks for the text in the language now in use; otherwise the text comes from
    // the language with that number.
    return JniHelper::string2jstring(n.empty() ? language->getString(text(key)) : language->getStringFrom(n, text(key)));
}

// The rows of a leaderboard answer as the game reads them: "NumId Name Location Score;" for the
// own row, then "|", then each row of the list.
JNIEXPORT jstring JNICALL Java_HostProbe_rankingRows(JNIEnv*, jclass, jstring ownRow, jstring rows)
{
    auto describeRow = [](engine::Dictionary* row) {
        std::string line;
        for (const char* key : {"NumId", "Name", "Location", "Score"}) {
            // A space goes in front of each value once the line has text, giving for example "7 A
            // US 120;". If NumId is empty the line is still empty at Name, so no space leads: "A
            // US 120;".
            line += (line.empty() ? "" : " ") + row->valueForKey(key)->getString();
        }
        return line + ";";
    };
    // The own row is a single JSON object and the list a JSON array, so they are parsed
    // separately. With an empty list the answer ends at the bar.
    std::string answer = describeRow(JsonCodec::JSONObjectWithString(text(ownRow))) + "|";
    engine::Array* list = JsonCodec::JSONArrayWithString(text(rows).c_str());
    for (unsigned int i = 0; i < list->count(); ++i) {
        answer += describeRow(static_cast<engine::Dictionary*>(list->objectAtIndex(i)));
    }
    return JniHelper::string2jstring(answer);
}

JNIEXPORT void JNICALL Java_HostProbe_setSetting(JNIEnv*, jclass, jstring key, jint value)
{
    // The key's temporary string lives until the end of this statement, so the pointer from c_str
    // stays valid during the call.
    engine::UserDefault::getInstance()->setIntegerForKey(text(key).c_str(), value);
}

} // extern "C"
