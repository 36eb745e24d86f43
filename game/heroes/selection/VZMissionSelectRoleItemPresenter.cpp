/*
 * Drives one hero cell of the selection screen: it paints the cell from the hero's row and
 * catalogue entry, and turns a tap into selecting, dropping or buying. initWithView() must come
 * first, then initWithRoleData() supplies the rows and updateData() repaints from them. The
 * selection lives in the dictionary behind HeroSelection rather than in the cell, and changes are
 * announced with kSelectEvent. A purchase runs through the shared alert, whose answer returns as a
 * notification; the cell then posts kCombatEvent so that other cells can catch up. Observers and
 * the touch delegate last only while the cell is on stage.
 */
#include "game/heroes/selection/VZMissionSelectRoleItemPresenter.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/heroes/HeroPurchase.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/hub/UserData.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/selection/HeroSelection.h"
#include "game/heroes/selection/VZBuyRoleAlertPresenter.h"
#include "game/heroes/selection/VZBuyRoleAlertView.h"
#include "game/heroes/selection/VZMissionSelectRoleItemView.h"
#include "game/heroes/selection/VZMissionSelectRolePresenter.h"
#include "game/heroes/selection/VZMissionSelectRoleView.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZPageControl.h"
#include "game/ui/widgets/WidgetHelpers.h"

#include <algorithm>
#include <string>

namespace {

const char* const kSelectedMark = "newRes/ui/battle/ui_battle_BG06.png";
const char* const kDeadMark = "newRes/ui/battle/ui_battle_PIC06.png";
const char* const kLockImage = "newRes/ui/battle/ui_battle_BG07.png";
const char* const kCombatEvent = "EVENT_COMBAT_CHANGE";
const char* const kMysteryHero = "1009";
const int kGiftIconTag = 100;
const int kArenaButtonPriority = -1;

void remind(const std::string& text)
{
    Toast::sharedToast()->showSystemRemind(text);
}

void remindFallen()
{
    remind(VZLanguage::share()->getStringFrom("396", "英雄已经阵亡,无法选择"));
}

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

void countOwnedHeroes()
{
    // Hands over the current total of heroes, not an increment, so it has to run after the new
    // hero is in the save.
    save()->dealAchievementsCountData(1, static_cast<int>(save()->getPlayers()->count()));
}

// The convert heroes are exchanged on the activity screens, which need the activity texts and the
// remote exchange table.
bool convertDataReady()
{
    DataManager* hub = DataManager::shareDataManager();
    return !hub->getActivityData1().empty() && !hub->getActivityData2().empty() &&
           !InterfaceManager::getOnlineConfig("Convert", "", true).empty();
}

} // namespace

VZMissionSelectRoleItemPresenter* VZMissionSelectRoleItemPresenter::create()
{
    auto* presenter = new VZMissionSelectRoleItemPresenter();
    presenter->autorelease();
    return presenter;
}

// The mission type is read once here, so a cell built before the hub's type changes goes on
// working by the old one.
VZMissionSelectRoleItemPresenter::VZMissionSelectRoleItemPresenter()
    : m_missionType(DataManager::shareDataManager()->getCurrentMissionType())
{
    VZLeakUtils::share()->addClass("VZMissionSelectRoleItemPresenter");
}

VZMissionSelectRoleItemPresenter::~VZMissionSelectRoleItemPresenter()
{
    // Setting null drops the references that the two setters retained.
    setRoleData(nullptr);
    setRoleInfoData(nullptr);
    VZLeakUtils::share()->removeClass("VZMissionSelectRoleItemPresenter");
}

void VZMissionSelectRoleItemPresenter::tick(float) {}

bool VZMissionSelectRoleItemPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // The cell claims no touch itself, so moves and ends do not reach it here; taps arrive through
    // the button's onRole().
    return false;
}

