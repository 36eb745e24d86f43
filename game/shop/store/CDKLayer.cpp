/*
 * Builds a small dialog in code and passes the typed code to the host. init() lays out the panel,
 * the edit box and the two buttons, and connects the buttons to onShare() and onClose(). The layer
 * is also the edit box's delegate, but those callbacks only log; the text is read from the edit
 * box when OK is pressed.
 */
#include "game/shop/store/CDKLayer.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/ShopControls.h"
#include "game/ui/screens/UIManager.h"

namespace {

const engine::Size kPanel(517, 152);
const int kTouchPriority = 1;

engine::ControlButton* nineSliceButton(const char* normal, const char* highlighted, const engine::Size& size)
{
    engine::ControlButton* button = engine::ControlButton::create(createScale9spriteByFileName(normal));
    button->setBackgroundSpriteForState(createScale9spriteByFileName(highlighted), engine::ControlStateHighlighted);
    button->setPreferredSize(size);
    return button;
}

} // namespace

CDKLayer* CDKLayer::create()
{
    return engine::createWithInit<CDKLayer>();
}

CDKLayer::CDKLayer()
{
    VZLeakUtils::share()->addClass("CDKLayer");
}

CDKLayer::~CDKLayer()
{
    VZLeakUtils::share()->removeClass("CDKLayer");
}

bool CDKLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(kPanel);
    setAnchorPoint(engine::Point(0, 0));
    m_background = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), kPanel.width, kPanel.height);
    // The order values stack the dialog: panel at 1, close button at 5, title at 10, and the edit
    // box and OK button on top at 20.
    addChild(m_background, 1);
    // 513 by 148 placed at (2, 2) in the 517 by 152 panel leaves a white border 2 wide on all four
    // sides.
    engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 513, 148);
    black->setPosition(engine::Point(2, 2));
    m_background->addChild(black, 1);
    engine::LayerColor* grey = engine::LayerColor::create(engine::Color4B(217, 217, 217, 255), 497, 92);
    // Centres the field's strip: (517 - 497) / 2 leaves 10 at each side. Its top is at 15 + 92 =
    // 107, which keeps the upper 45 for the title.
    grey->setPosition(engine::Point((kPanel.width - 497) / 2, 15));
    m_background->addChild(grey, 1);

    m_close = nineSliceButton("button_close.png", "button_close.png", engine::Size(68, 68));
    m_close->setPosition(engine::Point(kPanel.width - 25, kPanel.height - 25));
    m_close->setClickSound("close.mp3");
    m_close->addTargetWithActionForControlEvents(this, cccontrol_selector(CDKLayer::onClose),
                                                 engine::ControlEventTouchUpInside);
    addChild(m_close, 5);

    engine::LabelTTF* title = engine::LabelTTF::create(VZLanguage::share()->getString("请输入CDK"), "Arial", 30);
    title->setPosition(engine::Point(kPanel.width / 2, kPanel.height - 24));
    addChild(title, 10);

    engine::Scale9Sprite* field = createScale9spriteByFileName("cdk_input.png");
    // The background picture decides the size of the edit box, so another picture changes the
    // input area too.
    m_editBox = engine::EditBox::create(field->getContentSize(), field);
    m_editBox->setFont("Arial", 25);
    m_editBox->setMaxLength(kMaxCodeLength);
    m_editBox->setReturnType(engine::kKeyboardReturnTypeDone);
    m_editBox->setDelegate(this);
    m_editBox->setPosition(engine::Point(kPanel.width / 2 - 50, 60));
    addChild(m_editBox, 20);

    m_ok = nineSliceButton("cdk_ok0.png", "cdk_ok1.png", pictureSize("cdk_ok0.png"));
    m_ok->setPosition(engine::Point(kPanel.width - 65, 60));
    m_ok->addTargetWithActionForControlEvents(this, cccontrol_selector(CDKLayer::onShare),
                                              engine::ControlEventTouchUpInside);
    addChild(m_ok, 20);

    // Priority and swallowing are set before touches are enabled, so both already hold when the
    // layer starts to receive them.
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void CDKLayer::onShare(engine::Ref*, engine::ControlEvent)
{
    // An empty field is ignored without a message. Other text goes to the host as typed, and the
    // dialog stays open afterwards.
    if (!m_editBox->getText().empty()) {
        InterfaceManager::useCdkey(m_editBox->getText());
    }
}

void CDKLayer::onClose(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(kUiId);
}

void CDKLayer::editBoxEditingDidBegin(engine::EditBox* editBox)
{
    Log::sharedLog()->logInfo(3, "editBox %p DidBegin !", static_cast<void*>(editBox));
}

void CDKLayer::editBoxEditingDidEnd(engine::EditBox* editBox)
{
    Log::sharedLog()->logInfo(3, "editBox %p DidEnd !", static_cast<void*>(editBox));
}

void CDKLayer::editBoxTextChanged(engine::EditBox* editBox, const std::string& text)
{
    Log::sharedLog()->logInfo(3, "editBox %p TextChanged, text: %s ", static_cast<void*>(editBox), text.c_str());
}

void CDKLayer::editBoxReturn(engine::EditBox* editBox)
{
    Log::sharedLog()->logInfo(3, "editBox %p was returned !", static_cast<void*>(editBox));
}

bool CDKLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}
