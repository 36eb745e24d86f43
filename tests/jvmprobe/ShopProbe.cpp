// Test-only entry points of the shop's JVM tests (class ShopProbe): they start purchases and
// gift codes through the host facade, open screens, set the hub's activity texts, find the money
// screens' buttons, and read what the desktop host's answers left in the screens, the save, the
// notifications and the reminders.
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/storage/UserDefault.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/host/AppHooks.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/hub/RedPointManager.h"
#include "game/shop/activities/ActivityLayer1.h"
#include "game/shop/activities/ActivityLayer2.h"
#include "game/shop/activities/ActivityLayer3.h"
#include "game/shop/activities/ActivityLayerUI3.h"
#include "game/shop/activities/ActivityPageLayer2.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/store/CDKLayer.h"
#include "game/shop/videos/FreeVideoReward.h"
#include "game/shop/videos/FreeVideoRewardUI.h"
#include "game/shop/store/GiftChargeLayerUI.h"
#include "game/shop/store/NewShopItem.h"
#include "game/shop/store/NewShopLayer.h"
#include "game/shop/videos/OskraAdLayer.h"
#include "game/shop/videos/OskraAdLayerUI.h"
#include "game/shop/store/RechargeTipsLayer.h"
#include "game/shop/ShopGrant.h"
#include "game/shop/store/UIDiscountpacksUI.h"
#include "game/ui/text/SystemRemindBar.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZPageLayer.h"
#include "game/ui/views/VZTableView.h"
#include "tests/jvmprobe/ScreenNodes.h"
#include "tests/support/FindButton.h"

#include <cmath>
#include <string>

using engine::JniHelper;

namespace {

std::string g_log;

std::string text(jstring value)
{
    return JniHelper::jstring2string(value);
}

engine::Node* observer()
{
    static engine::Node* node = [] {
        engine::Node* kept = engine::Node::create();
        kept->retain();
        return kept;
    }();
    return node;
}

// "name{fun=..,productId=..}" for the pay-back payloads, "name{hero}" for a hero purchase,
// "name{text}" for a text object; empty for the combat-power updates without a payload.
std::string describe(const std::string& name, engine::Ref* object)
{
    if (auto* single = dynamic_cast<engine::String*>(object)) {
        return name + "{" + single->getString() + "}";
    }
    auto* payload = dynamic_cast<engine::Dictionary*>(object);
    if (!payload) {
        return name == "EVENT_COMBAT_CHANGE" ? "" : name;
    }
    if (payload->objectForKey("hero")) {
        return name + "{" + payload->valueForKey("hero")->getString() + "}";
    }
    return name + "{fun=" + payload->valueForKey("fun")->getString() + ",productId=" +
           payload->valueForKey("productId")->getString() + "}";
}

// Takes the reminders off the screen into the log.
void takeReminders()
{
    engine::Node* banners = Toast::sharedToast()->getRootNode();
    for (engine::Node* child : banners->getChildren()) {
        if (auto* bar = dynamic_cast<SystemRemindBar*>(child)) {
            g_log += "remind " + bar->getTitleLabel()->getString() + ";";
        }
    }
    banners->removeAllChildren();
}

std::string number(long long value)
{
    return std::to_string(value);
}

engine::Node* g_videoButton = nullptr;

using jvmprobe::openScreen;
using jvmprobe::aimAt;
using jvmprobe::pointArray;

std::string flag(bool value)
{
    return value ? "1" : "0";
}

// The cell of the shop's current page at a place (0 to 5).
NewShopItem* shopCell(int place)
{
    NewShopLayer* shop = openScreen<NewShopLayer>(NewShopLayer::kUiId);
    engine::Node* container = shop ? shop->getPageLayer()->getContainer() : nullptr;
    if (!container) {
        return nullptr;
    }
    for (engine::Node* page : container->getChildren()) {
        const engine::Point origin = page->convertToWorldSpace(engine::Point());
        const engine::Point view = shop->getPageLayer()->convertToWorldSpace(engine::Point());
        if (std::abs(origin.x - view.x) < 1 && std::abs(origin.y - view.y) < 1) {
            return dynamic_cast<NewShopItem*>(page->getChildByTag(place));
        }
    }
    return nullptr;
}

// A named button of an open money screen.
engine::Node* moneyButton(int uiId, const std::string& name)
{
    if (GiftChargeLayer* gifts = openScreen<GiftChargeLayer>(uiId)) {
        return name == "buy" ? gifts->getBuyButton() : nullptr;
    }
    if (CDKLayer* dialog = openScreen<CDKLayer>(uiId)) {
        return name == "field" ? static_cast<engine::Node*>(dialog->getEditBox()) : dialog->getOkButton();
    }
    if (RechargeTipsLayer* tips = openScreen<RechargeTipsLayer>(uiId)) {
        return tips->getChildByName(name);
    }
    return nullptr;
}

// The text of a button's first label of its own.
std::string captionOf(engine::ControlButton* button)
{
    for (engine::Node* child : button->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && label != button->getTitleLabel()) {
            return label->getString();
        }
    }
    return "";
}

