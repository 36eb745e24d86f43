/*
 * Assembles the buy-or-try alert from sprites, buttons and labels around a central origin and
 * keeps its presenter alive. init() creates the presenter, builds the children and only then lets
 * the presenter attach its button handlers, since it reaches the buttons through the getters.
 * Openers go through openShared() and then reword or hide children for their own question. A
 * caption is a sibling of its button rather than a child, so hiding a button means hiding its
 * label too.
 */
#include "game/heroes/selection/VZBuyRoleAlertView.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/selection/VZBuyRoleAlertPresenter.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

namespace {

const float kFontSize = 24;
const char* const kButtonNormal = "newRes/ui/common/ui_common_BTN07.png";
const char* const kButtonPressed = "newRes/ui/common/ui_common_BTN08.png";
const engine::Color3B kGreen(188, 255, 151);
const engine::Color3B kYellow(255, 215, 107);

engine::ControlButton* alertButton(engine::Node* parent, const char* normal, const char* pressed, float x, float y,
                                   int z, float width, float height)
{
    engine::ControlButton* button = addButton(parent, normal, pressed, pointByScale(x, y), z);
    button->setPreferredSize(engine::Size(byContentScale(width), byContentScale(height)));
    return button;
}

// The trial has no place in the end mode and the towers.
bool trialOffered()
{
    // Asked once, in init(), so the mission type must be set on the hub before the alert is
    // created.
    const int type = DataManager::shareDataManager()->getCurrentMissionType();
    return type != 3 && type != 5 && type != 6;
}

} // namespace

VZBuyRoleAlertView* VZBuyRoleAlertView::create()
{
    return engine::createWithInit<VZBuyRoleAlertView>();
}

VZBuyRoleAlertView* VZBuyRoleAlertView::openShared()
{
    UIManager* registry = UIManager::shareManager();
    // An alert that is already open comes back as the last opener left it, so callers set whatever
    // texts and visibility they need.
    UIObject* ui = registry->getUIObject(kUiId);
    if (!ui) {
        ui = registry->showUIById(kUiId, nullptr);
    }
    auto* alert = screenOf<VZBuyRoleAlertView>(ui);
    if (!alert) {
        Log::sharedLog()->logInfo(3, "VZBuyRoleAlertView: the alert did not open");
    }
    return alert;
}

void VZBuyRoleAlertView::askToRecruit(float fontSize, float width)
{
    // The font size is scaled here but the width is used as given, so the caller passes a width
    // already scaled.
    m_labTitle->setFontSize(byContentScale(fontSize));
    m_labTitle->setHorizontalAlignment(engine::TextHAlign::Left);
    // Height 0 drops the fixed box from addChildren() and lets the text decide its height.
    m_labTitle->setDimensions(engine::Size(width, 0));
    m_labTitle->setString(localised("未拥有此英雄，是否前往购买?"));
    m_btnPlay->setVisible(false);
    m_labPlay->setVisible(false);
    m_labSure->setString(localised("确定"));
    m_labCancle->setString(localised("取消"));
}

VZBuyRoleAlertView::VZBuyRoleAlertView()
{
    VZLeakUtils::share()->addClass("VZBuyRoleAlertView");
}

VZBuyRoleAlertView::~VZBuyRoleAlertView()
{
    // init() can fail before the presenter exists.
    if (m_presenter) {
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZBuyRoleAlertView");
}

bool VZBuyRoleAlertView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_presenter = VZBuyRoleAlertPresenter::create(this);
    // create() returns it autoreleased; this reference lasts until the destructor. The presenter's
    // pointer back to the view is not retained, so the two do not keep each other alive.
    m_presenter->retain();
    addChildren();
    setContentSize(engine::Size(byContentScale(500), byContentScale(300)));
    const bool trial = trialOffered();
    m_btnPlay->setVisible(trial);
    m_labPlay->setVisible(trial);
    m_presenter->initWithView(this);
    return true;
}

void VZBuyRoleAlertView::addChildren()
{
    const float font = byContentScale(kFontSize);
    m_backGround = createScale9spriteByFileName("newRes/ui/common/ui_common_BG12.png");
    m_backGround->setContentSize(engine::Size(byContentScale(500), byContentScale(300)));
    m_backGround->setPosition(pointByScale(0, 0));
    addChild(m_backGround, 1);
    // The origin is the panel's centre, so 500 by 300 spans -250 to 250 and -150 to 150, and (215,
    // 115) falls in the upper right corner.
    m_btnClose = alertButton(this, "newRes/ui/common/ui_common_X01.png", "newRes/ui/common/ui_common_X01.png", 215,
                             115, 4, 88, 80);
    m_btnSure = alertButton(this, kButtonNormal, kButtonPressed, 145, -55, 3, 97, 56);
    m_btnCancle = alertButton(this, "newRes/ui/common/ui_common_BTN01.png", "newRes/ui/common/ui_common_BTN02.png",
                              -135, -55, 4, 97, 56);
    // The captions have a higher z than their buttons, 5 over 3 here, or the button would cover
    // the text.
    m_labSure = addLabel(this, localised("购买"), font, kGreen, engine::Point(0.5f, 0.5f), pointByScale(140, -55), 5);
    m_labTitle = addLabel(this, localised("dfasdfasdfasd"), font, engine::Color3B(255, 255, 255),
                          engine::Point(0.5f, 0.5f), pointByScale(0, 50), 6);
    m_labTitle->setDimensions(engine::Size(byContentScale(252), byContentScale(58.45f)));
    m_labTitle->setHorizontalAlignment(engine::TextHAlign::Center);
    m_labCancle = addLabel(this, localised("返回"), font, kYellow, engine::Point(0.5f, 0.5f), pointByScale(-140, -55), 7);
    m_btnPlay = alertButton(this, kButtonNormal, kButtonPressed, 5, -55, 8, 97, 56);
    m_labPlay = addLabel(this, localised("试玩"), font, kGreen, engine::Point(0.5f, 0.5f), pointByScale(5, -55), 9);
}

void VZBuyRoleAlertView::onEnter()
{
    m_presenter->onEnter();
    engine::Layer::onEnter();
}

void VZBuyRoleAlertView::onExit()
{
    m_presenter->onExit();
    engine::Layer::onExit();
}