void VZMissionSelectRoleItemPresenter::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}
void VZMissionSelectRoleItemPresenter::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}
void VZMissionSelectRoleItemPresenter::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

void VZMissionSelectRoleItemPresenter::setRoleData(RoleData* row)
{
    engine::assignRetained(m_roleData, row);
}

void VZMissionSelectRoleItemPresenter::setRoleInfoData(RoleInfoItemData* row)
{
    engine::assignRetained(m_roleInfoData, row);
}

void VZMissionSelectRoleItemPresenter::initWithView(VZMissionSelectRoleItemView* view)
{
    m_view = view;
    engine::ControlButton* button = view->getBtnRole();
    onRelease(button, this, cccontrol_selector(VZMissionSelectRoleItemPresenter::onRole));
    if (m_missionType == HeroSelection::kArena) {
        button->setTouchPriority(kArenaButtonPriority);
    }
    view->getPageControlStars()->setPageControlAlignment(1);
    view->getLabDiamond()->enableStroke(engine::Color3B(0, 0, 0), 1);
    view->getLabUnLock()->enableStroke(engine::Color3B(0, 0, 0), 1);
    // The anchor moves from the middle to the bottom edge, so y drops by half the height plus 6. A
    // button 100 high centred at y 0 goes to -56 at content scale 1, and the 1.1 scale then grows
    // it upwards, to 54, instead of both ways.
    button->setAnchorPoint(engine::Point(0.5f, 0));
    button->setPositionY(button->getPositionY() - (button->getContentSize().height / 2 + byContentScale(6)));
    button->setScale(1.1f);
    button->setClickSound("");
}

void VZMissionSelectRoleItemPresenter::initWithRoleData(RoleData* row)
{
    RoleInfoItemData* info = row ? RoleInfoData::create()->getRoleInfoItemData(row->getRoleID()) : nullptr;
    // A null row and an unknown hero both end here, before either setter, so the cell keeps the
    // hero it had and does not pair a row with another hero's catalogue entry.
    if (!info) {
        Log::sharedLog()->logInfo(3, "VZMissionSelectRoleItemPresenter: hero %s is not in the catalogue",
                                  row ? row->getRoleID().c_str() : "");
        return;
    }
    setRoleInfoData(info);
    setRoleData(row);
    updateData();
}

void VZMissionSelectRoleItemPresenter::initWithPlayerData(PlayerData*)
{
    updateData();
}

void VZMissionSelectRoleItemPresenter::onEnter()
{
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { eventBuyGiftSuccessed(object); }, kCombatEvent, nullptr);
}

void VZMissionSelectRoleItemPresenter::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    // This also ends the wait for the buy alert's answer that buyRole() may have started, so a
    // cell off stage cannot buy.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool VZMissionSelectRoleItemPresenter::owned() const
{
    return m_roleData->getISOwen();
}

void VZMissionSelectRoleItemPresenter::updateData()
{
    if (!m_roleData || !m_roleInfoData) {
        return;
    }
    const std::string& id = m_roleData->getRoleID();
    m_view->getLabName()->setString(localised(m_roleInfoData->getName()));
    m_view->getLblLv()->setString(localised("等级") + std::to_string(m_roleData->getLV()));
    PlayerData* player = DataManager::shareDataManager()->getPlayerDataByID(id);
    // Stars come from the player's own hero when the hub has one, else from the catalogue entry.
    const int stars = player ? player->getRoleData()->getStar() : m_roleInfoData->getStar();
    VZPageControl* starRow = m_view->getPageControlStars();
    starRow->setPageNum(stars);
    starRow->reload();
    starRow->setVisible(stars > 0);
    // The order of the steps below counts: a later one may overwrite the mark and portrait set
    // before, so a fallen hero who is selected ends up with the dead mark.
    if (owned()) {
        showOwned(HeroSelection::isSelected(m_missionType, id));
    } else {
        showLocked();
    }
    setOwnHeroBloodPrecent(id);
    if (!m_roleData->getEndModeUse()) {
        showUnusable();
    }
}

