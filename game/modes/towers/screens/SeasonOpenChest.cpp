/*
 * Adds the key rules of the season to the shared chest opening of EndlessOpenChest. A press on the
 * open button checks for a key and starts the base class's opening, while saveData() takes the
 * chest and the key from their stores.
 */
#include "game/modes/towers/screens/SeasonOpenChest.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/common/EndlessChestLocalData.h"
#include "game/common/Log.h"
#include "game/modes/ArenaScreenParts.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/SeasonKeyData.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"

using arenaui::lang;
using arenaui::pressed;

SeasonOpenChest* SeasonOpenChest::create()
{
    return engine::createWithInit<SeasonOpenChest>();
}

SeasonOpenChest::SeasonOpenChest()
    : EndlessOpenChest("SeasonOpenChest", "season_open_chest.json")
{
    m_layoutTouchPriority = -1;
    // Only a starting value; the chest bag replaces it through setType() after showing the screen.
    m_type = 8303;
}

bool SeasonOpenChest::init()
{
    if (!EndlessOpenChest::init()) {
        return false;
    }
    m_keyLabel = arenaui::label(m_rootWidget, "txt_key_num");
    return true;
}

void SeasonOpenChest::updateUI()
{
    if (m_titleImage) {
        m_titleImage->setVisible(false);
    }
    if (m_countLabel) {
        m_countLabel->setVisible(false);
    }
    // The button gets its opening text only while nothing has been opened, and the caption follows
    // the same flag.
    if (!m_openedOnce) {
        arenaui::setText(m_rootWidget, "txt_btn", lang("打开"));
    }
    showCaption(!m_openedOnce);
    if (m_keyLabel) {
        m_keyLabel->setText(std::to_string(SeasonKeyData::sharedManager()->getTotalKeyCount()));
    }
}

void SeasonOpenChest::onBtnClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

void SeasonOpenChest::onBtnSure(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!pressed(type, "click.mp3")) {
        return;
    }
    // Keeps an opening from starting without a key, since saveData() later stores the count less
    // one and does not check it again.
    if (SeasonKeyData::sharedManager()->getTotalKeyCount() < 1) {
        Toast::showToast(lang("钥匙不足").c_str());
        return;
    }
    // The button is shut off before the opening starts, so a second press cannot start another one
    // and spend twice.
    m_openButton->setEnabled(false);
    m_openButton->setVisible(false);
    m_openButton->setTouchEnabled(false);
    startOpening();
}

// The chest goes first: a chest that cannot be taken costs no key and grants nothing.
bool SeasonOpenChest::saveData()
{
    if (!m_chests || !m_chests->subChest({m_type, 1}, true)) {
        return false;
    }
    SeasonKeyData* keys = SeasonKeyData::sharedManager();
    // By now the chest is gone, so a key count that cannot be stored is logged and the opening
    // still succeeds.
    if (!keys->saveKeyCount(keys->getTotalKeyCount() - 1, kSaveKeySpend, true)) {
        Log::sharedLog()->logInfo(3, "SeasonOpenChest::saveData() - the spent key could not be stored");
    }
    return true;
}
