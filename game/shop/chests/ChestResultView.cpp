/*
 * Lays out the shared parts of a chest result screen and ties them to a presenter. A subclass
 * calls initWithLook once, before the screen enters the stage, since onEnter and onExit use the
 * presenter without a null test. The badge, price and icon start with provisional looks that the
 * presenter replaces when it knows the chest.
 */
#include "game/shop/chests/ChestResultView.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/shop/chests/ChestBadge.h"
#include "game/shop/chests/ChestResultPresenter.h"

namespace {

const float kCaptionSize = 24;
const float kPriceSize = 20;
const float kPriceIconScale = 0.4f;

} // namespace

ChestResultView::~ChestResultView()
{
    if (m_resultPresenter) {
        m_resultPresenter->release();
    }
}

// Takes over the caller's reference to the presenter without retaining it; the destructor gives
// that reference back, so the caller must not release it as well.
bool ChestResultView::initWithLook(const ChestResultLook& look, ChestResultPresenter* presenter)
{
    // Stored ahead of Layer::init, so that the destructor releases the presenter even when the
    // init fails.
    m_resultPresenter = presenter;
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(look.content);
    // Without its image the screen is still built, just with no background.
    if (engine::Scale9Sprite* background = createScale9spriteByFileName(look.background)) {
        background->setPreferredSize(look.backgroundSize);
        addChild(background);
    }
    addBadge(look.badge);
    m_buyAgain = addButton("common/ui_common_BTN07.png", "common/ui_common_BTN08.png", look.buttonSize, look.buyAgain,
                           "继续抽", engine::Color3B(191, 255, 107));
    // The event target is the presenter, not this view, so a tap goes straight to onBuyAgain.
    m_buyAgain->addTargetWithActionForControlEvents(presenter, cccontrol_selector(ChestResultPresenter::onBuyAgain),
                                                    engine::ControlEventTouchUpInside);
    m_close = addButton("common/ui_common_BTN01.png", "common/ui_common_BTN02.png", look.buttonSize, look.close, "确定",
                        engine::Color3B(255, 215, 107));
    m_close->setClickSound("close.mp3");
    m_close->addTargetWithActionForControlEvents(presenter, cccontrol_selector(ChestResultPresenter::onClose),
                                                 engine::ControlEventTouchUpInside);
    // The "50" and the icon below are placeholders until ChestResultPresenter::showPrice sets the
    // chest's own price and currency.
    m_price = engine::LabelTTF::create(VZLanguage::share()->getString("50"), "Arial", byContentScale(kPriceSize));
    // Anchored at the left middle, the price grows to the right and keeps its distance from the
    // icon whatever its number of digits.
    m_price->setAnchorPoint(engine::Point(0, 0.5f));
    m_price->setColor(look.priceColor);
    m_price->setPosition(look.price);
    addChild(m_price);
    m_priceIcon = createSpriteByFileName("common/ui_common_PIC02.png");
    m_priceIcon->setScale(kPriceIconScale);
    m_priceIcon->setPosition(look.priceIcon);
    addChild(m_priceIcon);
    return true;
}

// The caption is a sibling of the button at the same position, not its child, so moving or hiding
// the returned button later leaves the caption where it is.
engine::ControlButton* ChestResultView::addButton(const char* normal, const char* pressed, const engine::Size& size,
                                                  const engine::Point& position, const char* caption,
                                                  const engine::Color3B& captionColor)
{
    engine::ControlButton* button = engine::ControlButton::create();
    button->setBackgroundImageForState(normal, engine::ControlStateNormal);
    button->setBackgroundImageForState(pressed, engine::ControlStateHighlighted);
    button->setPreferredSize(size);
    button->setPosition(position);
    addChild(button);
    engine::LabelTTF* label = engine::LabelTTF::create(VZLanguage::share()->getString(caption), "Arial",
                                                       byContentScale(kCaptionSize));
    label->setColor(captionColor);
    label->setPosition(position);
    addChild(label);
    return button;
}

void ChestResultView::addBadge(const engine::Point& position)
{
    m_badge = ChestBadge::create();
    m_badge->setPosition(position);
    // Hidden at first; showPrice turns it on for a chest priced in diamonds.
    m_badge->setVisible(false);
    addChild(m_badge);
}

void ChestResultView::setPriceIcon(engine::Sprite* icon)
{
    // The returned sprite is stored, so that the next replacement and getPriceIcon work with the
    // icon now on screen and not with the one it displaced.
    m_priceIcon = replaceSprite(m_priceIcon, icon);
}

void ChestResultView::onEnter()
{
    // The layer enters first and the presenter then claims the touches; onExit goes the other way
    // round, so the presenter lets go of touches and scroll views before the layer leaves.
    engine::Layer::onEnter();
    m_resultPresenter->onEnter();
}

void ChestResultView::onExit()
{
    m_resultPresenter->onExit();
    engine::Layer::onExit();
}
