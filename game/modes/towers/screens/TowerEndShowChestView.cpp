/*
 * Shows the floors and score of a finished tower run and leads back to the entry screen of its
 * mode. updateUI has to come before the button is pressed, because the mode it stores decides
 * which screens are closed and opened; until then the default mode of the header applies.
 */
#include "game/modes/towers/screens/TowerEndShowChestView.h"

#include "game/data/hub/DataManager.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

TowerEndShowChestView* TowerEndShowChestView::create()
{
    return engine::createWithInit<TowerEndShowChestView>();
}

TowerEndShowChestView::TowerEndShowChestView()
    : WidgetLayer("TowerEndShowChestView")
{
    m_layoutFile = "endless_tower_finished.json";
    m_modal = true;
}

bool TowerEndShowChestView::init()
{
    if (!WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_sure", true, this,
                                          toucheventselector(TowerEndShowChestView::onSure));
    return true;
}

engine::Array* TowerEndShowChestView::listScaleX()
{
    return widgetNames({"img_black"});
}

void TowerEndShowChestView::updateUI(int mode, int score, int floors)
{
    m_mode = mode;
    arenaui::setText(m_rootWidget, "txt_floor_num", std::to_string(floors));
    arenaui::setText(m_rootWidget, "txt_score", std::to_string(score));
}

void TowerEndShowChestView::onSure(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!arenaui::pressed(type, "close.mp3")) {
        return;
    }
    // The mode is copied first because removing the popup can destroy this object; from there on
    // no member is touched.
    const int mode = m_mode;
    UIManager* ui = UIManager::shareManager();
    ui->removeUIByID(kUiId);
    DataManager::shareDataManager()->setCurrentMissionType(mode);
    // A mode without a table still closes the popup and sets the mission type, but opens nothing.
    if (const EndlessTable* table = getEndlessTable(mode)) {
        ui->removeUIByID(table->mainUiId);
        ui->showUIById(table->enterUiId, nullptr);
    }
}
