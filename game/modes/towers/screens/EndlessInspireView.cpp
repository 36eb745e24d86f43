/*
 * Sells the next inspire level of the endless tower. updateUI() takes the level already owned and
 * loads the record of the one above it, and buy() pays for that record, saves the level and calls
 * updateUI() again, so the popup can sell several levels in a row. A null m_record means that
 * there is no further level; the popup then shows a toast and closes.
 */
#include "game/modes/towers/screens/EndlessInspireView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/EventInfo.h"
#include "game/common/StringUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/TowerInspireData.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

using arenaui::lang;
using arenaui::pressed;

EndlessInspireView* EndlessInspireView::create()
{
    return engine::createWithInit<EndlessInspireView>();
}

EndlessInspireView::EndlessInspireView()
    : WidgetLayer("EndlessInspireView")
{
    m_layoutFile = "endless_inspire_view.json";
    m_modal = true;
}

EndlessInspireView::~EndlessInspireView()
{
    if (m_record) {
        m_record->release();
    }
}

bool EndlessInspireView::init()
{
    if (!WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", true, this,
                                          toucheventselector(EndlessInspireView::onClose));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_inspire", true, this,
                                          toucheventselector(EndlessInspireView::onInspire));
    return true;
}

void EndlessInspireView::updateUI(int level)
{
    m_level = level + 1;
    if (m_record) {
        m_record->release();
    }
    // The old record is released first, and the pointer is overwritten even with null, so neither
    // buy() nor the destructor can reach a released object.
    m_record = TowerInspireData::create(m_level);
    if (!m_record) {
        closeAtTop();
        return;
    }
    // The record is kept beyond this call, so the view holds its own reference, given back on the
    // next update or in the destructor.
    m_record->retain();
    arenaui::setText(m_rootWidget, "txt_diamond", std::to_string(m_record->getConsumItemCount()));
    arenaui::setText(m_rootWidget, "txt_num", m_record->getPercentString());
    const std::string tip = replaceString(lang("鼓舞%d"), "%d", std::to_string(m_record->getInspireValue()), 1);
    arenaui::setText(m_rootWidget, "txt_tip", lang(tip));
}

void EndlessInspireView::closeAtTop()
{
    Toast::showToast("已达到最高鼓舞等级");
    UIManager::shareManager()->removeUIByID(kUiId);
}

void EndlessInspireView::onInspire(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        buy();
    }
}

void EndlessInspireView::buy()
{
    if (!m_record) {
        closeAtTop();
        return;
    }
    const int cost = m_record->getConsumItemCount();
    const int item = m_record->getConsumItemID();
    DataManager* data = DataManager::shareDataManager();
    // Nothing is charged or saved unless the player can pay.
    if (!data->isEnoughVirNumber(kUiId, item, cost, true, 0)) {
        return;
    }
    data->getUserData()->subVirNumber(kUiId, item, cost, true);
    getEndlessFloorUserData(kEndlessMode)->updateInsprite(m_level);
    // Posted after the save, so observers that read the level get the new one.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_INSPIRE_SUCCESSED", nullptr);
    // A copy is needed because updateUI() moves m_level on. Buying level 3 saves 3, sets m_level
    // to 4 for the next offer and still reports 3. At the top level updateUI() also removes the
    // popup, so the lines after it use locals only.
    const int bought = m_level;
    updateUI(bought);
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::String::create(std::to_string(bought)), "time");
    EventInfo("mission_tower_insprite", std::to_string(bought), 1).trank(details);
}

void EndlessInspireView::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
