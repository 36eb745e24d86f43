/*
 * Builds the hero selection from code and hands it to a presenter. init reads the mission type
 * once, picks and retains the presenter, creates the panel, buttons and slots, and only then calls
 * initWithView, so that the presenter finds its nodes in place. Afterwards the view just forwards
 * onEnter and onExit. Child nodes are kept as plain pointers without a retain; the presenter is
 * the one object the view retains and releases itself.
 */
#include "game/heroes/selection/VZMissionSelectRoleView.h"

#include "engine/base/Color4B.h"
#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/selection/VZArenaSelectRolePresenter.h"
#include "game/heroes/selection/VZMissionSelectRolePresenter.h"
#include "game/heroes/selection/VZSeasonSelectRolePresenter.h"
#include "game/heroes/selection/VZTowerSelectRolePresenter.h"
#include "game/ui/views/VZTableView.h"

namespace {

const char* const kSlotImage = "newRes/ui/battle/ui_battle_BG14.png";
// Unscaled x of the slots, symmetric about the view's origin. addSlots indexes this array up to
// kSlots - 1, so it needs at least kSlots entries.
const float kSlotX[] = {-115, 0, 115};
const engine::Point kCentre(0.5f, 0.5f);

} // namespace

VZMissionSelectRoleView* VZMissionSelectRoleView::create()
{
    return engine::createWithInit<VZMissionSelectRoleView>();
}

VZMissionSelectRoleView::VZMissionSelectRoleView()
{
    // Paired with removeClass in the destructor; both calls must use the same string.
    VZLeakUtils::share()->addClass("VZMissionSelectRoleView");
}

VZMissionSelectRoleView::~VZMissionSelectRoleView()
{
    // Null when init failed in the base layer, before a presenter was made. The release balances
    // the retain in init.
    if (m_presenter) {
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZMissionSelectRoleView");
}

// Types 5, 6 and 7 have a presenter of their own; any other value falls to the base class. The
// result is a base pointer, so later calls such as initWithView reach the variant through virtual
// dispatch.
VZMissionSelectRolePresenter* VZMissionSelectRoleView::presenterFor(int missionType, VZMissionSelectRoleView* view)
{
    switch (missionType) {
    case 5:
        return VZTowerSelectRolePresenter::create(view);
    case 6:
        return VZSeasonSelectRolePresenter::create(view);
    case 7:
        return VZArenaSelectRolePresenter::create(view);
    default:
        return VZMissionSelectRolePresenter::create(view);
    }
}

bool VZMissionSelectRoleView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const int missionType = DataManager::shareDataManager()->getCurrentMissionType();
    m_presenter = presenterFor(missionType, this);
    // The tower and season create methods return an autoreleased object, so without this retain
    // m_presenter would dangle once the pool drains.
    m_presenter->retain();
    addPanel();
    addButtons(missionType);
    addSlots();
    // Must stay last: the tower variant hides the cancel button and rewrites the hint through the
    // view's getters, which return null until addPanel and addButtons have run.
    m_presenter->initWithView(this);
    return true;
}

