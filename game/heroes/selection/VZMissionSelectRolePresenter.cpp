/*
 * Runs the hero selection screen: lists the heroes in a table, shows the chosen line-up in the
 * slots, and stores it when the player closes, cancels or starts the battle. The choice itself
 * lives in HeroSelection, not here; cells change it and post kSelectEvent, and this presenter
 * answers by redrawing the limit and the slots. initWithView() must run before the list or slots
 * are used, and the work of onEnter() is undone by onExit(). The mission type is read once, at
 * construction, and decides the slot count and which heroes count as selected.
 */
#include "game/heroes/selection/VZMissionSelectRolePresenter.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/CityHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/selection/HeroSelection.h"
#include "game/heroes/selection/VZMissionSelectRoleItemPresenter.h"
#include "game/heroes/selection/VZMissionSelectRoleItemView.h"
#include "game/heroes/selection/VZMissionSelectRoleView.h"
#include "game/host/AppHooks.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZTableView.h"

#include <string>
#include <vector>

namespace {

const int kShortList = 4;

} // namespace

// The hero cells post their changes under this same name, so the two texts must stay equal or the
// slots stop following the selection.
const char* const VZMissionSelectRolePresenter::kSelectEvent = "EVENT_SELECT_HERO";

VZMissionSelectRolePresenter* VZMissionSelectRolePresenter::create(VZMissionSelectRoleView* view)
{
    auto* presenter = new VZMissionSelectRolePresenter();
    presenter->m_view = view;
    presenter->autorelease();
    return presenter;
}

// The scroll views on screen now belong to the screens below; the selection's own list is not on
// stage yet.
VZMissionSelectRolePresenter::VZMissionSelectRolePresenter()
    : m_roles(engine::Array::create()), m_missionType(DataManager::shareDataManager()->getCurrentMissionType())
{
    VZLeakUtils::share()->addClass("VZMissionSelectRolePresenter");
    m_roles->retain();
    // Paired with the pop in onExit(), so each presenter made is expected to enter and leave the
    // stage once.
    UIManager::shareManager()->pushCurScrollViewUnEnable();
}

VZMissionSelectRolePresenter::~VZMissionSelectRolePresenter()
{
    m_roles->release();
    VZLeakUtils::share()->removeClass("VZMissionSelectRolePresenter");
}

void VZMissionSelectRolePresenter::tick(float) {}

void VZMissionSelectRolePresenter::onEnter()
{
    // Registered as swallowing, and ccTouchBegan() accepts every touch, so a touch that reaches
    // this delegate goes no further to those after it.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    // The callback captures this, so it has to be removed in onExit() before the presenter can go
    // away.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { updateData(object); }, kSelectEvent, nullptr);
}

void VZMissionSelectRolePresenter::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::NotificationCenter::getInstance()->removeObserver(this, kSelectEvent);
    UIManager::shareManager()->popUnEnableScrollView();
}

bool VZMissionSelectRolePresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void VZMissionSelectRolePresenter::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}
void VZMissionSelectRolePresenter::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}
void VZMissionSelectRolePresenter::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

int VZMissionSelectRolePresenter::numOfCellItem(VZTableView*)
{
    return static_cast<int>(m_roles->count());
}

engine::Size VZMissionSelectRolePresenter::sizeOfCellItem(VZTableView*)
{
    // Slightly larger than the 160 x 230 cell, which leaves a gap of 9 across and 15 down between
    // neighbours.
    return engine::Size(byContentScale(169), byContentScale(245));
}

engine::Node* VZMissionSelectRolePresenter::nodeOfCellItemAtIndex(VZTableView*, engine::Node* node, int index)
{
    auto* cell = dynamic_cast<VZMissionSelectRoleItemView*>(node);
    // The table may offer a used cell. It is refilled below with the hero at this index; a node of
    // another kind, or null, gets a new cell instead.
    if (!cell) {
        cell = VZMissionSelectRoleItemView::create();
    }
    if (auto* role = dynamic_cast<RoleData*>(m_roles->objectAtIndex(static_cast<unsigned int>(index)))) {
        cell->getPresenter()->initWithRoleData(role);
    }
    return cell;
}

void VZMissionSelectRolePresenter::touchItemAtIndex(VZTableView*, engine::Node*, int) {}

bool VZMissionSelectRolePresenter::initWithView(VZMissionSelectRoleView* view)
{
    m_view = view;
    view->getBtnClose()->setClickSound("close.mp3");
    addTargetWithActionForControlEvents();
    VZTableView* table = view->getTableViewRoles();
    table->setDelegate(this);
    table->setDataSource(this);
    table->setType(kTableViewHorizontal);
    blinkTrialHint();
    // The rows must be in m_roles before reloadData(), which asks for their count and cells. The
    // tutorial may also empty the selection here, so the slots are drawn last.
    initRolesData();
    table->reloadData(false, true);
    updateData(nullptr);
    return true;
}

