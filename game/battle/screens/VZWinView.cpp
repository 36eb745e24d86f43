/*
 * Builds the win panel from its layout and leaves the rewards and button actions to a presenter it
 * owns. The layout has to load first, since widgets are looked up by name under its root; the
 * buttons and the drop window follow, and the presenter is attached last because it hooks its
 * handlers to those buttons. Entering and leaving the stage are passed on to the presenter.
 * setBossLevel then either counts an ordinary win or makes room for a share panel, whose button
 * leads to onShare.
 */
#include "game/battle/screens/VZWinView.h"

#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchGroup.h"
#include "game/battle/screens/ResultLayout.h"
#include "game/battle/screens/VZWinPresenter.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/ShopHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/widgets/CodeViewNodes.h"

namespace {

const char* const kLayout = "newRes/ui/UI_jiesuan_shengli.json";
const char* const kWinCountKey = "battle_count_asdfasdf";
const char* const kShareTitle = "恭喜通关第%d个世界Boss";
const char* const kShareMessage = "BOSS已经被我击败，2015年度第一动作手游《Cindervale》，值得去玩！";
const char* const kLineBreak = "↓";
const engine::Size kSharePanelSize(350, 530);
const engine::Size kShareLineSize(330, 4);
const float kShareLineY = 161.4f;
// Room between the result panel and the share panel.
const float kPanelGap = 10;

engine::Size sizeByScale(const engine::Size& size)
{
    return engine::Size(byContentScale(size.width), byContentScale(size.height));
}

// The localised share title of a world boss, its line-break marker turned into "breakWith".
std::string shareTitle(int level, const std::string& breakWith)
{
    // The Chinese text is itself the lookup key. Untranslated, level 3 gives "恭喜通关第3个世界Boss".
    std::string title = VZLanguage::share()->getString(kShareTitle);
    replace_all_distinct(title, kLineBreak, breakWith);
    return replaceString(title, "%d", std::to_string(level), 1);
}

engine::Scale9Sprite* addScale9(engine::Node* parent, const char* file, const engine::Size& size,
    const engine::Point& at, int z)
{
    engine::Scale9Sprite* sprite = pictureScale9(file);
    // A preferred size stretches the middle of the picture and keeps its corners in shape, which
    // scaling the node would distort.
    sprite->setPreferredSize(size);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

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
    // Balances the retain in init; the pointer is still null when init stopped before making the
    // presenter.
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
    // Without a layout init fails here, before any presenter or button exists.
    if (!m_root) {
        return false;
    }
    m_uiLayer->setTouchPriority(100);
    m_presenter = VZWinPresenter::create(this);
    // create returns an autoreleased object, so the view needs its own hold for as long as it
    // lives.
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
    // addSharePanel later works out its offset from this width, so it has to be the panel's size.
    setContentSize(panel);
    // Comes after the three buttons, because initWithView attaches its handlers to them right
    // away.
    m_presenter->initWithView(this);
    ShopHooks::shared().createVideoControlButton("You_win", m_uiLayer, engine::Point(285, 115), 100);
    return true;
}

// An engine button in the layout button's place, which is hidden.
engine::ControlButton* VZWinView::replaceButton(const char* name, const char* normal, const char* pressed, int z,
    const char* caption)
{
    engine::ui::Widget* placeholder = widget(name);
    // If the layout lacks the named button, the new one lands at (0, 0) with its own picture size
    // and scale.
    const engine::Point at = placeholder ? placeholder->getPosition() : engine::Point();
    engine::ControlButton* button = addButton(m_uiLayer, normal, pressed, at, z);
    if (placeholder) {
        button->setPreferredSize(placeholder->getContentSize());
        button->setScaleX(placeholder->getScaleX());
        button->setScaleY(placeholder->getScaleY());
        // The old button is hidden and also made deaf to touches, so it cannot answer in place of
        // the new one.
        placeholder->setVisible(false);
        placeholder->setTouchEnabled(false);
    }
    // The caption is a sibling at depth 7, above the buttons at 5 and 6, so it does not take on
    // the scale copied from the placeholder.
    addLabel(m_uiLayer, VZLanguage::share()->getString(caption), byContentScale(22), engine::Color3B(255, 215, 107),
        engine::Point(0.5f, 0.5f), at, 7);
    return button;
}

void VZWinView::onEnter()
{
    // The presenter is not a node and gets no stage calls of its own, so the view forwards them;
    // this is where it starts taking touches.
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
        // Kept as a member because the presenter centres the drop row against it. Without the
        // frame it stays at its default.
        m_sclSize = sizeByScale(frame->getContentSize());
    }
    m_scrollviewItems = engine::ScrollView::create(m_sclSize);
    // Lets the anchor count, so that the position set below is that of the window's lower left
    // corner.
    m_scrollviewItems->ignoreAnchorPointForPosition(false);
    m_scrollviewItems->setAnchorPoint(engine::Point(0, 0));
    if (frame) {
        m_scrollviewItems->setPosition(frame->getPosition());
    }
    m_scrollviewItems->setContentOffset(engine::Point(0, 0));
    m_scrollviewItems->setDirection(engine::kScrollViewDirectionHorizontal);
    m_uiLayer->addChild(m_scrollviewItems, 12);
}