// The open activity screen of the id.
engine::Node* activityScreen(int uiId)
{
    return screenOf<engine::Layer>(UIManager::shareManager()->getUIObject(uiId));
}

// The welfare calendar's day to claim: its button is the large one.
engine::ControlButton* welfareDay()
{
    ActivityLayer1* welfare = openScreen<ActivityLayer1>(ActivityLayer1::kUiId);
    return welfare ? qvtest::findButton(welfare->getContent(),
                                [](engine::ControlButton* button) { return button->getPreferredSize().height > 100; })
                   : nullptr;
}

OskraAdLayer* openAd()
{
    auto* ui = dynamic_cast<OskraAdLayerUI*>(UIManager::shareManager()->getUIObject(OskraAdLayer::kUiId));
    return ui ? ui->getScreen() : nullptr;
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_ShopProbe_ready(JNIEnv*, jclass)
{
    return UIManager::shareManager()->hasUIObject(3) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_ShopProbe_pay(JNIEnv*, jclass, jstring product, jstring payload, jint price)
{
    return InterfaceManager::gotoPay(text(product), text(payload), price) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_ShopProbe_useCdkey(JNIEnv*, jclass, jstring code)
{
    InterfaceManager::useCdkey(text(code));
}

// Opens a screen: with real, the screen itself instead of the placeholder.
JNIEXPORT void JNICALL Java_ShopProbe_open(JNIEnv*, jclass, jint id, jboolean real)
{
    if (real && id == GiftChargeLayer::kUiId) {
        UIIdTable::setCreator(id, &createWrapper<GiftChargeLayerUI>);
    } else if (real && id == UIDiscountpacks::kUiId) {
        UIIdTable::setCreator(id, &createWrapper<UIDiscountpacksUI>);
    } else if (real && id == ActivityLayer3::kUiId) {
        UIIdTable::setCreator(id, &createWrapper<ActivityLayerUI3>);
    } else {
        UIIdTable::setCreator(id, nullptr);
    }
    UIManager::shareManager()->showUIById(id, nullptr);
}

JNIEXPORT void JNICALL Java_ShopProbe_close(JNIEnv*, jclass, jint id)
{
    UIManager::shareManager()->removeUIByID(id);
}

// Every later write of the save fails (as after the file turned read-only), or works again.
JNIEXPORT void JNICALL Java_ShopProbe_failWrites(JNIEnv*, jclass, jboolean fail)
{
    sqlite3_exec(DataManager::shareDataManager()->getUserData()->getUserInfoDB(),
                 fail ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF", nullptr, nullptr, nullptr);
}

// An activity text of the hub ("Holidaygifts", "Discountpacks"); the save's versions follow.
JNIEXPORT void JNICALL Java_ShopProbe_setText(JNIEnv*, jclass, jstring key, jstring value)
{
    DataManager* hub = DataManager::shareDataManager();
    if (text(key) == "Holidaygifts") {
        hub->setChristmasData(text(value));
        hub->getUserData()->resetChristmasGiftData();
    } else {
        hub->setDiscountpacks(text(value));
    }
}

JNIEXPORT void JNICALL Java_ShopProbe_observe(JNIEnv*, jclass, jstring name)
{
    const std::string key = text(name);
    engine::NotificationCenter::getInstance()->addObserver(
        observer(),
        [key](engine::Ref* object) {
            const std::string line = describe(key, object);
            g_log += line.empty() ? "" : line + ";";
        },
        key, nullptr);
}

// The notifications and reminders since the last call, each ended by ";".
JNIEXPORT jstring JNICALL Java_ShopProbe_takeLog(JNIEnv*, jclass)
{
    takeReminders();
    const std::string log = g_log;
    g_log.clear();
    return JniHelper::string2jstring(log);
}

// "key=value;..." of what the grants change, with the purchase count of the product.
JNIEXPORT jstring JNICALL Java_ShopProbe_state(JNIEnv*, jclass, jstring product)
{
    DataManager* hub = DataManager::shareDataManager();
    UserData* save = hub->getUserData();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    std::string count = "0";
    for (const std::string& entry : split(save->getChargeCountData(), ";")) {
        const std::vector<std::string> pair = split(entry, ",");
        if (pair.size() == 2 && pair[0] == text(product)) {
            count = pair[1];
        }
    }
    std::string state;
    auto add = [&state](const std::string& key, const std::string& value) { state += key + "=" + value + ";"; };
    add("coins", number(static_cast<long long>(save->getVirNumber(1))));
    add("diamonds", number(static_cast<long long>(save->getVirNumber(2))));
    add("crystals", number(static_cast<long long>(save->getVirNumber(4))));
    add("arena", number(static_cast<long long>(save->getVirNumber(6))));
    for (int item : {101, 204, 301, 1101}) {
        add("bp" + std::to_string(item), number(hub->getBackPackItemNum(item)));
    }
    add("total0", number(save->getRechareTotal0()));
    add("total1", number(save->getRechareTotal1()));
    add("count", count);
    add("mask", save->getGiftChargeData());
    add("SCLB", number(settings->getIntegerForKey("SCLB", 0)));
    add("weekly", number(settings->getIntegerForKey("Discountpacks", 0)));
    add("festival", number(save->getIsChristmasGift()));
    add("hero1004", save->getRoleDataByID("1004")->getISOwen() ? "1" : "0");
    for (int id : {210, 223, 308}) {
        add("ui" + std::to_string(id), UIManager::shareManager()->hasUIObject(id) ? "1" : "0");
    }
    return JniHelper::string2jstring(state);
}

JNIEXPORT jstring JNICALL Java_ShopProbe_tr(JNIEnv*, jclass, jstring key)
{
    return JniHelper::string2jstring(VZLanguage::share()->getString(text(key)));
}

// The placement's video button on the running scene; its caption, or "none" when no button is due.
JNIEXPORT jstring JNICALL Java_ShopProbe_videoButton(JNIEnv*, jclass, jstring placement)
{
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    engine::ControlButton* button =
        AdUIManager::sharedManager()->createControlButton(text(placement), scene, engine::Point(480, 120), 100);
    engine::assignRetained(g_videoButton, static_cast<engine::Node*>(button));
    if (!button) {
        return JniHelper::string2jstring("none");
    }
    for (engine::Node* child : button->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        if (label && label != button->getTitleLabel()) {
            return JniHelper::string2jstring(label->getString());
        }
    }
    return JniHelper::string2jstring("");
}

// The world point of the last video button's centre.
JNIEXPORT jfloatArray JNICALL Java_ShopProbe_videoButtonAt(JNIEnv* env, jclass)
{
    return g_videoButton ? aimAt(env, g_videoButton, g_videoButton->getPosition()) : pointArray(env, engine::Point(-1, -1));
}

// The interstitial's countdown label: its text, "hidden", or "closed" without the screen.
JNIEXPORT jstring JNICALL Java_ShopProbe_adCountdown(JNIEnv*, jclass)
{
    OskraAdLayer* ad = openAd();
    if (!ad) {
        return JniHelper::string2jstring("closed");
    }
    auto* label = dynamic_cast<engine::ui::Label*>(ad->getRootWidget()->getChildByName("txt_time"));
    return JniHelper::string2jstring(label->isVisible() ? label->getStringValue() : "hidden");
}

JNIEXPORT void JNICALL Java_ShopProbe_setPartnerGate(JNIEnv*, jclass, jboolean open)
{
    AppHooks::shared().checkToShowAd = [open] { return open != JNI_FALSE; };
}

// "count|ad row of the placement|413 open|413 offers another video|504 open".
JNIEXPORT jstring JNICALL Java_ShopProbe_videoState(JNIEnv*, jclass, jstring placement)
{
    UIManager* ui = UIManager::shareManager();
    std::string row;
    sqlite3_stmt* statement = DBUtil::prepare(DataManager::shareDataManager()->getUserData()->getUserInfoDB(),
                                              "select column2 from ad where column1 = ?");
    if (statement) {
        const std::string key = text(placement);
        sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
            row = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    auto* popup = dynamic_cast<FreeVideoRewardUI*>(ui->getUIObject(FreeVideoReward::kUiId));
    const bool again = popup && popup->getScreen()->getRootWidget()->seekWidgetByName("btn_again");
    const std::string state = number(AdUIManager::sharedManager()->getAdWatchCount()) + "|" + row + "|" +
                              (popup ? "1" : "0") + "|" + (again ? "1" : "0") + "|" +
                              (ui->hasUIObject(OskraAdLayer::kUiId) ? "1" : "0");
    return JniHelper::string2jstring(state);
}

JNIEXPORT jboolean JNICALL Java_ShopProbe_hasToken(JNIEnv*, jclass)
{
    return InterfaceManager::getToken().empty() ? JNI_FALSE : JNI_TRUE;
}

// A login answer carrying this token (an empty one signs the player out).
JNIEXPORT void JNICALL Java_ShopProbe_setToken(JNIEnv*, jclass, jstring token)
{
    InterfaceManager::loginSucc(true, "{\"token\": \"" + text(token) + "\"}");
}

JNIEXPORT jboolean JNICALL Java_ShopProbe_openWith(JNIEnv*, jclass, jint id, jint param)
{
    return UIManager::shareManager()->showUIById(id, engine::Integer::create(param)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_ShopProbe_isOpen(JNIEnv*, jclass, jint id)
{
    return UIManager::shareManager()->hasUIObject(id) ? JNI_TRUE : JNI_FALSE;
}

// The main menu's loading of a remote text into the hub before it opens the weekly pack.
JNIEXPORT void JNICALL Java_ShopProbe_loadWeeklyPack(JNIEnv*, jclass)
{
    DataManager::shareDataManager()->setDiscountpacks(InterfaceManager::getOnlineConfig("Discountpacks", "", true));
}

// "category|pages|dots|shelf shown|talk shown|video shown|buying" of the open shop, "closed" without it.
JNIEXPORT jstring JNICALL Java_ShopProbe_shopState(JNIEnv*, jclass)
{
    NewShopLayer* shop = openScreen<NewShopLayer>(NewShopLayer::kUiId);
    if (!shop) {
        return JniHelper::string2jstring("closed");
    }
    const std::string state = std::to_string(shop->getCurrentCategory()) + "|" +
                              std::to_string(shop->numOfPages(shop->getPageLayer())) + "|" +
                              std::to_string(shop->getPageDots().size()) + "|" + flag(shop->getPageLayer()->isVisible()) +
                              "|" + flag(shop->getTalk()->isVisible()) + "|" +
                              flag(shop->getVideoButton() && shop->getVideoButton()->isVisible()) + "|" +
                              flag(shop->getBuying());
    return JniHelper::string2jstring(state);
}

// The world centre of a cell's button on the shop's current page.
JNIEXPORT jfloatArray JNICALL Java_ShopProbe_shopCellAt(JNIEnv* env, jclass, jint place)
{
    NewShopItem* cell = shopCell(place);
    return aimAt(env, cell ? cell->getButton() : nullptr);
}

// "page|buying" of the open gift-pack screen, "closed" without it.
JNIEXPORT jstring JNICALL Java_ShopProbe_giftState(JNIEnv*, jclass)
{
    GiftChargeLayer* gifts = openScreen<GiftChargeLayer>(GiftChargeLayer::kUiId);
    return JniHelper::string2jstring(gifts ? std::to_string(gifts->getCurrentPage()) + "|" + flag(gifts->getBuying())
                                           : "closed");
}

// The world centre of a named button of an open money screen: "buy" (210), "field" and "ok" (202),
// a button by node name (203).
JNIEXPORT jfloatArray JNICALL Java_ShopProbe_buttonAt(JNIEnv* env, jclass, jint id, jstring name)
{
    engine::Node* button = moneyButton(id, text(name));
    return aimAt(env, button);
}

// The gift-pack screen's arrows (-1, 1): the world centre of the arrow of that step.
JNIEXPORT jfloatArray JNICALL Java_ShopProbe_giftArrowAt(JNIEnv* env, jclass, jint step)
{
    GiftChargeLayer* gifts = openScreen<GiftChargeLayer>(GiftChargeLayer::kUiId);
    engine::Node* arrow = gifts ? gifts->getArrow(step) : nullptr;
    return aimAt(env, arrow);
}

JNIEXPORT void JNICALL Java_ShopProbe_setTopUpType(JNIEnv*, jclass, jint type, jint value)
{
    if (RechargeTipsLayer* tips = openScreen<RechargeTipsLayer>(RechargeTipsLayer::kUiId)) {
        tips->setType(type, value);
    }
}

JNIEXPORT jstring JNICALL Java_ShopProbe_topUpText(JNIEnv*, jclass)
{
    RechargeTipsLayer* tips = openScreen<RechargeTipsLayer>(RechargeTipsLayer::kUiId);
    return JniHelper::string2jstring(tips && tips->getOfferLabel() ? tips->getOfferLabel()->getString() : "");
}

// "buy shown|picture file" of the open weekly pack, "closed" without it.
JNIEXPORT jstring JNICALL Java_ShopProbe_weeklyState(JNIEnv*, jclass)
{
    UIDiscountpacks* pack = openScreen<UIDiscountpacks>(UIDiscountpacks::kUiId);
    if (!pack) {
        return JniHelper::string2jstring("closed");
    }
    auto* picture = dynamic_cast<engine::ui::ImageView*>(pack->getRootWidget()->seekWidgetByName("IMG_libao"));
    return JniHelper::string2jstring(flag(pack->getBtok()->isVisible()) + "|" +
                                     (picture ? picture->getTextureFile() : std::string()));
}

JNIEXPORT jfloatArray JNICALL Java_ShopProbe_weeklyBuyAt(JNIEnv* env, jclass)
{
    UIDiscountpacks* pack = openScreen<UIDiscountpacks>(UIDiscountpacks::kUiId);
    return pack ? aimAt(env, pack->getBtok(), pack->getBtok()->getWorldPosition()) : pointArray(env, engine::Point(-1, -1));
}

// The main menu's loading of the activity texts from the remote settings, with the version resets.
JNIEXPORT void JNICALL Java_ShopProbe_loadActivities(JNIEnv*, jclass)
{
    for (Activity activity : {Activity::SevenGift, Activity::SevenGift1, Activity::FirstRecharge,
                              Activity::RechargeRebate, Activity::FestivalReward, Activity::FestivalGift, Activity::Convert}) {
        ActivityText::load(activity);
    }
    ActivityText::resetVersions();
}

// Opens an activity screen (308, 309, 310) and draws it as the main menu does, the welfare screen
// on the tab given.
JNIEXPORT void JNICALL Java_ShopProbe_openActivity(JNIEnv*, jclass, jint id, jint tab)
{
    UIManager::shareManager()->showUIById(id, nullptr);
    if (ActivityLayer1* welfare = openScreen<ActivityLayer1>(ActivityLayer1::kUiId)) {
        welfare->setCurrentTab(tab);
        welfare->setPreviousTab(tab);
        welfare->drawView("", -2);
    } else if (ActivityLayer2* board = openScreen<ActivityLayer2>(ActivityLayer2::kUiId)) {
        board->drawView("", -2);
    } else if (ActivityLayer3* events = openScreen<ActivityLayer3>(ActivityLayer3::kUiId)) {
        events->drawView("", -2);
    }
}

// "C<day>" (claimable today) or "T<day>" (tomorrow's) of the welfare calendar, "none".
JNIEXPORT jstring JNICALL Java_ShopProbe_welfareDay(JNIEnv*, jclass)
{
    engine::ControlButton* day = welfareDay();
    if (!day) {
        return JniHelper::string2jstring("none");
    }
    bool claimable = false;
    for (engine::Node* child : day->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        claimable = claimable || (label && label->getString() == VZLanguage::share()->getString("点击领取"));
    }
    return JniHelper::string2jstring(std::string(claimable ? "C" : "T") + std::to_string(day->getTag()));
}

JNIEXPORT jfloatArray JNICALL Java_ShopProbe_welfareDayAt(JNIEnv* env, jclass)
{
    engine::ControlButton* day = welfareDay();
    return aimAt(env, day);
}

// The task tab's countdown text, "" without it.
JNIEXPORT jstring JNICALL Java_ShopProbe_countdown(JNIEnv*, jclass)
{
    ActivityLayer1* welfare = openScreen<ActivityLayer1>(ActivityLayer1::kUiId);
    return JniHelper::string2jstring(welfare && welfare->getCountdownLabel() ? welfare->getCountdownLabel()->getString() : "");
}

// The world centre of a task row's claim button.
JNIEXPORT jfloatArray JNICALL Java_ShopProbe_taskClaimAt(JNIEnv* env, jclass, jint row)
{
    ActivityLayer1* welfare = openScreen<ActivityLayer1>(ActivityLayer1::kUiId);
    engine::ControlButton* claim =
        welfare ? qvtest::findButton(welfare->getTaskTable(), [row](engine::ControlButton* button) { return button->getTag() == row; })
                : nullptr;
    return aimAt(env, claim);
}

// The world centre of an activity screen's tab button.
JNIEXPORT jfloatArray JNICALL Java_ShopProbe_tabAt(JNIEnv* env, jclass, jint id, jint tab)
{
    engine::Node* screen = activityScreen(id);
    engine::Node* table = screen ? screen->getChildByTag(100000) : nullptr;
    engine::ControlButton* button = qvtest::findButton(table, [tab](engine::ControlButton* candidate) { return candidate->getTag() == tab; });
    return aimAt(env, button);
}

// "caption|on" or "caption|off" of the events screen's named button, "none".
JNIEXPORT jstring JNICALL Java_ShopProbe_eventButton(JNIEnv*, jclass, jstring name)
{
    ActivityLayer3* events = openScreen<ActivityLayer3>(ActivityLayer3::kUiId);
    const std::string wanted = text(name);
    engine::ControlButton* button = events ? qvtest::findButton(events->getContent(), [&wanted](engine::ControlButton* candidate) {
        return candidate->getName() == wanted;
    }) : nullptr;
    return JniHelper::string2jstring(button ? captionOf(button) + (button->isEnabled() ? "|on" : "|off") : "none");
}

JNIEXPORT jfloatArray JNICALL Java_ShopProbe_eventButtonAt(JNIEnv* env, jclass, jstring name)
{
    ActivityLayer3* events = openScreen<ActivityLayer3>(ActivityLayer3::kUiId);
    const std::string wanted = text(name);
    engine::ControlButton* button = events ? qvtest::findButton(events->getContent(), [&wanted](engine::ControlButton* candidate) {
        return candidate->getName() == wanted;
    }) : nullptr;
    return aimAt(env, button);
}

// The exchange button of an offer: its world centre, x negative when it is missing or takes no press.
JNIEXPORT jfloatArray JNICALL Java_ShopProbe_exchangeAt(JNIEnv* env, jclass, jint offer)
{
    ActivityLayer3* events = openScreen<ActivityLayer3>(ActivityLayer3::kUiId);
    const std::string caption = VZLanguage::share()->getString("兑换");
    engine::ControlButton* button =
        events && events->getContentTable()
            ? qvtest::findButton(events->getContentTable(), [offer, &caption](engine::ControlButton* candidate) {
                  return candidate->getTag() == offer && captionOf(candidate) == caption;
              })
            : nullptr;
    return aimAt(env, button && button->isEnabled() ? button : nullptr);
}

// "pages|current page" of the notice board's notice picture, "none" without its pages.
JNIEXPORT jstring JNICALL Java_ShopProbe_noticePages(JNIEnv*, jclass)
{
    ActivityLayer2* board = openScreen<ActivityLayer2>(ActivityLayer2::kUiId);
    if (board) {
        for (engine::Node* child : board->getContent()->getChildren()) {
            if (auto* pages = dynamic_cast<ActivityPageLayer2*>(child)) {
                return JniHelper::string2jstring(std::to_string(pages->getPageNum()) + "|" +
                                                 std::to_string(pages->getPageLayer()->getCurrentPage()));
            }
        }
    }
    return JniHelper::string2jstring("none");
}

JNIEXPORT jstring JNICALL Java_ShopProbe_userColumn(JNIEnv*, jclass, jstring column)
{
    return JniHelper::string2jstring(DataManager::shareDataManager()->getUserData()->getSqlResult(text(column)));
}

JNIEXPORT jint JNICALL Java_ShopProbe_badge(JNIEnv*, jclass, jint id)
{
    return RedPointManager::shareManager()->getRedPointStatus(id);
}

JNIEXPORT jint JNICALL Java_ShopProbe_settingInt(JNIEnv*, jclass, jstring key)
{
    return engine::UserDefault::getInstance()->getIntegerForKey(text(key).c_str(), 0);
}

JNIEXPORT void JNICALL Java_ShopProbe_setSettingInt(JNIEnv*, jclass, jstring key, jint value)
{
    engine::UserDefault::getInstance()->setIntegerForKey(text(key).c_str(), value);
}

// The daily task list and the date it was made for.
JNIEXPORT void JNICALL Java_ShopProbe_setTasks(JNIEnv*, jclass, jstring tasks, jstring date)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    save->setTaskData(text(tasks));
    save->setTaskTime(text(date));
    save->saveTaskData();
}

JNIEXPORT void JNICALL Java_ShopProbe_grant(JNIEnv*, jclass, jint id, jint count)
{
    ShopGrant::grantItem(id, count);
}

} // extern "C"