void VZMissionSelectRolePresenter::blinkTrialHint()
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    engine::LabelTTF* hint = m_view->getLabPlayTitle();
    // The hint shows while the save has fewer heroes than the catalogue: with 5 of 8 it blinks in
    // a cycle of 0.6 seconds, with 8 of 8 it is hidden and no action is started.
    const bool heroesToTry = save->getPlayers()->count() < save->getArrayRoleData()->count();
    hint->setVisible(heroesToTry);
    if (heroesToTry) {
        hint->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeTo::create(0.3f, 0), engine::FadeTo::create(0.3f, 255)})));
    }
}

void VZMissionSelectRolePresenter::addTargetWithActionForControlEvents()
{
    onRelease(m_view->getBtnClose(), this, cccontrol_selector(VZMissionSelectRolePresenter::onClose));
    onRelease(m_view->getBtnCancle(), this, cccontrol_selector(VZMissionSelectRolePresenter::onCancle));
    onRelease(m_view->getBtnSure(), this, cccontrol_selector(VZMissionSelectRolePresenter::onSure));
}

void VZMissionSelectRolePresenter::onClose(engine::Ref*, engine::ControlEvent)
{
    // Stored first, while the screen is still up; removing the screen may let go of this
    // presenter.
    updateSelecetData();
    UIManager::shareManager()->removeUIByID(VZMissionSelectRoleView::kUiId);
}

void VZMissionSelectRolePresenter::onCancle(engine::Ref* sender, engine::ControlEvent event)
{
    // Cancel keeps the changes just as close does; nothing is rolled back. The qualified call
    // bypasses any override of onClose().
    VZMissionSelectRolePresenter::onClose(sender, event);
}

void VZMissionSelectRolePresenter::onSure(engine::Ref*, engine::ControlEvent)
{
    if (!checkMissionHero()) {
        return;
    }
    // Only a notice: the battle starts whether or not there is room for another chest.
    warnFullSeasonChests();
    startBattle(kGameSceneStatusMission);
}

void VZMissionSelectRolePresenter::startBattle(EnumGameSceneStatus status)
{
    // The line-up is stored before the status changes, so that the battle scene finds the current
    // heroes.
    updateSelecetData();
    DataManager::shareDataManager()->setISTestHero(false);
    AppHooks::shared().setGameStatus(status);
}

void VZMissionSelectRolePresenter::warnFullSeasonChests()
{
    if (!ModesHooks::shared().seasonChestRoom()) {
        Toast::showToast(localised("赛季宝箱已达到上限").c_str());
    }
}

bool VZMissionSelectRolePresenter::checkMissionHero()
{
    // With a minimum of 2, one selected hero brings up the remind and returns false, which stops
    // onSure(); two or more pass.
    const int minimum = HeroSelection::minHeros();
    if (HeroSelection::count() >= minimum) {
        return true;
    }
    Toast::sharedToast()->showSystemRemind(localised("至少上阵") + std::to_string(minimum) + localised("个英雄"));
    return false;
}

// Selected heroes first, every hero usable. The tutorial starts from an empty line-up.
void VZMissionSelectRolePresenter::initRolesData()
{
    engine::Dictionary* selected = HeroSelection::dictionary();
    // Must come before listRoles(), whose test reads this selection; otherwise the dropped heroes
    // would still be listed first.
    if (selected && CityHooks::shared().isGuiding()) {
        selected->removeAllObjects();
    }
    for (engine::Ref* object : *DataManager::shareDataManager()->getUserData()->getArrayRoleData()) {
        // This changes the shared catalogue rows, not copies, so the flag stays set after the
        // screen closes.
        static_cast<RoleData*>(object)->setEndModeUse(true);
    }
    listRoles([this](RoleData* role) { return HeroSelection::isSelected(m_missionType, role->getRoleID()); }, true);
    lockShortList();
}

// Rebuilds m_roles in three groups, each in catalogue order: heroes that pass comesFirst, then the
// other owned ones, then the unowned if asked for. With A unowned, B owned, C selected and D owned
// the result is C, B, D, A. A hero passing comesFirst is listed even when not owned. The test runs
// twice for each hero and must answer the same both times, or a hero would be doubled or lost.
void VZMissionSelectRolePresenter::listRoles(const std::function<bool(RoleData*)>& comesFirst, bool withUnowned)
{
    m_roles->removeAllObjects();
    engine::Array* all = DataManager::shareDataManager()->getUserData()->getArrayRoleData();
    // Borrowed pointers, held back until all owned heroes are in; the catalogue keeps the rows
    // alive meanwhile.
    std::vector<RoleData*> unowned;
    for (engine::Ref* object : *all) {
        auto* role = static_cast<RoleData*>(object);
        if (comesFirst(role)) {
            m_roles->addObject(role);
        }
    }
    for (engine::Ref* object : *all) {
        auto* role = static_cast<RoleData*>(object);
        if (comesFirst(role)) {
            continue;
        }
        if (role->getISOwen()) {
            m_roles->addObject(role);
        } else if (withUnowned) {
            unowned.push_back(role);
        }
    }
    for (RoleData* role : unowned) {
        m_roles->addObject(role);
    }
}

