/*
 * Builds a dialog with two buttons side by side, then lets setType turn it into a one-button
 * notice. create() runs init(), which makes both buttons through addButton; setType comes after
 * that because it moves and hides them. Both handlers take the dialog off the screen by its UI id,
 * and m_type decides whether confirming also ends the application.
 */
#include "game/city/YunComLayer.h"

#include "engine/core/Director.h"
#include "engine/platform/GLView.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/ui/widgets/PictureButtons.h"
#include "game/ui/screens/UIManager.h"

namespace {

const engine::Size kSize(483, 294);

std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// Divides by the view's content scale factor: at a factor of 2 the caption font size is 12.
float captionSize()
{
    return 24 / engine::GLView::getInstance()->getContentScaleFactor();
}

} // namespace

// The result is autoreleased, so a caller that keeps it must retain it or add it to a parent.
YunComLayer* YunComLayer::create()
{
    auto* dialog = new YunComLayer();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

YunComLayer::YunComLayer()
    : CityDialog("YunComLayer")
{
}

bool YunComLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(kSize);
    setAnchorPoint(engine::Point(0, 0));
    m_background = createScale9spriteByFileName("common/ui_common_BG12.png");
    if (m_background) {
        m_background->setPreferredSize(kSize);
        m_background->setPosition(engine::Point(kSize.width / 2, kSize.height / 2));
        addChild(m_background);
    }
    m_confirm = addButton("common/ui_common_BTN01.png", "common/ui_common_BTN02.png", 1, kSize.width / 2 - 100, "是",
                          engine::Color3B(255, 215, 107), cccontrol_selector(YunComLayer::onShare), m_confirmLabel);
    m_cancel = addButton("common/ui_common_BTN07.png", "common/ui_common_BTN07.png", 2, kSize.width / 2 + 100, "否",
                         engine::Color3B(188, 255, 151), cccontrol_selector(YunComLayer::onClose), m_cancelLabel);
    return true;
}

// The caption is a sibling of the button, not its child, drawn above it at z-order 6 against 5.
// Whoever moves or hides the button must do the same to the label handed back through the last
// argument.
engine::ControlButton* YunComLayer::addButton(const char* normal, const char* pressed, int tag, float x,
                                              const char* caption, const engine::Color3B& colour,
                                              engine::SEL_CCControlHandler handler, engine::LabelTTF*& label)
{
    engine::ControlButton* button = createPictureButton(normal, pressed, "");
    button->setTag(tag);
    button->setPosition(engine::Point(x, 90));
    button->setTouchPriority(0);
    button->addTargetWithActionForControlEvents(this, handler, engine::ControlEventTouchUpInside);
    addChild(button, 5);
    label = engine::LabelTTF::create(tr(caption), "Arial", captionSize());
    label->setColor(colour);
    label->setPosition(button->getPosition());
    addChild(label, 6);
    return button;
}

// Only kRestored changes the layout, and no other type changes it back. The confirm button moves
// from x 141.5 to the centre at 241.5.
void YunComLayer::setType(int type)
{
    m_type = type;
    if (type != kRestored) {
        return;
    }
    m_confirm->setPosition(engine::Point(kSize.width / 2, 90));
    m_confirmLabel->setPosition(m_confirm->getPosition());
    m_cancel->setVisible(false);
    m_cancelLabel->setVisible(false);
    // A repeated call reuses the label instead of stacking a second one.
    if (!m_text) {
        m_text = engine::LabelTTF::create(tr("数据恢复成功，重新启动游戏后生效"), "Arial", 24, engine::Size(380, 0),
                                          engine::TextHAlign::Left, engine::TextVAlign::Center);
        m_text->setColor(engine::Color3B(202, 202, 202));
        m_text->setPosition(engine::Point(kSize.width / 2, 205));
        addChild(m_text, 10);
    }
}

void YunComLayer::onShare(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(kUiId);
    if (m_type == kRestored) {
        engine::Director::getInstance()->end();
    }
}

void YunComLayer::onClose(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(kUiId);
}
