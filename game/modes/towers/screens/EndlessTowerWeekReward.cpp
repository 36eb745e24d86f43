/*
 * Shows the rank and the reward of the endless tower's week in a modal popup. init() loads the
 * layout and ties the confirm button to onSure(), which closes the popup by its UI id. updateUI()
 * fills the loaded widgets and so needs an init() that succeeded.
 */
#include "game/modes/towers/screens/EndlessTowerWeekReward.h"

#include "game/modes/ArenaScreenParts.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

EndlessTowerWeekReward* EndlessTowerWeekReward::create()
{
    return engine::createWithInit<EndlessTowerWeekReward>();
}

EndlessTowerWeekReward::EndlessTowerWeekReward()
    : WidgetLayer("EndlessTowerWeekReward")
{
    m_layoutFile = "endless_week_reward.json";
    m_modal = true;
    m_layoutTouchPriority = -1;
}

bool EndlessTowerWeekReward::init()
{
    if (!WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_sure", true, this,
                                          toucheventselector(EndlessTowerWeekReward::onSure));
    return true;
}

// The chest picture shows for ranks 1 to 3 only: rank 3 shows it, while 4 and 0 hide it. The
// reward text is shown as passed.
void EndlessTowerWeekReward::updateUI(int rank, const std::string& reward)
{
    if (engine::ui::Widget* chest = m_rootWidget->seekWidgetByName("img_chest")) {
        chest->setVisible(rank >= 1 && rank <= 3);
    }
    arenaui::setText(m_rootWidget, "txt_rank", std::to_string(rank));
    arenaui::setText(m_rootWidget, "txt_reward_num", reward);
}

void EndlessTowerWeekReward::onSure(engine::Ref*, engine::ui::TouchEventType type)
{
    if (arenaui::pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
