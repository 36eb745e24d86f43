// Test-only entry points of the JVM tests' tutorial player (class jvmsupport.GuideProbe): where
// the tutorial's overlays and screens show what to tap, which step runs and the saved progress.
#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "engine/platform/JniHelper.h"
#include "game/city/GuideLayer.h"
#include "game/city/GuideManager.h"
#include "game/city/GuideSwallowsTouchLayer.h"
#include "game/city/GuideMessageLayer.h"
#include "game/city/GuideRewardLayer.h"
#include "game/city/VZGuideFunctionView.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/jvmprobe/ScreenNodes.h"
#include "tests/support/PlayerTap.h"

using engine::JniHelper;

namespace {

using jvmprobe::openScreen;
using jvmprobe::pointArray;

engine::ControlButton* buttonOf(int id)
{
    if (id == GuideRewardLayer::kUiId) {
        GuideRewardLayer* reward = openScreen<GuideRewardLayer>(id);
        return reward ? reward->getConfirmButton() : nullptr;
    }
    VZGuideFunctionView* popup = openScreen<VZGuideFunctionView>(id);
    return popup ? popup->getBtnClick() : nullptr;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_jvmsupport_GuideProbe_stepCode(JNIEnv*, jclass)
{
    GuideManager* guide = GuideManager::shareManager();
    GuideStep* step = guide->getCurrentStep();
    return guide->getISGuiding() && step ? step->getCode() : 0;
}

JNIEXPORT jstring JNICALL Java_jvmsupport_GuideProbe_progress(JNIEnv*, jclass)
{
    return JniHelper::string2jstring(DataManager::shareDataManager()->getUserData()->getGuided());
}

JNIEXPORT jboolean JNICALL Java_jvmsupport_GuideProbe_highlightSettled(JNIEnv*, jclass)
{
    GuideLayer* layer = GuideManager::shareManager()->getGuideLayer();
    return layer && !layer->getActioning() ? JNI_TRUE : JNI_FALSE;
}

// The centre of the highlight; a checked tap there aims at what the frame shows through its hole,
// and the tutorial's overlays, which decide what such a tap does, may take it on the way.
JNIEXPORT jfloatArray JNICALL Java_jvmsupport_GuideProbe_highlightCentre(JNIEnv* env, jclass)
{
    GuideLayer* layer = GuideManager::shareManager()->getGuideLayer();
    if (!layer) {
        return pointArray(env, engine::Point(-1, -1));
    }
    const engine::Rect& rect = layer->getHighlightRect();
    const engine::Point centre = layer->convertToWorldSpace(engine::Point(rect.getMidX(), rect.getMidY()));
    engine::Node* filter = GuideManager::shareManager()->getTouchLayer();
    engine::Node* shownThere = qvtest::PlayerTap::drawnAt(centre);
    engine::Node* screen = shownThere ? qvtest::PlayerTap::screenOf(shownThere) : nullptr;
    if (!screen || screen == layer || screen == filter) {
        return jvmprobe::aimNowhere(env, centre, "the highlight's centre shows " +
            qvtest::PlayerTap::describe(shownThere) + ", not what lies under the guide's hole");
    }
    return jvmprobe::aimThrough(env, shownThere, centre, {layer, filter});
}

// The centre of the window while the dialogue is open: a checked tap there aims at the dialogue.
JNIEXPORT jfloatArray JNICALL Java_jvmsupport_GuideProbe_dialogueAt(JNIEnv* env, jclass)
{
    GuideMessageLayer* dialogue = openScreen<GuideMessageLayer>(GuideMessageLayer::kUiId);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Point centre(win.width / 2, win.height / 2);
    return dialogue ? jvmprobe::aimAt(env, dialogue, centre) : pointArray(env, engine::Point(-1, -1));
}

JNIEXPORT jboolean JNICALL Java_jvmsupport_GuideProbe_lineShown(JNIEnv*, jclass)
{
    GuideMessageLayer* dialogue = openScreen<GuideMessageLayer>(GuideMessageLayer::kUiId);
    return dialogue && !dialogue->getActioning() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_jvmsupport_GuideProbe_isOpen(JNIEnv*, jclass, jint id)
{
    return UIManager::shareManager()->hasUIObject(id) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jfloatArray JNICALL Java_jvmsupport_GuideProbe_buttonAt(JNIEnv* env, jclass, jint id)
{
    engine::ControlButton* button = buttonOf(id);
    if (!button) {
        return pointArray(env, engine::Point(-1, -1));
    }
    return jvmprobe::aimAt(env, button, button->getParent()->convertToWorldSpace(button->getPosition()));
}

} // extern "C"
