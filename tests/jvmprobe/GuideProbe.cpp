// Test-only entry points of the JVM tests' tutorial player (class jvmsupport.GuideProbe): where
// the tutorial's overlays and screens show what to tap, which step runs and the saved progress.
#include "engine/ext/ControlButton.h"
#include "engine/platform/JniHelper.h"
#include "game/city/GuideLayer.h"
#include "game/city/GuideManager.h"
#include "game/city/GuideMessageLayer.h"
#include "game/city/GuideRewardLayer.h"
#include "game/city/VZGuideFunctionView.h"
#include "game/data/DataManager.h"
#include "game/data/UserData.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIObject.h"
#include "tests/jvmprobe/ScreenNodes.h"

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

JNIEXPORT jfloatArray JNICALL Java_jvmsupport_GuideProbe_highlightCentre(JNIEnv* env, jclass)
{
    GuideLayer* layer = GuideManager::shareManager()->getGuideLayer();
    if (!layer) {
        return pointArray(env, engine::Point(-1, -1));
    }
    const engine::Rect& rect = layer->getHighlightRect();
    return pointArray(env, layer->convertToWorldSpace(engine::Point(rect.getMidX(), rect.getMidY())));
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
    return pointArray(env, button->getParent()->convertToWorldSpace(button->getPosition()));
}

} // extern "C"
