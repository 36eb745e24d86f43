/*
 * Builds the node tree of one hero cell and hands it to a presenter that the cell owns. init()
 * makes the presenter, adds the pictures and then the texts, and only after that calls
 * initWithView(), so the presenter finds the nodes in place. The view holds no hero data itself:
 * the texts, the star count and the bar's 50 percent set here are starting values. Entering and
 * leaving the stage are passed on to the presenter before the base layer handles them.
 */
#include "game/heroes/selection/VZMissionSelectRoleItemView.h"

#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/selection/VZMissionSelectRoleItemPresenter.h"
#include "game/ui/views/VZPageControl.h"

namespace {

const char* const kBanner = "role_roleBanner.png";
const engine::Color3B kCyan(75, 236, 219);
const engine::Color3B kGrey(202, 202, 202);
const int kStarSlots = 6;

// Each row gets the same position and z, so a row added later lies over an earlier one. Passing
// one picture for both the tint and the current page keeps any star from standing out.
VZPageControl* addStars(engine::Node* parent, const char* image, int count)
{
    VZPageControl* stars = VZPageControl::create();
    stars->setTintImage(image);
    stars->setCurrentImage(image);
    stars->setPageNum(count);
    stars->setDistance(0);
    stars->setPageControlAlignment(1);
    stars->setPosition(pointByScale(-80, 100));
    parent->addChild(stars, 5);
    return stars;
}

} // namespace

VZMissionSelectRoleItemView* VZMissionSelectRoleItemView::create()
{
    return engine::createWithInit<VZMissionSelectRoleItemView>();
}

VZMissionSelectRoleItemView::VZMissionSelectRoleItemView()
{
    VZLeakUtils::share()->addClass("VZMissionSelectRoleItemView");
}

VZMissionSelectRoleItemView::~VZMissionSelectRoleItemView()
{
    // Null when the base init() failed, because the presenter is made only after it.
    if (m_presenter) {
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZMissionSelectRoleItemView");
}

bool VZMissionSelectRoleItemView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_presenter = VZMissionSelectRoleItemPresenter::create();
    // Holds the presenter for the life of the cell; the destructor gives this reference back.
    m_presenter->retain();
    addPictures();
    addTexts();
    setContentSize(engine::Size(byContentScale(160), byContentScale(230)));
    m_presenter->initWithView(this);
    return true;
}

void VZMissionSelectRoleItemView::addPictures()
{
    addSprite(this, "newRes/ui/battle/ui_battle_BG05.png", pointByScale(0, 0), 1);
    addStars(this, "newRes/ui/common/UI_hero_star02.png", kStarSlots);
    // Starts with no stars, so only the backing row of six shows; raising the page count to 3
    // would cover the first three of them.
    m_pageControlStars = addStars(this, "newRes/ui/common/UI_hero_star01.png", 0);
    addSprite(this, "ui_hero_shadow.png", pointByScale(0, -105), 2);
    m_btnRole = addButton(this, kBanner, kBanner, pointByScale(0, -105), 3);
    // The other nodes go no higher than z 8, so z 10 keeps this mark above them all.
    m_sprSelected = addSprite(this, "newRes/ui/battle/ui_battle_BG06.png", pointByScale(0, -12), 10);
    m_sprSelected->setVisible(false);
    m_sprUnLockBG = addSprite(this, "newRes/ui/battle/ui_battle_BG07.png", pointByScale(0, -15), 5);
    m_sprUnLockBG->setScale(1.2f);
    m_sprDiamondIcon = addSprite(this, "newRes/ui/common/ui_common_PIC01.png", pointByScale(-24, -30), 6);
    m_sprDiamondIcon->setScale(0.42f);
    m_progressBg = addSprite(this, "newRes/ui/endless/UI_endless_BAR02.png", pointByScale(0, -110), 8);
    m_progressBg->setAnchorPoint(engine::Point(0.5f, 0));
    m_progressTimer = engine::ui::LoadingBar::create();
    m_progressTimer->loadTexture("newRes/ui/endless/UI_endless_BAR01.png");
    m_progressTimer->setPercent(50);
    m_progressTimer->setPosition(pointByScale(0, -108));
    // Shares z 8 with its background and is added after it, so that the fill is drawn on top.
    addChild(m_progressTimer, 8);
}

void VZMissionSelectRoleItemView::addTexts()
{
    const float font = byContentScale(20);
    const engine::Point left(0, 0.5f);
    const engine::Point centre(0.5f, 0.5f);
    m_labName = addLabel(this, "", font, kCyan, left, pointByScale(-75, 72), 5);
    m_lblLv = addLabel(this, "LV.1", font, kCyan, left, pointByScale(-75, 52), 5);
    m_lblBuyTip = addLabel(this, localised("点击购买"), font, kGrey, centre, pointByScale(0, -2), 8);
    m_labDiamond = addLabel(this, "200", byContentScale(22), engine::Color3B(233, 150, 20), left, pointByScale(-7, -32), 7);
    m_labUnLock = addLabel(this, localised("解锁"), font, engine::Color3B(45, 255, 200), centre, pointByScale(0, -16), 8);
}

void VZMissionSelectRoleItemView::onEnter()
{
    m_presenter->onEnter();
    engine::Layer::onEnter();
}

void VZMissionSelectRoleItemView::onExit()
{
    m_presenter->onExit();
    engine::Layer::onExit();
}