// Gives null before the layout is loaded or when it has no such name, so callers need to check the
// result.
engine::ui::Widget* VZWinView::widget(const char* name) const
{
    return m_root ? m_root->seekWidgetByName(name) : nullptr;
}

// Null if the widget is missing or is not a label; the presenter's setLabel passes over a null.
// The other label getters work the same way.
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

void VZWinView::setBossLevel(int level)
{
    if (level > 0) {
        addSharePanel(level);
        return;
    }
    if (BattleHooks::shared().isBlueFight()) {
        return;
    }
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // A key not yet stored reads as 0, so the first counted win stores 1.
    settings->setIntegerForKey(kWinCountKey, settings->getIntegerForKey(kWinCountKey, 0) + 1);
    settings->flush();
}

// The result panel and the share panel side by side, each moved off the centre by the same
// offset; the dimming layer stays over the whole window.
void VZWinView::addSharePanel(int level)
{
    const engine::Size panelSize = sizeByScale(kSharePanelSize);
    // With a result panel 560 wide, a share panel of 350 and a gap of 10, the offset is 920 / 4 =
    // 230. The centres then lie 460 apart, 5 more than the two half widths, 280 and 175.
    const float offset = (getContentSize().width + panelSize.width + kPanelGap) / 4;
    // Runs before the share panel is added, so that only what is already there moves left.
    for (engine::Node* child : getChildren()) {
        if (!dynamic_cast<engine::LayerColor*>(child)) {
            child->setPositionX(child->getPositionX() - offset);
        }
    }
    m_sharePanel = addScale9(this, "panle_white.png", panelSize, engine::Point(offset, 0), 1);
    const engine::Size lineSize = sizeByScale(kShareLineSize);
    // The two lines are children of this layer, placed about the share panel's centre at y 0. At
    // scale 1 they lie 161.4 above and below it, 103.6 in from the panel's edges.
    addScale9(this, "line.png", lineSize, engine::Point(offset, byContentScale(kShareLineY)), 17);
    addScale9(this, "line.png", lineSize, engine::Point(offset, -byContentScale(kShareLineY)), 18);
    // Children of the share panel count from its lower left corner, so half its width is the
    // middle: 175 for a panel 350 wide, with the title at y 530 - 55 = 475.
    m_shareTitle = addLabel(m_sharePanel, shareTitle(level, "\n"), 20, engine::Color3B(44, 2, 0),
        engine::Point(0.5f, 0.5f), engine::Point(panelSize.width / 2, panelSize.height - 55), 100);
    engine::Sprite* picture = addSprite(m_sharePanel, "share_pic_boss.png",
        engine::Point(panelSize.width / 2, panelSize.height / 2), 10);
    picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_shareButton = addButton(m_sharePanel, "share_btn.png", "share_btn.png", engine::Point(panelSize.width / 2, 60), 10);
    // Carries the level to onShare, which is handed the sender and no other data.
    m_shareButton->setTag(level);
    m_shareButton->setPreferredSize(engine::Size(185, 55));
    m_shareButton->setClickSound("click.mp3");
    onRelease(m_shareButton, this, cccontrol_selector(VZWinView::onShare));
}

void VZWinView::onShare(engine::Ref* sender, engine::ControlEvent)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // A sender that is not a control button gives level 0.
    const int level = button ? button->getTag() : 0;
    Log::sharedLog()->logInfo(3, "VZWinView::onShare(%d)", level);
    InterfaceManager::gotoShare(engine::String::create(shareTitle(level, "")),
        engine::String::create(VZLanguage::share()->getString(kShareMessage)),
        engine::String::create(InterfaceManager::kShareLink), engine::String::create(InterfaceManager::kSharePicture));
}