void VZMissionSelectRolePresenter::lockShortList()
{
    // Four heroes or fewer do not scroll, five do. Scrolling is only ever turned off here, so a
    // list that grew later would have to turn it on again.
    if (m_roles->count() <= kShortList) {
        m_view->getTableViewRoles()->getScrollView()->setTouchEnabled(false);
    }
}

// Serves both as the event's handler and as the first draw. The argument is not used, so null is
// fine.
void VZMissionSelectRolePresenter::updateData(engine::Ref*)
{
    showLimit();
    showSlots();
}

void VZMissionSelectRolePresenter::showLimit()
{
    const int minimum = HeroSelection::minHeros();
    const int maximum = HeroSelection::maxHeros();
    engine::LabelTTF* limit = m_view->getLabRoleLimit();
    engine::LabelTTF* number = m_view->getLabRoleLimitNum();
    limit->setString(localised("人数限制"));
    // A fixed size shows just that number, such as ":3"; a range shows the current count against
    // the maximum, such as ":2/3".
    number->setString(minimum == maximum ? ":" + std::to_string(maximum)
                                         : ":" + std::to_string(HeroSelection::count()) + "/" + std::to_string(maximum));
    number->setAnchorPoint(limit->getAnchorPoint());
    // Needs both texts set first, since their widths enter the sum. With centred anchors, a
    // caption at x 100 of width 80 and a number of width 20 put the number at 150, so it begins at
    // 140, where the caption ends.
    number->setPosition(engine::Point(
        limit->getPositionX() + limit->getContentSize().width / 2 + number->getContentSize().width / 2,
        limit->getPositionY()));
}

void VZMissionSelectRolePresenter::showSlots()
{
    const std::vector<std::string> ids = HeroSelection::heroIds();
    int shown = 0;
    // The arena fills one slot at a time: the entry under the chosen slot's index decides between
    // one icon and none, and a missing or empty entry counts as none.
    if (m_missionType == HeroSelection::kArena) {
        engine::Dictionary* selected = HeroSelection::dictionary();
        const std::string slot = std::to_string(ModesHooks::shared().meChooseBattleHeroIdx());
        auto* hero = selected ? dynamic_cast<engine::String*>(selected->objectForKey(slot)) : nullptr;
        shown = hero && !hero->getString().empty() ? 1 : 0;
    } else if (ids.size() <= static_cast<size_t>(VZMissionSelectRoleView::kSlots)) {
        shown = static_cast<int>(ids.size());
    }
    // An icon and its number replace the empty background: with two heroes shown, slots 1 and 2
    // carry icons and slot 3 its background.
    for (int k = 1; k <= VZMissionSelectRoleView::kSlots; ++k) {
        engine::Sprite* icon = m_view->getSprSelectedIcon(k);
        const bool visible = k <= shown;
        if (visible) {
            setSpriteImage(icon, "hero_res/" + ids[static_cast<size_t>(k - 1)] + "icon.png");
        }
        icon->setVisible(visible);
        m_view->getSprSeSelectRoleNum(k)->setVisible(visible);
        m_view->getSprRoleBg(k)->setVisible(!visible);
    }
    // Story missions have two slots, the arena one, other modes three. This pass must follow the
    // one above, which turns on the background of empty slots, including those the mode does not
    // have.
    const int slots = m_missionType == HeroSelection::kStory ? 2 : m_missionType == HeroSelection::kArena ? 1 : 3;
    for (int k = slots + 1; k <= VZMissionSelectRoleView::kSlots; ++k) {
        m_view->getSprSelectedBackIcon(k)->setVisible(false);
        m_view->getSprSelectedIcon(k)->setVisible(false);
        m_view->getSprRoleBg(k)->setVisible(false);
    }
}

// Copies the selection into the hub. It walks the saved heroes, so the ids come out in the save's
// order rather than the order of choosing, and a selected hero without a saved row is left out.
void VZMissionSelectRolePresenter::updateSelecetData()
{
    DataManager* hub = DataManager::shareDataManager();
    std::vector<std::string> ids;
    for (engine::Ref* object : *hub->getUserData()->getPlayers()) {
        const std::string id = static_cast<PlayerData*>(object)->getRoleData()->getRoleID();
        if (HeroSelection::isSelected(m_missionType, id)) {
            ids.push_back(id);
        }
    }
    hub->setSelectRoles(ids);
    if (MissionSelectHeroData* lineUp = hub->getMissionSelectHeroData()) {
        lineUp->updateData();
    }
}
