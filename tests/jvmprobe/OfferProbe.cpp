// Test-only entry points of the app-install offer test: the holder, the offers screen, its rows and
// buttons, the toasts and the save, on the running game.
#include "engine/ext/ControlButton.h"
#include "engine/ext/ScrollView.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/LabelTTF.h"
#include "game/app/VZGameScene.h"
#include "game/common/VZLanguage.h"
#include "game/data/BackPackData.h"
#include "game/data/DataManager.h"
#include "game/data/UserData.h"
#include "game/shop/FreeRewardLayer.h"
#include "game/shop/FreeRewardLayerUI.h"
#include "game/shop/FreeRewardResDown.h"
#include "game/ui/SystemRemindBar.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"

#include <string>

using engine::JniHelper;

namespace {

FreeRewardLayer* offersScreen()
{
    // The cast gives null both when nothing is open under this id and when the object there is of
    // another type.
    auto* ui = dynamic_cast<FreeRewardLayerUI*>(UIManager::shareManager()->getUIObject(FreeRewardLayer::kUiId));
    return ui ? ui->getScreen() : nullptr;
}

engine::ControlButton* offerButton(int index)
{
    FreeRewardLayer* screen = offersScreen();
    // A row and the button inside it carry the same tag: for index 2 this takes the container's
    // child tagged 2, then that row's own child tagged 2. A closed screen, a missing row or a
    // child of another type gives null.
    engine::Node* row = screen ? screen->getScrollView()->getContainer()->getChildByTag(index) : nullptr;
    return row ? dynamic_cast<engine::ControlButton*>(row->getChildByTag(index)) : nullptr;
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_OfferProbe_inCity(JNIEnv*, jclass)
{
    // Both must hold: the scene's status is 1 and the manager has an object under id 1.
    return VZGameScene::shareGameScene()->getCurrentStatus() == 1 && UIManager::shareManager()->hasUIObject(1)
               ? JNI_TRUE
               : JNI_FALSE;
}

// "received,offers,loaded,show": the holder's state and the main menu's question.
JNIEXPORT jstring JNICALL Java_OfferProbe_holder(JNIEnv*, jclass)
{
    FreeRewardResDown* holder = FreeRewardResDown::getInstance();
    // to_string turns the flags into 1 or 0, so data received with three offers, resources loaded
    // and nothing to show reads "1,3,1,0".
    return JniHelper::string2jstring(std::to_string(holder->isReceiveData()) + "," +
                                     std::to_string(holder->getOffers().size()) + "," +
                                     std::to_string(holder->isLoadResEnd()) + "," +
                                     std::to_string(FreeRewardLayer::isSHowFreeReward()));
}

JNIEXPORT void JNICALL Java_OfferProbe_open(JNIEnv*, jclass)
{
    UIManager::shareManager()->showUIById(FreeRewardLayer::kUiId, nullptr);
}

JNIEXPORT jboolean JNICALL Java_OfferProbe_isOpen(JNIEnv*, jclass)
{
    return offersScreen() ? JNI_TRUE : JNI_FALSE;
}

// "height;rows;title of each row's button,..." of the open screen, "" when it is closed.
JNIEXPORT jstring JNICALL Java_OfferProbe_rows(JNIEnv*, jclass)
{
    FreeRewardLayer* screen = offersScreen();
    if (!screen) {
        return JniHelper::string2jstring("");
    }
    // Counts every child of the container, whatever its tag, while the loop below looks rows up by
    // tags from 0 up.
    const size_t rows = screen->getScrollView()->getContainer()->getChildren().size();
    // The cast drops the fraction, so a height of 350.8 is written as 350.
    std::string text = std::to_string(static_cast<int>(screen->getContentHeight())) + ";" + std::to_string(rows) + ";";
    for (size_t i = 0; i < rows; ++i) {
        engine::ControlButton* button = offerButton(static_cast<int>(i));
        // A row without a button at its tag still takes its place as "?", so titles stay lined up
        // with their indexes: two rows, the second without one, end in "title,?".
        text += (i ? "," : "") + (button ? button->getTitleForState(engine::ControlStateNormal) : std::string("?"));
    }
    return JniHelper::string2jstring(text);
}

// The world position of a row's button, for a tap.
JNIEXPORT jfloatArray JNICALL Java_OfferProbe_buttonAt(JNIEnv* env, jclass, jint index)
{
    engine::ControlButton* button = offerButton(index);
    // A node's position is in its parent's space, so the parent converts it, not the button. (-1,
    // -1) stands for no such button.
    const engine::Point point =
        button ? button->getParent()->convertToWorldSpace(button->getPosition()) : engine::Point(-1, -1);
    const jfloat values[] = {point.x, point.y};
    jfloatArray array = env->NewFloatArray(2);
    env->SetFloatArrayRegion(array, 0, 2, values);
    return array;
}

JNIEXPORT void JNICALL Java_OfferProbe_claim(JNIEnv*, jclass, jstring appId)
{
    // Goes straight to the holder, so the offers screen need not be open.
    FreeRewardResDown::getInstance()->claimReward(JniHelper::jstring2string(appId));
}

// The toasts on screen since the last call, each ended by ";"; they are taken away.
JNIEXPORT jstring JNICALL Java_OfferProbe_takeToasts(JNIEnv*, jclass)
{
    std::string text;
    engine::Node* root = Toast::sharedToast()->getRootNode();
    for (engine::Node* child : root->getChildren()) {
        // Children of other types add no text, yet they are removed with the rest below.
        if (auto* bar = dynamic_cast<SystemRemindBar*>(child)) {
            text += bar->getTitleLabel()->getString() + ";";
        }
    }
    // Removal waits until the loop is done, as it would change the list being walked. The texts
    // are already copied, and the next call starts from an empty root.
    root->removeAllChildren();
    return JniHelper::string2jstring(text);
}

JNIEXPORT jlong JNICALL Java_OfferProbe_currency(JNIEnv*, jclass, jint id)
{
    // Widened to jlong, so larger amounts are not cut to Java's int.
    return static_cast<jlong>(DataManager::shareDataManager()->getUserData()->getVirNumber(id));
}

JNIEXPORT jint JNICALL Java_OfferProbe_backpack(JNIEnv*, jclass, jint id)
{
    return DataManager::shareDataManager()->getBackPackItemNum(id);
}

JNIEXPORT jstring JNICALL Java_OfferProbe_tr(JNIEnv*, jclass, jstring key)
{
    return JniHelper::string2jstring(VZLanguage::share()->getString(JniHelper::jstring2string(key)));
}

} // extern "C"