void VZMissionSelectRoleItemPresenter::showOwned(bool selected)
{
    setButtonImage(m_view->getBtnRole(), m_roleData->getRoleID() + "_b.png");
    engine::Sprite* mark = m_view->getSprSelected();
    if (HeroSelection::dictionary()) {
        setSpriteImage(mark, kSelectedMark);
        mark->setVisible(selected);
    }
    m_view->getLabUnLock()->setVisible(false);
    for (engine::Node* lockPart : {static_cast<engine::Node*>(m_view->getLabDiamond()),
                                   static_cast<engine::Node*>(m_view->getSprDiamondIcon()),
                                   static_cast<engine::Node*>(m_view->getSprUnLockBG()),
                                   static_cast<engine::Node*>(m_view->getLblBuyTip())}) {
        lockPart->setVisible(false);
    }
    // A cell that showed a gift hero while locked still carries this icon.
    m_view->removeChildByTag(kGiftIconTag, true);
}

// The price and the buy hint on the lock, with the looks of the mystery hero, the convert heroes
// and the gift-pack heroes. A reused cell may carry another hero's look, so each is set anew.
void VZMissionSelectRoleItemPresenter::showLocked()
{
    setButtonImage(m_view->getBtnRole(), m_roleData->getRoleID() + "_a.png");
    m_view->getSprSelected()->setVisible(false);
    m_view->getLabDiamond()->setString(std::to_string(m_roleInfoData->getPrice()));
    engine::Sprite* lock = m_view->getSprUnLockBG();
    setSpriteImage(lock, kLockImage);
    m_view->removeChildByTag(kGiftIconTag, true);
    m_view->getLabUnLock()->setVisible(false);
    lock->setVisible(true);
    // The three looks exclude each other, with mystery before convert before gift. Hero 1009
    // flagged as a gift still gets only the question mark, without price, diamond or hint, while
    // another gift hero loses just the price number and gains the gift icon.
    const bool mystery = m_roleData->getRoleID() == kMysteryHero;
    const bool convert = !mystery && m_roleInfoData->getIsConvert();
    const bool gift = !mystery && !convert && m_roleInfoData->getIsGift();
    m_view->getLabDiamond()->setVisible(!mystery && !convert && !gift);
    m_view->getSprDiamondIcon()->setVisible(!mystery && !convert);
    m_view->getLblBuyTip()->setVisible(!mystery && !convert);
    if (mystery) {
        setSpriteImage(lock, "question_tag.png");
    }
    if (gift) {
        addSprite(m_view, "icon_libao.png", lock->getPosition(), 100)->setTag(kGiftIconTag);
    }
}

void VZMissionSelectRoleItemPresenter::showUnusable()
{
    // The selected mark's sprite is reused, so a cell shows one or the other; showOwned() puts the
    // selected image back when it next runs with a line-up.
    engine::Sprite* mark = m_view->getSprSelected();
    setSpriteImage(mark, kDeadMark);
    mark->setVisible(true);
    setButtonImage(m_view->getBtnRole(), m_roleData->getRoleID() + "_a.png");
}

bool VZMissionSelectRoleItemPresenter::deadInRun() const
{
    // Outside the towers the && stops first, so the hook is asked only about tower runs.
    return HeroSelection::isTower(m_missionType) &&
           !ModesHooks::shared().towerHeroAlive(m_missionType, m_roleData->getRoleID());
}

void VZMissionSelectRoleItemPresenter::setOwnHeroBloodPrecent(const std::string& heroId)
{
    const bool shown = owned() && HeroSelection::isTower(m_missionType);
    m_view->getProgressBg()->setVisible(shown);
    m_view->getProgressTimer()->setVisible(shown);
    if (!shown) {
        return;
    }
    // Health above full is cut to the bar's end: 130 shows as 100.
    m_view->getProgressTimer()->setPercent(std::min(100, ModesHooks::shared().towerHeroHp(m_missionType, heroId)));
    if (deadInRun()) {
        showUnusable();
    }
}

