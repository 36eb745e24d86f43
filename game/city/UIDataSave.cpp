/*
 * Shows the player id in a notice and, when the save button is released, starts the upload and
 * takes the dialog down.
 */
#include "game/city/UIDataSave.h"

#include "engine/widgets/Label.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/UIManager.h"

UIDataSave* UIDataSave::create()
{
    auto* dialog = new UIDataSave();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

UIDataSave::UIDataSave()
    : CityDialog("UIDataSave")
{
}

bool UIDataSave::init()
{
    if (!engine::Layer::init() || !loadLayout("newRes/ui/UI_Save.json")) {
        return false;
    }
    m_btnSave = bind("BTN_save", toucheventselector(UIDataSave::onBtnCloudSave));
    if (auto* label = dynamic_cast<engine::ui::Label*>(widget("LAB_shuoming"))) {
        // The id replaces %s first, then each arrow becomes a line break. With the text unchanged
        // by translation and the id 42, the second line reads "玩家ID：42".
        std::string text = replaceString(VZLanguage::share()->getString("只限本设备恢复数据↓玩家ID：%s"), "%s",
                                         InterfaceManager::getUnid(), 1);
        label->setText(InterfaceManager::replace_all_distinct(text, "↓", "\n"));
    }
    return true;
}

// Only the end of a touch counts. Removal comes last, so nothing here uses the dialog after
// UIManager lets go of it.
void UIDataSave::onBtnCloudSave(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        InterfaceManager::uploadStore();
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
