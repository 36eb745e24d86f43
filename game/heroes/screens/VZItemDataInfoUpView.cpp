/*
 * Builds the fixed nodes of the preview's upper panel and positions the values that follow their
 * titles. init() creates the labels, icon and close button, then the presenter that will fill them
 * through the getters. Coordinates are design points passed through byContentScale(), centred on
 * the layer's origin. placeValues() runs once here and again after each fill, since title widths
 * can change with the text. Entering and leaving the scene is passed on to the presenter.
 */
#include "game/heroes/screens/VZItemDataInfoUpView.h"

#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/screens/VZItemDataInfoUpPresenter.h"
#include "game/heroes/screens/VZItemDataInfoView.h"
#include "game/ui/widgets/WidgetCreate.h"

namespace {

// The anchor is at the left middle, so x is where the text begins and longer text grows to the
// right.
engine::LabelTTF* leftLabel(const std::string& text, float size, const engine::Color3B& colour)
{
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", byContentScale(size));
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setColor(colour);
    return label;
}

// Holds for labels anchored at the left and unscaled: at x = -47 and width 50 the end is 3.
float rightEnd(engine::Node* label)
{
    return label->getPositionX() + label->getContentSize().width;
}

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGreen(125, 247, 77);
const engine::Color3B kBlack(0, 0, 0);

} // namespace

VZItemDataInfoUpView* VZItemDataInfoUpView::create()
{
    return engine::createWithInit<VZItemDataInfoUpView>();
}

VZItemDataInfoUpView::VZItemDataInfoUpView()
{
    VZLeakUtils::share()->addClass("VZItemDataInfoUpView");
}

VZItemDataInfoUpView::~VZItemDataInfoUpView()
{
    // Null when init() stopped before creating the presenter.
    if (m_presenter) {
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZItemDataInfoUpView");
}

bool VZItemDataInfoUpView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(engine::Size(byContentScale(306), byContentScale(160)));
    engine::Sprite* cell = createSpriteByFileName("item_black_cell.png");
    cell->setPosition(byContentScale(-98), byContentScale(-6));
    addChild(cell, 2);
    // A starting picture only; the presenter swaps its frame for the item's icon.
    m_sprItem = createSpriteByFileName("item_weapon.png");
    m_sprItem->setPosition(byContentScale(-98), byContentScale(-6));
    addChild(m_sprItem, 3);
    // Name, quantity and price start empty and receive their text from the presenter.
    m_labItemName = leftLabel("", 22, kWhite);
    m_labItemName->enableStroke(kBlack, 1);
    m_labItemName->setPosition(byContentScale(-48), byContentScale(16));
    addChild(m_labItemName, 4);
    m_labNumTitle = leftLabel(localised("数量:"), 18, kWhite);
    m_labNumTitle->setPosition(byContentScale(-47), byContentScale(-10));
    addChild(m_labNumTitle, 5);
    m_labPriceTitle = leftLabel(localised("单价 :"), 18, kWhite);
    m_labPriceTitle->setPosition(byContentScale(-47), byContentScale(-30));
    addChild(m_labPriceTitle, 6);
    m_labNum = leftLabel("", 18, kGreen);
    addChild(m_labNum, 7);
    m_sprCoin = createSpriteByFileName("common/ui_common_PIC02.png");
    m_sprCoin->setScale(0.3f);
    addChild(m_sprCoin, 11);
    m_labPrice = leftLabel("", 18, kGreen);
    m_labPrice->enableStroke(kBlack, 1);
    addChild(m_labPrice, 8);
    // Needs both titles, both values and the coin, so it follows their creation.
    placeValues();
    m_labTitle = leftLabel(localised("物品详情"), 20, kGreen);
    m_labTitle->setPosition(byContentScale(-137), byContentScale(50));
    addChild(m_labTitle, 9);
    m_btnClose = WidgetCreate::createButtonCC(true, "btn_close", 12, engine::Point(byContentScale(148), byContentScale(63)),
                                              "common/ui_common_X01.png", "common/ui_common_X02.png", nullptr);
    // Below both priorities the preview layer can take (-1 or 2); with lower numbers served first,
    // the button is asked before that layer swallows the touch.
    m_btnClose->setTouchPriority(-2);
    m_btnClose->setClickSound("close.mp3");
    addChild(m_btnClose);
    // Created after the button because its initWithView() binds the close action at once.
    m_presenter = VZItemDataInfoUpPresenter::create(this);
    // create() returns an autoreleased object; this reference keeps it for the panel's life and is
    // dropped in the destructor.
    m_presenter->retain();
    return true;
}

void VZItemDataInfoUpView::placeValues()
{
    // At scale 1, with both titles at x = -47 and 50 wide, the quantity starts at -47 + 50 + 5 =
    // 8, the coin sits at 8 and the price starts at 18.
    m_labNum->setPosition(rightEnd(m_labNumTitle) + byContentScale(5), m_labNumTitle->getPositionY());
    m_sprCoin->setPosition(rightEnd(m_labPriceTitle) + byContentScale(5), m_labPriceTitle->getPositionY());
    m_labPrice->setPosition(m_sprCoin->getPositionX() + byContentScale(10), m_labPriceTitle->getPositionY());
}

void VZItemDataInfoUpView::onEnter()
{
    engine::Layer::onEnter();
    m_presenter->onEnter();
}

void VZItemDataInfoUpView::onExit()
{
    // The presenter stops listening before the layer itself leaves, so no refill reaches a panel
    // on its way out.
    m_presenter->onExit();
    engine::Layer::onExit();
}
