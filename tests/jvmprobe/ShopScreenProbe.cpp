// Test-only entry points of the shop screens' JVM test, on the running game: the offers' holder and
// screen with its rows and buttons, the gift calendar's cells and widgets, the toasts and the save.
#include "engine/ext/ControlButton.h"
#include "engine/ext/ScrollView.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/LabelTTF.h"
#include "engine/widgets/Label.h"
#include "game/app/VZGameScene.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/shop/offers/FreeRewardLayer.h"
#include "game/shop/offers/FreeRewardResDown.h"
#include "game/shop/offers/OskraGiftDate2Layer.h"
#include "game/shop/offers/OskraGiftLayer.h"
#include "game/ui/text/SystemRemindBar.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/jvmprobe/ScreenNodes.h"

#include <string>

using engine::JniHelper;

namespace {

using jvmprobe::openScreen;

FreeRewardLayer* offersScreen()
{
    return openScreen<FreeRewardLayer>(FreeRewardLayer::kUiId);
}

engine::ControlButton* offerButton(int index)
{
    FreeRewardLayer* screen = offersScreen();
    engine::Node* row = screen ? screen->getScrollView()->getContainer()->getChildByTag(index) : nullptr;
    return row ? dynamic_cast<engine::ControlButton*>(row->getChildByTag(index)) : nullptr;
}

OskraGiftLayer* calendar()
{
    return openScreen<OskraGiftLayer>(OskraGiftLayer::kUiId);
}

// The root widget of an open layout screen of the calendar.
engine::ui::Widget* calendarRoot(int id)
{
    if (id == OskraGiftLayer::kUiId) {
        return calendar() ? calendar()->getRootWidget() : nullptr;
    }
    OskraGiftDate2Layer* popup = openScreen<OskraGiftDate2Layer>(id);
    return popup ? popup->getRootWidget() : nullptr;
}

// Where a tap of the node goes: its position in the world.
jfloatArray positionOf(JNIEnv* env, engine::Node* node)
{
    if (!node || !node->getParent()) {
        return jvmprobe::pointArray(env, engine::Point(-1, -1));
    }
    return jvmprobe::aimAt(env, node, node->getParent()->convertToWorldSpace(node->getPosition()));
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_ShopScreenProbe_inCity(JNIEnv*, jclass)
{
    return VZGameScene::shareGameScene()->getCurrentStatus() == 1 && UIManager::shareManager()->hasUIObject(1)
               ? JNI_TRUE
               : JNI_FALSE;
}

// "received,offers,loaded,show": the holder's state and the main menu's question.
JNIEXPORT jstring JNICALL Java_ShopScreenProbe_holder(JNIEnv*, jclass)
{
    FreeRewardResDown* holder = FreeRewardResDown::getInstance();
    return JniHelper::string2jstring(std::to_string(holder->isReceiveData()) + "," +
                                     std::to_string(holder->getOffers().size()) + "," +
                                     std::to_string(holder->isLoadResEnd()) + "," +
                                     std::to_string(FreeRewardLayer::isSHowFreeReward()));
}

JNIEXPORT void JNICALL Java_ShopScreenProbe_open(JNIEnv*, jclass, jint id)
{
    UIManager::shareManager()->showUIById(id, nullptr);
}

JNIEXPORT void JNICALL Java_ShopScreenProbe_close(JNIEnv*, jclass, jint id)
{
    UIManager::shareManager()->removeUIByID(id);
}

JNIEXPORT jboolean JNICALL Java_ShopScreenProbe_isOpen(JNIEnv*, jclass, jint id)
{
    return UIManager::shareManager()->hasUIObject(id) ? JNI_TRUE : JNI_FALSE;
}

// "height;rows;title of each row's button,..." of the open screen, "" when it is closed.
JNIEXPORT jstring JNICALL Java_ShopScreenProbe_rows(JNIEnv*, jclass)
{
    FreeRewardLayer* screen = offersScreen();
    if (!screen) {
        return JniHelper::string2jstring("");
    }
    const size_t rows = screen->getScrollView()->getContainer()->getChildren().size();
    std::string text = std::to_string(static_cast<int>(screen->getContentHeight())) + ";" + std::to_string(rows) + ";";
    for (size_t i = 0; i < rows; ++i) {
        engine::ControlButton* button = offerButton(static_cast<int>(i));
        text += (i ? "," : "") + (button ? button->getTitleForState(engine::ControlStateNormal) : std::string("?"));
    }
    return JniHelper::string2jstring(text);
}

// The world position of a row's button, for a tap.
JNIEXPORT jfloatArray JNICALL Java_ShopScreenProbe_buttonAt(JNIEnv* env, jclass, jint index)
{
    return positionOf(env, offerButton(index));
}

// "mode;cells" of the drawn calendar, each cell a digit (0 claimed, 1 a claim button, 3 claimable
// tomorrow, 2 the rest); "" while it is closed or not drawn.
JNIEXPORT jstring JNICALL Java_ShopScreenProbe_calendar(JNIEnv*, jclass)
{
    OskraGiftLayer* layer = calendar();
    if (!layer || layer->getMode() == 0) {
        return JniHelper::string2jstring("");
    }
    std::string cells;
    for (int i = 0; engine::Node* cell = layer->getCell(i); ++i) {
        if (dynamic_cast<engine::ControlButton*>(cell)) {
            cells += '1';
        } else {
            cells += cell->getChildByTag(10) ? '3' : cell->getChildren().empty() ? '0' : '2';
        }
    }
    return JniHelper::string2jstring(std::to_string(layer->getMode()) + ";" + cells);
}

// The world centre of a calendar cell.
JNIEXPORT jfloatArray JNICALL Java_ShopScreenProbe_cellAt(JNIEnv* env, jclass, jint index)
{
    return jvmprobe::aimAt(env, calendar() ? calendar()->getCell(index) : nullptr);
}

// The world position of a widget of the open calendar (224) or make-up popup (227).
JNIEXPORT jfloatArray JNICALL Java_ShopScreenProbe_widgetAt(JNIEnv* env, jclass, jint id, jstring name)
{
    engine::ui::Widget* root = calendarRoot(id);
    engine::ui::Widget* widget = root ? root->seekWidgetByName(JniHelper::jstring2string(name)) : nullptr;
    return positionOf(env, widget);
}

// A label's text of the open calendar (224) or make-up popup (227).
JNIEXPORT jstring JNICALL Java_ShopScreenProbe_text(JNIEnv*, jclass, jint id, jstring name)
{
    engine::ui::Widget* root = calendarRoot(id);
    auto* label = root ? dynamic_cast<engine::ui::Label*>(root->seekWidgetByName(JniHelper::jstring2string(name)))
                       : nullptr;
    return JniHelper::string2jstring(label ? label->getStringValue() : "<none>");
}

JNIEXPORT void JNICALL Java_ShopScreenProbe_setCurrency(JNIEnv*, jclass, jint id, jlong amount)
{
    DataManager::shareDataManager()->getUserData()->setVirNumber(id, amount, true);
}

JNIEXPORT void JNICALL Java_ShopScreenProbe_claim(JNIEnv*, jclass, jstring appId)
{
    FreeRewardResDown::getInstance()->claimReward(JniHelper::jstring2string(appId));
}

// The toasts on screen since the last call, each ended by ";"; they are taken away.
JNIEXPORT jstring JNICALL Java_ShopScreenProbe_takeToasts(JNIEnv*, jclass)
{
    std::string text;
    engine::Node* root = Toast::sharedToast()->getRootNode();
    for (engine::Node* child : root->getChildren()) {
        if (auto* bar = dynamic_cast<SystemRemindBar*>(child)) {
            text += bar->getTitleLabel()->getString() + ";";
        }
    }
    root->removeAllChildren();
    return JniHelper::string2jstring(text);
}

JNIEXPORT jlong JNICALL Java_ShopScreenProbe_currency(JNIEnv*, jclass, jint id)
{
    return static_cast<jlong>(DataManager::shareDataManager()->getUserData()->getVirNumber(id));
}

JNIEXPORT jint JNICALL Java_ShopScreenProbe_backpack(JNIEnv*, jclass, jint id)
{
    return DataManager::shareDataManager()->getBackPackItemNum(id);
}

JNIEXPORT jstring JNICALL Java_ShopScreenProbe_tr(JNIEnv*, jclass, jstring key)
{
    return JniHelper::string2jstring(VZLanguage::share()->getString(JniHelper::jstring2string(key)));
}

} // extern "C"
