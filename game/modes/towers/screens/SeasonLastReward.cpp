/*
 * Shows the place and the coins and diamonds of a finished season in a modal popup. init() loads
 * the layout and ties the confirm button to onClickSure(), which removes the popup by its UI id.
 * updateUI() uses the root widget unchecked, so it may run only after init() has succeeded.
 */
#include "game/modes/towers/screens/SeasonLastReward.h"

#include "game/modes/ArenaScreenParts.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <string>

SeasonLastReward* SeasonLastReward::create()
{
    return engine::createWithInit<SeasonLastReward>();
}

SeasonLastReward::SeasonLastReward()
    : WidgetLayer("SeasonLastReward")
{
    m_layoutFile = "season_last_reward.json";
    m_modal = true;
    m_layoutTouchPriority = -1;
}

bool SeasonLastReward::init()
{
    if (!WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_sure", true, this,
                                          toucheventselector(SeasonLastReward::onClickSure));
    return true;
}

// The item's index is used as the rank: 1 to 3 show the chest picture, 4 and above or 0 hide it.
// Its second and third values go to the coin and diamond labels.
void SeasonLastReward::updateUI(SeasonAwardItem item)
{
    m_rootWidget->setVisible(true);
    if (engine::ui::Widget* chest = m_rootWidget->seekWidgetByName("img_chest")) {
        chest->setVisible(item.index >= 1 && item.index <= 3);
    }
    arenaui::setText(m_rootWidget, "txt_rank", std::to_string(item.index));
    arenaui::setText(m_rootWidget, "txt_coin_reward_num", std::to_string(item.second));
    arenaui::setText(m_rootWidget, "txt_diamond_reward_num", std::to_string(item.third));
}

void SeasonLastReward::onClickSure(engine::Ref*, engine::ui::TouchEventType type)
{
    if (arenaui::pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
