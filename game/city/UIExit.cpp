/*
 * Offers a way back to the game and a way out of it, under a state line that starts as "保存成功" and
 * can be replaced after init().
 */
#include "game/city/UIExit.h"

#include "engine/core/Director.h"
#include "engine/widgets/Label.h"
#include "game/ui/screens/UIManager.h"

UIExit* UIExit::create()
{
    auto* dialog = new UIExit();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

UIExit::UIExit()
    : CityDialog("UIExit")
{
}

bool UIExit::init()
{
    if (!engine::Layer::init() || !loadLayout("newRes/ui/UI_Exit.json")) {
        return false;
    }
    // Despite its name, m_btnSave holds the back button; m_btClose is the one that quits.
    m_btnSave = bind("BTN_fanhui", toucheventselector(UIExit::onBtnBackGame));
    m_btClose = bind("BTN_tuichu", toucheventselector(UIExit::onBtnCloseGame));
    m_labState = dynamic_cast<engine::ui::Label*>(widget("LAB_chenggong"));
    showText("LAB_tuichu", "退出");
    showText("LAB_fanhui", "返回");
    showText("LAB_chenggong", "保存成功");
    return true;
}

// Call it after init(), which finds the label and writes the default text. Without a label the
// call does nothing.
void UIExit::setStateText(const std::string& text)
{
    if (m_labState) {
        m_labState->setText(text);
    }
}

void UIExit::onBtnBackGame(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        playEffect("close.mp3");
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

// Ends the director directly, without removing the dialog first.
void UIExit::onBtnCloseGame(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        engine::Director::getInstance()->end();
    }
}
