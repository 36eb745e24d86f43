/*
 * Builds the win screen from its layout and hands its buttons to a presenter. init loads the
 * layout first, creates the presenter, swaps three layout buttons for engine ones, adds the
 * scrolling drop row, and calls initWithView once the buttons exist, so that handlers can attach
 * to them. The label getters look their widgets up by name on each call, and the presenter writes
 * the reward into them. onEnter and onExit pass through to the presenter, which takes touches
 * while the screen is on stage.
 */
#include "game/battle/VZWinView.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchGroup.h"
#include "game/battle/ResultLayout.h"
#include "game/battle/VZWinPresenter.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/ShopHooks.h"
#include "game/ui/CodeViewNodes.h"

namespace {

const char* const kLayout = "newRes/ui/UI_jiesuan_shengli.json";
const char* const kWinCountKey = "battle_count_asdfasdf";

} // namespace

VZWinView* VZWinView::create()
{
    return engine::createWithInit<VZWinView>();
}

VZWinView::VZWinView()
{
    VZLeakUtils::share()->addClass("VZWinView");
}

VZWinView::~VZWinView()
{
    // init can fail before a presenter exists, so the pointer is tested; the release pairs with
    // the retain in init.
    if (m_presenter) {
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZWinView");
}

bool VZWinView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_root = addResultLayout(this, kLayout, m_uiLayer);
    if (!m_root) {
        return false;
    }
    m_uiLayer->setTouchPriority(100);
    m_presenter = VZWinPresenter::create(this);
    // create returns an autoreleased presenter, which would die while the view still points at it
    // without this retain. The presenter does not retain the view, so the two do not keep each
    // other alive.
    m_presenter->retain();
    const engine::Size panel = m_root->getContentSize();
    m_contBtnQuit = replaceButton(
        "BTN_back", "newRes/ui/common/ui_common_BTN01.png", "newRes/ui/common/ui_common_BTN02.png", 6, "退出");
    m_contBtnAgain = replaceButton(
        "BTN_RE", "newRes/ui/common/ui_common_BTN01.png", "newRes/ui/common/ui_common_BTN02.png", 5, "重玩");
    m_contBtnNextMission = replaceButton(
        "BTN_goon", "newRes/ui/common/ui_common_BTN07.png", "newRes/ui/common/ui_common_BTN08.png", 6, "下一关");
    addDropWindow();
    if (engine::ui::Label* items = getLabItems()) {
        items->setText(VZLanguage::share()->getString("战利品"));
    }
    setContentSize(panel);
    m_presenter->initWithView(this);
    ShopHooks::shared().createVideoControlButton("You_win", m_uiLayer, engine::Point(285, 115), 100);
    return true;
}

// An engine button in the layout button's place, which is hidden.
engine::ControlButton* VZWinView::replaceButton(const char* name, const char* normal, const char* pressed, int z,
    const char* caption)
{
    engine::ui::Widget* placeholder = widget(name);
    // A missing placeholder does not stop the button: it is still made, at a default point and
    // without a copied size or scale.
    const engine::Point at = placeholder ? placeholder->getPosition() : engine::Point();
    engine::ControlButton* button = addButton(m_uiLayer, normal, pressed, at, z);
    if (placeholder) {
        button->setPreferredSize(placeholder->getContentSize());
        button->setScaleX(placeholder->getScaleX());
        button->setScaleY(placeholder->getScaleY());
        placeholder->setVisible(false);
        placeholder->setTouchEnabled(false);
    }
    // The caption is a separate label on the layer, not part of the button. Its order of 7 keeps
    // it above the buttons at 5 and 6, so a button given a higher order would cover its text.
    addLabel(m_uiLayer, VZLanguage::share()->getString(caption), byContentScale(22), engine::Color3B(255, 215, 107),
        engine::Point(0.5f, 0.5f), at, 7);
    return button;
}

void VZWinView::onEnter()
{
    m_presenter->onEnter();
    engine::Layer::onEnter();
}

void VZWinView::onExit()
{
    m_presenter->onExit();
    engine::Layer::onExit();
}

void VZWinView::addDropWindow()
{
    engine::ui::Widget* frame = widget("LAY_kuang");
    if (frame) {
        const engine::Size size = frame->getContentSize();
        m_sclSize = engine::Size(byContentScale(size.width), byContentScale(size.height));
    }
    m_scrollviewItems = engine::ScrollView::create(m_sclSize);
    // With its anchor at (0, 0) and not ignored, the window's lower left corner lands on the
    // frame's position.
    m_scrollviewItems->ignoreAnchorPointForPosition(false);
    m_scrollviewItems->setAnchorPoint(engine::Point(0, 0));
    if (frame) {
        m_scrollviewItems->setPosition(frame->getPosition());
    }
    m_scrollviewItems->setContentOffset(engine::Point(0, 0));
    m_scrollviewItems->setDirection(engine::kScrollViewDirectionHorizontal);
    m_uiLayer->addChild(m_scrollviewItems, 12);
}

// Gives null without a root. The typed getters cast the result dynamically, so a widget of another
// type also comes back as null.
engine::ui::Widget* VZWinView::widget(const char* name) const
{
    return m_root ? m_root->seekWidgetByName(name) : nullptr;
}

engine::ui::Label* VZWinView::getLabExp() const
{
    return dynamic_cast<engine::ui::Label*>(widget("LAB_exp"));
}

engine::ui::Label* VZWinView::getLabCopper() const
{
    return dynamic_cast<engine::ui::Label*>(widget("LAB_gold"));
}

engine::ui::Label* VZWinView::getLabDiamond() const
{
    return dynamic_cast<engine::ui::Label*>(widget("LAB_gem"));
}

engine::ui::Label* VZWinView::getLabItems() const
{
    return dynamic_cast<engine::ui::Label*>(widget("LAB_zhanlipin"));
}

engine::ui::Widget* VZWinView::getSprDiamond() const
{
    return widget("IMG_gem");
}

// A stored count of 4 becomes 5 for level 0 and is flushed at once; level 3, or a co-op battle at
// any level, leaves it at 4. A count not yet stored starts from 0.
void VZWinView::setBossLevel(int level)
{
    if (level > 0 || BattleHooks::shared().isBlueFight()) {
        return;
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(kWinCountKey, settings->getIntegerForKey(kWinCountKey, 0) + 1);
    settings->flush();
}