void VZMissionSelectRoleItemPresenter::onRole(engine::Ref*, engine::ControlEvent)
{
    if (!m_roleData || !m_roleInfoData) {
        return;
    }
    // Tested before ownership, so a fallen hero who is not owned cannot be bought from here
    // either.
    if (!m_roleData->getEndModeUse() || deadInRun()) {
        remindFallen();
        return;
    }
    if (owned()) {
        selectRole();
        return;
    }
    if (m_roleInfoData->getIsConvert()) {
        if (convertDataReady()) {
            // Closing the screen may free this cell, so nothing after it may touch a member; the
            // return below sees to that.
            UIManager::shareManager()->removeUIByID(VZMissionSelectRoleView::kUiId);
        } else {
            remind(localised("网络连接失败"));
        }
        return;
    }
    playEffect("click.mp3");
    buyRole();
}

void VZMissionSelectRoleItemPresenter::selectRole()
{
    // A tap toggles: a selected hero is dropped, another is added. The event goes out after
    // either, and also when there is no line-up to change, but not after a refusal.
    engine::Dictionary* selection = HeroSelection::dictionary();
    // The arena's entry is stored under the slot's key, so without a key there is nothing to store
    // the hero under.
    if (selection && m_missionType == HeroSelection::kArena && HeroSelection::arenaSlot().empty()) {
        Log::sharedLog()->logInfo(3, "VZMissionSelectRoleItemPresenter: no arena slot to fill");
        return;
    }
    if (selection && HeroSelection::isSelected(m_missionType, m_roleData->getRoleID())) {
        dropRole(selection);
    } else if (selection && !addRole(selection)) {
        return;
    }
    engine::NotificationCenter::getInstance()->postNotification(VZMissionSelectRolePresenter::kSelectEvent);
}

// The arena keeps its slot, emptied.
void VZMissionSelectRoleItemPresenter::dropRole(engine::Dictionary* selection)
{
    playEffect("unselecthero.mp3");
    if (m_missionType == HeroSelection::kArena) {
        // Copied before the dictionary is emptied, since arenaSlot() reads the key of its first
        // entry. addRole() does the same.
        const std::string slot = HeroSelection::arenaSlot();
        selection->removeAllObjects();
        selection->setObject(engine::String::create(""), slot);
    } else {
        selection->removeObjectForKey(m_roleData->getRoleID());
    }
    m_view->getSprSelected()->setVisible(false);
}

bool VZMissionSelectRoleItemPresenter::addRole(engine::Dictionary* selection)
{
    const std::string id = m_roleData->getRoleID();
    // Played before the check, so a refused hero is heard too. The file name starts with the id,
    // for example "1001selecthero.mp3".
    playEffect((id + "selecthero.mp3").c_str());
    const std::string refusal = addRefusal(static_cast<int>(selection->count()));
    if (!refusal.empty()) {
        remind(localised(refusal));
        return false;
    }
    if (m_missionType == HeroSelection::kArena) {
        const std::string slot = HeroSelection::arenaSlot();
        selection->removeAllObjects();
        selection->setObject(engine::String::create(id), slot);
    } else {
        selection->setObject(engine::String::create(id), id);
    }
    engine::Sprite* mark = m_view->getSprSelected();
    setSpriteImage(mark, kSelectedMark);
    mark->setVisible(true);
    return true;
}

