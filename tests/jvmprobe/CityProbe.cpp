// Test-only entry points of the city's JVM test (class CityProbe): they press the city's
// buildings and the menu's buttons through their handlers and read what the desktop host's
// answers left in the city, the menu, the settings store, the badges and the reminders.
#include "engine/ext/ControlButton.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/LabelTTF.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ScrollView.h"
#include "game/common/VZLanguage.h"
#include "game/city/MainCityUI2.h"
#include "game/city/RankingLayer.h"
#include "game/city/ShareLayer.h"
#include "game/city/UISetting.h"
#include "game/city/YunComLayer.h"
#include "game/ui/views/VZTableView.h"
#include "game/city/VZMainUIMenu.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RedPointManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/text/SystemRemindBar.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <string>

using engine::JniHelper;

namespace {

std::string text(jstring value)
{
    return JniHelper::jstring2string(value);
}

MainCityUI2* city()
{
    return screenOf<MainCityUI2>(UIManager::shareManager()->getUIObject(MainCityUI2::kUiId));
}

VZMainUIMenu* menu()
{
    return screenOf<VZMainUIMenu>(UIManager::shareManager()->getUIObject(VZMainUIMenu::kUiId));
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_CityProbe_ready(JNIEnv*, jclass)
{
    return city() && menu() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_CityProbe_setToken(JNIEnv*, jclass, jstring token)
{
    InterfaceManager::loginSucc(true, "{\"token\": \"" + text(token) + "\"}");
}

JNIEXPORT void JNICALL Java_CityProbe_setProgress(JNIEnv*, jclass, jstring mission)
{
    DataManager::shareDataManager()->getUserData()->setMission(text(mission), 1);
}

// A press and release on the building's button; false without that button.
JNIEXPORT jboolean JNICALL Java_CityProbe_tapBuilding(JNIEnv*, jclass, jstring key)
{
    MainCityUI2* screen = city();
    engine::ui::Widget* button = screen ? screen->getCityView()->seekWidgetByName("btn_" + text(key)) : nullptr;
    if (!button) {
        return JNI_FALSE;
    }
    screen->onClickCity(button, engine::ui::TOUCH_EVENT_BEGAN);
    screen->onClickCity(button, engine::ui::TOUCH_EVENT_ENDED);
    return JNI_TRUE;
}

// The reminders on screen, "text;" each, taken away.
JNIEXPORT jstring JNICALL Java_CityProbe_takeReminders(JNIEnv*, jclass)
{
    std::string texts;
    engine::Node* banners = Toast::sharedToast()->getRootNode();
    for (engine::Node* child : banners->getChildren()) {
        if (auto* bar = dynamic_cast<SystemRemindBar*>(child)) {
            texts += bar->getTitleLabel()->getString() + ";";
        }
    }
    banners->removeAllChildren();
    return JniHelper::string2jstring(texts);
}

JNIEXPORT jboolean JNICALL Java_CityProbe_isOpen(JNIEnv*, jclass, jint id)
{
    return UIManager::shareManager()->hasUIObject(id) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_CityProbe_close(JNIEnv*, jclass, jint id)
{
    UIManager::shareManager()->removeUIByID(id);
}

JNIEXPORT jstring JNICALL Java_CityProbe_setting(JNIEnv*, jclass, jstring key)
{
    return JniHelper::string2jstring(engine::UserDefault::getInstance()->getStringForKey(text(key).c_str(), ""));
}

JNIEXPORT jint JNICALL Java_CityProbe_badge(JNIEnv*, jclass, jint id)
{
    return RedPointManager::shareManager()->getRedPointStatus(id);
}

// Whether the menu shows its seven-day sign-in button, and whether that button carries its dot.
JNIEXPORT jstring JNICALL Java_CityProbe_signIn(JNIEnv*, jclass)
{
    VZMainUIMenu* open = menu();
    engine::Node* button = open ? open->getChildByTag(VZMainUIMenu::kSignInTag) : nullptr;
    if (!button) {
        return JniHelper::string2jstring("none");
    }
    return JniHelper::string2jstring(button->getChildByTag(VZMainUIMenu::kBadgeTag) ? "dot" : "shown");
}

JNIEXPORT jlong JNICALL Java_CityProbe_diamonds(JNIEnv*, jclass)
{
    return static_cast<jlong>(DataManager::shareDataManager()->getUserData()->getVirNumber(2));
}

// The menu's offer-wall button.
JNIEXPORT void JNICALL Java_CityProbe_showOfferWall(JNIEnv*, jclass)
{
    if (VZMainUIMenu* open = menu()) {
        open->clickFreeReward(nullptr, engine::ControlEventTouchUpInside);
    }
}

// The city entry's server-time question (-10000), whose answer rebuilds the sign-in button.
JNIEXPORT void JNICALL Java_CityProbe_askServerTime(JNIEnv*, jclass)
{
    InterfaceManager::queryTime(-10000, "", false, nullptr);
}

JNIEXPORT jstring JNICALL Java_CityProbe_tr(JNIEnv*, jclass, jstring key)
{
    return JniHelper::string2jstring(VZLanguage::share()->getString(text(key)));
}

// "rows|own rank" of the open leaderboard, "none" without it.
JNIEXPORT jstring JNICALL Java_CityProbe_rankState(JNIEnv*, jclass)
{
    RankingLayer* board = screenOf<RankingLayer>(UIManager::shareManager()->getUIObject(RankingLayer::kUiId));
    if (!board) {
        return JniHelper::string2jstring("none");
    }
    const std::string rows = std::to_string(board->numOfCellItem(board->getTable()));
    return JniHelper::string2jstring(rows + "|" + (board->getOwnRow()->getChildren().empty() ? "no own row" : "own row"));
}

// The open share dialog's message, "none" without it; shareNow presses its share button.
JNIEXPORT jstring JNICALL Java_CityProbe_shareMessage(JNIEnv*, jclass)
{
    ShareLayer* share = screenOf<ShareLayer>(UIManager::shareManager()->getUIObject(ShareLayer::kUiId));
    return JniHelper::string2jstring(share ? share->getMessage() : "none");
}

JNIEXPORT void JNICALL Java_CityProbe_shareNow(JNIEnv*, jclass)
{
    if (ShareLayer* share = screenOf<ShareLayer>(UIManager::shareManager()->getUIObject(ShareLayer::kUiId))) {
        share->onShare(nullptr, engine::ControlEventTouchUpInside);
    }
}

// Presses the settings screen's save (true) or restore button.
JNIEXPORT void JNICALL Java_CityProbe_settingsCloud(JNIEnv*, jclass, jboolean save)
{
    UISetting* settings = screenOf<UISetting>(UIManager::shareManager()->getUIObject(UISetting::kUiId));
    if (!settings) {
        return;
    }
    if (save) {
        settings->onBtnCloudSave(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    } else {
        settings->onBtnCloudRecover(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    }
}

JNIEXPORT jint JNICALL Java_CityProbe_restoreType(JNIEnv*, jclass)
{
    YunComLayer* confirm = screenOf<YunComLayer>(UIManager::shareManager()->getUIObject(YunComLayer::kUiId));
    return confirm ? confirm->getType() : -1;
}

JNIEXPORT jint JNICALL Java_CityProbe_settingInt(JNIEnv*, jclass, jstring key)
{
    return engine::UserDefault::getInstance()->getIntegerForKey(text(key).c_str(), 0);
}

JNIEXPORT jstring JNICALL Java_CityProbe_savePath(JNIEnv*, jclass)
{
    return JniHelper::string2jstring(DataManager::shareDataManager()->getUserData()->getUserDataPath());
}

JNIEXPORT void JNICALL Java_CityProbe_open(JNIEnv*, jclass, jint id)
{
    UIManager::shareManager()->showUIById(id, nullptr);
}

} // extern "C"
