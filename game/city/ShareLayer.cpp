/*
 * Builds a fixed 384 by 506 dialog in two steps: create() and init() lay out the frame, heading
 * and close button, then setData() stores the four share texts and draws the parts that depend on
 * them. onShare later reads the stored texts back for the host. Call setData once per dialog,
 * since each call adds another picture, button and message without removing the earlier ones.
 * Closing goes through UIManager under kUiId.
 */
#include "game/city/ShareLayer.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/widgets/PictureButtons.h"
#include "game/ui/screens/UIManager.h"

namespace {

const engine::Size kSize(384, 506);

// Wires a release inside the button to the target's handler. Priority 0 puts the button ahead of
// the dialog's own 1 in cocos2d's lower-first touch order, so the swallowing layer does not take
// the press before it.
engine::ControlButton* addButton(engine::Node* parent, const char* normal, const char* pressed, const engine::Size& size,
                                 const engine::Point& position, const char* sound, engine::Ref* target,
                                 engine::SEL_CCControlHandler handler)
{
    engine::ControlButton* button = createPictureButton(normal, pressed, "", size);
    button->setPosition(position);
    button->setClickSound(sound);
    button->setTouchPriority(0);
    button->addTargetWithActionForControlEvents(target, handler, engine::ControlEventTouchUpInside);
    parent->addChild(button, 3);
    return button;
}

} // namespace

const char* const ShareLayer::kTitle = "Quovarent";

// An instance whose init() fails is deleted directly, because it has not yet been handed to the
// autorelease pool. Callers must be ready for nullptr.
ShareLayer* ShareLayer::create()
{
    auto* dialog = new ShareLayer();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// Registers with the leak tracker under the name the destructor removes, so the two strings must
// stay the same.
ShareLayer::ShareLayer()
{
    VZLeakUtils::share()->addClass("ShareLayer");
    setTouchPriority(1);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

ShareLayer::~ShareLayer()
{
    VZLeakUtils::share()->removeClass("ShareLayer");
}

bool ShareLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(kSize);
    setAnchorPoint(engine::Point(0, 0));
    // The background is optional: if the picture cannot be loaded, the rest of the dialog is still
    // built.
    if (engine::Sprite* background = engine::Sprite::create("common/ui_common_BG09.png")) {
        background->setPosition(engine::Point(kSize.width / 2, kSize.height / 2));
        addChild(background, 1);
    }
    // Alpha 0 makes this layer invisible; it serves as the parent of the close button, above the
    // background.
    m_colourLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), kSize.width, kSize.height);
    addChild(m_colourLayer, 2);
    engine::LabelTTF* title = engine::LabelTTF::create(VZLanguage::share()->getString("分享"), "Arial", 25);
    title->setColor(engine::Color3B(135, 135, 135));
    title->setAnchorPoint(engine::Point(0, 0.5f));
    title->setPosition(engine::Point(50, kSize.height - 60));
    addChild(title, 3);
    m_closeButton = addButton(m_colourLayer, "common/ui_common_X01.png", "common/ui_common_X02.png", engine::Size(88, 80),
                              engine::Point(kSize.width - 35, kSize.height - 32), "close.mp3", this,
                              cccontrol_selector(ShareLayer::onClose));
    return true;
}

void ShareLayer::onExit()
{
    setTouchEnabled(false);
    engine::Layer::onExit();
}

// Claims every touch it is offered. Together with swallowing, this keeps touches from passing
// through to what lies behind the dialog.
bool ShareLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

// The fields must be filled before drawing, because drawShareView builds the label from
// m_messageText.
void ShareLayer::setData(const std::string& title, const std::string& message, const std::string& link,
                         const std::string& picture)
{
    m_title = title;
    m_messageText = message;
    m_link = link;
    m_picture = picture;
    drawShareView();
}

void ShareLayer::drawShareView()
{
    if (engine::Sprite* picture = engine::Sprite::create("share_pic.png")) {
        picture->setPosition(engine::Point(kSize.width / 2, kSize.height / 2 + 35));
        addChild(picture, 2);
    }
    addButton(this, "common/ui_common_BTN15.png", "common/ui_common_BTN16.png", engine::Size(194, 51),
              engine::Point(kSize.width / 2, 80), "click.mp3", this, cccontrol_selector(ShareLayer::onShare));
    // Clipping hides whatever part of the message lies outside the window, and with touch off only
    // the action below moves the text.
    engine::ScrollView* window = engine::ScrollView::create(engine::Size(295, 40));
    window->setClippingToBounds(true);
    window->setTouchEnabled(false);
    window->setPosition(engine::Point(kSize.width / 2 - 145, 110));
    addChild(window, 3);
    m_message = engine::LabelTTF::create(m_messageText, "Arial", 34);
    m_message->enableStroke(engine::Color3B(0, 0, 0), 1);
    window->getContainer()->addChild(m_message);
    // The label's own size decides the layout. Up to 271 wide it stands still, centred at 135.5;
    // beyond that it is anchored at its left edge and scrolls.
    const float width = m_message->getContentSize().width;
    if (width <= kMessageWidth) {
        m_message->setPosition(engine::Point(kMessageWidth / 2, 20));
        return;
    }
    m_message->setAnchorPoint(engine::Point(0, 0.5f));
    m_message->setPosition(engine::Point(0, 20));
    // A message 400 wide slides from x 0 to 271 - 400 = -129, which brings its right end to 271,
    // and then back. With the two half-second rests one round takes 7 seconds.
    m_message->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(0.5f), engine::MoveTo::create(3, engine::Point(kMessageWidth - width, 20)),
         engine::DelayTime::create(0.5f), engine::MoveTo::create(3, engine::Point(0, 20))})));
}

// Does not remove the dialog itself, so the player can still close it with the X afterwards.
void ShareLayer::onShare(engine::Ref*, engine::ControlEvent)
{
    InterfaceManager::gotoShare(engine::String::create(m_title), engine::String::create(m_messageText),
                                engine::String::create(m_link), engine::String::create(m_picture));
}

void ShareLayer::onClose(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(kUiId);
}