// Why one more hero may not join: the line-up is full, a co-op game takes one hero, the arena slot
// is taken. Empty when he may.
std::string VZMissionSelectRoleItemPresenter::addRefusal(int selected) const
{
    if (m_missionType == HeroSelection::kArena) {
        // The arena's dictionary holds an entry even for an empty slot, so the count tells nothing
        // and the hero's text decides; "0" counts as empty as well.
        const std::string slotHero = HeroSelection::arenaHero();
        return !slotHero.empty() && slotHero != "0" ? "上阵英雄已满" : "";
    }
    // A co-op game ignores the mission's maximum and refuses from the second hero on.
    if (BattleHooks::shared().isBlueFight()) {
        return selected > 0 ? "蓝牙对战只能选择一个英雄" : "";
    }
    // With a maximum of 3, a count of 2 lets one more in and a count of 3 refuses.
    return selected >= HeroSelection::maxHeros() ? "上阵英雄已满" : "";
}

void VZMissionSelectRoleItemPresenter::buyRole()
{
    DataManager* hub = DataManager::shareDataManager();
    hub->setTempRoleData(m_roleData);
    hub->setTempBuyRoleInfoData(m_roleInfoData);
    VZBuyRoleAlertView* alert = VZBuyRoleAlertView::openShared();
    if (!alert) {
        return;
    }
    alert->getLabTitle()->setVisible(false);
    alert->getLabSure()->setString(localised("购买"));
    alert->getLabCancle()->setString(localised("返回"));
    VZBuyRoleAlertPresenter* presenter = alert->getPresenter();
    presenter->initWithRichData(VZBuyRoleAlertPresenter::priceQuestion(
        m_roleInfoData->getPrice(), m_roleInfoData->getName(), engine::Color3B(255, 180, 0)));
    presenter->setRoleID(m_roleData->getRoleID());
    // Waits for a single answer; onBuyRoleClick() takes the observer off again whatever the answer
    // is.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { onBuyRoleClick(object); }, VZBuyRoleAlertPresenter::kSureEvent, nullptr);
}

void VZMissionSelectRoleItemPresenter::onBuyRoleClick(engine::Ref* object)
{
    // Removed before anything else, or a later answer meant for another cell's hero would make
    // this cell buy as well.
    engine::NotificationCenter::getInstance()->removeObserver(this, VZBuyRoleAlertPresenter::kSureEvent);
    auto* answer = dynamic_cast<engine::Integer*>(object);
    if (!answer || answer->getValue() != 1 || !m_roleData || !m_roleInfoData) {
        return;
    }
    if (!HeroPurchase::buyWithDiamonds(kSourceUiId, m_roleData, m_roleInfoData->getPrice(), 0)) {
        return;
    }
    // Repainted first, as this sets the mark from the current line-up; selectWhenRoom() may then
    // turn it on.
    updateData();
    selectWhenRoom();
    engine::NotificationCenter::getInstance()->postNotification(kCombatEvent,
                                                                dictBuyHeroData(m_roleData->getRoleID(), this));
    remind(localised("购买") + localised("成功") + "!");
    countOwnedHeroes();
}

void VZMissionSelectRoleItemPresenter::selectWhenRoom()
{
    // selectRole() toggles, so calling it for a hero already in the line-up would drop him.
    if (HeroSelection::count() < HeroSelection::maxHeros() &&
        !HeroSelection::isSelected(m_missionType, m_roleData->getRoleID())) {
        selectRole();
    }
}

void VZMissionSelectRoleItemPresenter::eventBuyGiftSuccessed(engine::Ref* object)
{
    auto* payload = dynamic_cast<engine::Dictionary*>(object);
    // A message carrying this cell as post_obj is its own purchase, for which onBuyRoleClick()
    // does the same work.
    if (!payload || !m_roleData || payload->objectForKey("post_obj") == this) {
        return;
    }
    auto* hero = dynamic_cast<engine::String*>(payload->objectForKey("hero"));
    // The event reaches the other cells on stage too, and only one showing the named hero goes on.
    if (!hero || hero->getString().empty() || hero->getString() != m_roleData->getRoleID()) {
        return;
    }
    updateData();
    selectWhenRoom();
    countOwnedHeroes();
}
