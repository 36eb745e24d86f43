// Test-only entry points of the JVM test class TowerScreensProbe: the tower screens as the desktop
// host's run shows them.
#include "engine/platform/JniHelper.h"
#include "engine/widgets/Label.h"
#include "game/city/MainCityUI2.h"
#include "game/city/VZMainUIMenu.h"
#include "game/common/VZLanguage.h"
#include "game/modes/towers/screens/EndlessFloorUI.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/hub/EndlessMainView.h"
#include "game/modes/towers/screens/EndlessTowerMain.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/jvmprobe/ScreenNodes.h"

#include <string>

using engine::JniHelper;

namespace {

using jvmprobe::openScreen;

// A missing root, an unknown name and a widget that is not a Label all come out as "none", the
// same text the probes below give for a screen that did not open, so the caller gets text and not
// a null.
std::string labelText(engine::ui::Widget* root, const char* name)
{
    auto* label = root ? dynamic_cast<engine::ui::Label*>(root->seekWidgetByName(name)) : nullptr;
    return label ? label->getStringValue() : "none";
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_TowerScreensProbe_cityReady(JNIEnv*, jclass)
{
    // If the city screen does not open, && stops there and the menu is not tried.
    const bool ready = openScreen<MainCityUI2>(MainCityUI2::kUiId) && openScreen<VZMainUIMenu>(VZMainUIMenu::kUiId);
    return ready ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_TowerScreensProbe_show(JNIEnv*, jclass, jint id)
{
    UIManager::shareManager()->showUIById(id, nullptr);
}

JNIEXPORT jstring JNICALL Java_TowerScreensProbe_seasonLine(JNIEnv*, jclass)
{
    EndlessMainView* hub = openScreen<EndlessMainView>(EndlessMainView::kUiId);
    return JniHelper::string2jstring(hub ? labelText(hub->getRootWidget(), "txt_season_title") : "none");
}

JNIEXPORT jstring JNICALL Java_TowerScreensProbe_floorScreen(JNIEnv*, jclass)
{
    EndlessTowerMain* screen = openScreen<EndlessTowerMain>(EndlessTowerMain::kUiId);
    // The mode, the label and the panels are all read through the screen, so without one the whole
    // answer is just "none".
    if (!screen) {
        return JniHelper::string2jstring("none");
    }
    // The floor data is looked up by the screen's own mode, so the numbers belong to the tower it
    // shows.
    const EndlessFloorLocalData floor = getEndlessFloorUserData(screen->getMode())->getData();
    std::string panels;
    // Panels count from 1. With panels 1 and 3 present the text is "1,3"; with none it stays empty
    // and the answer ends in "panels=".
    for (int index = 1; index <= 4; ++index) {
        if (screen->getFloorPanel(index)) {
            panels += (panels.empty() ? "" : ",") + std::to_string(index);
        }
    }
    // With floor 5, two missions, the label "5" and panels 1 and 2 the answer is
    // "floor=5;missions=2;number=5;panels=1,2".
    return JniHelper::string2jstring("floor=" + std::to_string(floor.floor) + ";missions=" +
                                     std::to_string(floor.missions.size()) + ";number=" +
                                     labelText(screen->getRootWidget(), "txt_floor_num") + ";panels=" + panels);
}

JNIEXPORT jstring JNICALL Java_TowerScreensProbe_tr(JNIEnv*, jclass, jstring key)
{
    return JniHelper::string2jstring(VZLanguage::share()->getString(JniHelper::jstring2string(key)));
}

} // extern "C"