void VZMissionSelectRoleView::addPanel()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* dimmer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 80), win.width, win.height);
    // Nodes are placed around the view's origin, so the window-sized layer is shifted back by half
    // its size: for a 960 x 640 window it starts at (-480, -320).
    dimmer->setPosition(engine::Point(-win.width / 2, -win.height / 2));
    addChild(dimmer, 0);
    m_backGround = createScale9spriteByFileName("newRes/ui/common/ui_common_BG03.png");
    m_backGround->setContentSize(engine::Size(byContentScale(800), byContentScale(491)));
    m_backGround->setPosition(pointByScale(0, 0));
    addChild(m_backGround, 1);
    m_sprBg = addSprite(this, "newRes/ui/battle/ui_battle_BG04.png", pointByScale(0, 52), 2);
    m_tableViewRoles = VZTableView::create();
    m_tableViewRoles->setViewSize(engine::Size(byContentScale(786), byContentScale(245)));
    m_tableViewRoles->setPosition(pointByScale(-390, -68));
    addChild(m_tableViewRoles, 5);
    m_labTitle = addLabel(this, localised("选择出战英雄"), byContentScale(24), engine::Color3B(255, 255, 255),
                          engine::Point(0, 0.5f), pointByScale(-360, 205), 7);
    m_labRoleLimit = addLabel(this, localised("上限:"), byContentScale(20), engine::Color3B(202, 202, 202), kCentre,
                              pointByScale(-70, 208), 100);
    m_labRoleLimitNum = addLabel(this, localised("上限:"), byContentScale(20), engine::Color3B(156, 247, 1), kCentre,
                                 pointByScale(-55, 208), 100);
    // The default hint says that locked heroes can be tried out; the tower presenter replaces it
    // in its initWithView.
    m_labPlayTitle = addLabel(this, localised("点击未解锁的英雄可以试玩"), byContentScale(24), engine::Color3B(255, 255, 255),
                              kCentre, pointByScale(0, 280.2f), 14);
}

void VZMissionSelectRoleView::addButtons(int missionType)
{
    m_btnClose = addButton(this, "newRes/ui/common/ui_common_X01.png", "newRes/ui/common/ui_common_X02.png",
                           pointByScale(392, 242), 8);
    m_btnCancle = addButton(this, "newRes/ui/battle/ui_battle_BTN23.png", "newRes/ui/battle/ui_battle_BTN24.png",
                            pointByScale(-310, -160), 10);
    m_btnSure = addButton(this, "newRes/ui/battle/ui_battle_BTN21.png", "newRes/ui/battle/ui_battle_BTN22.png",
                          pointByScale(310, -160), 12);
    m_labCancle = addLabel(this, localised("退出"), 34, engine::Color3B(255, 215, 107), kCentre,
                           pointByScale(-320, -160), 100);
    // Type 7 gets a plain "confirm" text, the other types "challenge". The type is the one that
    // chose the presenter, so label and behaviour stay in step.
    m_labSure = addLabel(this, localised(missionType == 7 ? "确定" : "挑战"), 34, engine::Color3B(186, 255, 119),
                         kCentre, pointByScale(320, -160), 100);
}

void VZMissionSelectRoleView::addSlots()
{
    const char* const numbers[] = {"newRes/ui/battle/ui_battle_BG15.png", "newRes/ui/battle/ui_battle_BG16.png",
                                   "newRes/ui/battle/ui_battle_BG17.png"};
    // Each slot stacks three sprites at one point and one z value, all starting with the same
    // picture. The number goes 30 left and 32 lower at z 9, above them: slot 1 has its icons at
    // (-115, -160) and its number at (-145, -192), before scaling.
    for (int k = 0; k < kSlots; ++k) {
        const engine::Point at = pointByScale(kSlotX[k], -160);
        m_sprSelectedBackIcon[k] = addSprite(this, kSlotImage, at, 8);
        m_sprSelectedIcon[k] = addSprite(this, kSlotImage, at, 8);
        m_sprRoleBg[k] = addSprite(this, kSlotImage, at, 8);
        m_sprSeSelectRoleNum[k] = addSprite(this, numbers[k], pointByScale(kSlotX[k] - 30, -192), 9);
    }
}

void VZMissionSelectRoleView::onEnter()
{
    // init must have succeeded before the view goes on stage, as the presenter is used here
    // without a null check. It is told before the base layer runs its own enter step.
    m_presenter->onEnter();
    engine::Layer::onEnter();
}

void VZMissionSelectRoleView::onExit()
{
    // The presenter stays retained after this and is released only by the destructor, so a view
    // that enters the stage again keeps the same one.
    m_presenter->onExit();
    engine::Layer::onExit();
}
