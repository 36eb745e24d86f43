/*
 * Adapts the shared hero selection to filling one arena slot. The hero picked in the cells stands
 * in the selection dictionary under the slot's number; confirming merges that pair into the saved
 * three-slot line-up, writes the result to the hub and closes the screen. Cancelling just closes
 * it, so nothing is merged. Slot numbers and heroes alternate in the saved text, so the merge
 * works with list positions rather than keys.
 */
#include "game/heroes/selection/VZArenaSelectRolePresenter.h"

#include "engine/ext/ControlButton.h"
#include "game/common/StringUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/RoleData.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/heroes/selection/HeroSelection.h"
#include "game/heroes/selection/VZMissionSelectRoleView.h"
#include "game/ui/screens/UIManager.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int kArenaSlots = 3;

} // namespace

VZArenaSelectRolePresenter* VZArenaSelectRolePresenter::create(VZMissionSelectRoleView* view)
{
    auto* presenter = new VZArenaSelectRolePresenter();
    presenter->m_view = view;
    presenter->autorelease();
    return presenter;
}

bool VZArenaSelectRolePresenter::initWithView(VZMissionSelectRoleView* view)
{
    if (!VZMissionSelectRolePresenter::initWithView(view)) {
        return false;
    }
    // Only cancel and sure get a handler in this variant, so the close button is hidden.
    view->getBtnClose()->setVisible(false);
    return true;
}

void VZArenaSelectRolePresenter::addTargetWithActionForControlEvents()
{
    onRelease(m_view->getBtnCancle(), this, cccontrol_selector(VZArenaSelectRolePresenter::onCancle));
    onRelease(m_view->getBtnSure(), this, cccontrol_selector(VZArenaSelectRolePresenter::onSure));
}

void VZArenaSelectRolePresenter::onCancle(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(VZMissionSelectRoleView::kUiId);
}

void VZArenaSelectRolePresenter::onSure(engine::Ref*, engine::ControlEvent)
{
    if (!checkMissionHero()) {
        return;
    }
    // Saved first, because closing the screen may free this presenter.
    updateSelecetData();
    UIManager::shareManager()->removeUIByID(VZMissionSelectRoleView::kUiId);
}

void VZArenaSelectRolePresenter::initRolesData()
{
    // An empty slot matches no hero, so none is singled out in the list.
    const std::string slotHero = HeroSelection::arenaHero();
    listRoles([&slotHero](RoleData* role) { return !slotHero.empty() && role->getRoleID() == slotHero; }, false);
}

// The chosen hero goes into the slot and out of any other slot he stood in; the saved text always
// names the three slots.
void VZArenaSelectRolePresenter::updateSelecetData()
{
    if (HeroSelection::count() == 0) {
        return;
    }
    const int slot = std::atoi(HeroSelection::arenaSlot().c_str());
    const std::string hero = HeroSelection::arenaHero();
    MissionSelectHeroData* saved = MissionSelectHeroData::create();
    saved->initWithMissionType(HeroSelection::kArena);
    const std::vector<std::string> pieces = split(saved->getHeros(), ";");
    std::vector<std::string> lineUp;
    for (int b = 1; b <= kArenaSlots; ++b) {
        // Slot b's hero stands at index 2b - 1. With "1;1001;2;1002;3;1003" saved and 1003 chosen
        // for slot 2, the entry at index 5 is cleared and the result is 1, 1001, 2, 1003, 3 and an
        // empty text.
        const size_t at = static_cast<size_t>(2 * b - 1);
        std::string entry = at < pieces.size() ? pieces[at] : std::string();
        if (entry == hero) {
            entry.clear();
        }
        if (b == slot) {
            entry = hero;
        }
        lineUp.push_back(std::to_string(b));
        lineUp.push_back(entry);
    }
    DataManager* hub = DataManager::shareDataManager();
    hub->setSelectRoles(lineUp);
    if (MissionSelectHeroData* current = hub->getMissionSelectHeroData()) {
        current->updateData();
    }
}
