/*
 * Adds a second, left-aligned label to a button and feeds it from the keyboard dispatcher. A touch
 * up inside runs onTapped, which attaches the box as the dispatcher's receiver; insertText,
 * deleteBackward and finishInput are its side of that link. The real text stays in m_text, while
 * refreshLabel derives m_shown, the text drawn, from it. Changes to text, placeholder, colour or
 * input flag therefore have to end in refreshLabel.
 */
#include "engine/ext/EditBox.h"

#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"

namespace engine {

EditBox* EditBox::create(const Size& size, Scale9Sprite* normal, Scale9Sprite* pressed, Scale9Sprite* disabled)
{
    auto* box = new EditBox();
    // A null normal background fails here; the pressed and disabled ones are optional and fall
    // back to normal.
    if (!box->initWithSizeAndBackgroundSprite(size, normal)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    if (pressed) {
        box->setBackgroundSpriteForState(pressed, ControlStateHighlighted);
    }
    if (disabled) {
        box->setBackgroundSpriteForState(disabled, ControlStateDisabled);
    }
    return box;
}

EditBox::~EditBox()
{
    // The dispatcher may hold this box as its receiver, so it is told before the box goes away.
    ImeDispatcher::getInstance()->forget(this);
    if (m_label) {
        m_label->release();
    }
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normal)
{
    if (!initWithLabelAndBackgroundSprite(LabelTTF::create("", "Arial", 20), normal)) {
        return false;
    }
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    // The font takes two thirds of the box height: a box 60 high gets size 40. The button's own
    // title label stays empty.
    m_label = LabelTTF::create("", "Arial", size.height * 2 / 3);
    m_label->retain();
    m_label->setAnchorPoint(Point(0, 0.5f));
    m_label->setPosition(Point(5, size.height / 2));
    addChild(m_label, 2);
    addTargetWithActionForControlEvents(this, cccontrol_selector(EditBox::onTapped), ControlEventTouchUpInside);
    return true;
}

std::string EditBox::limited(const std::string& text) const
{
    return m_maxLength > 0 ? utf8Prefix(text, static_cast<size_t>(m_maxLength)) : text;
}

// Cuts to the maximum length like typed text, but does not tell the delegate.
void EditBox::setText(const std::string& text)
{
    m_text = limited(text);
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text)
{
    m_placeHolder = text;
    refreshLabel();
}

void EditBox::setFont(const std::string& fontName, float fontSize)
{
    m_label->setFontName(fontName);
    m_label->setFontSize(fontSize);
}

void EditBox::setFontColor(const Color3B& color)
{
    m_fontColor = color;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(const Color3B& color)
{
    m_placeholderColor = color;
    refreshLabel();
}

void EditBox::setInputFlag(EditBoxInputFlag flag)
{
    // Only the password flag masks. Its value is 0, yet a new box starts unmasked until this is
    // called.
    m_password = flag == kEditBoxInputFlagPassword;
    refreshLabel();
}

const std::string& EditBox::getDisplayedText() const
{
    return m_shown;
}

void EditBox::refreshLabel()
{
    if (m_text.empty()) {
        m_shown = m_placeHolder;
    } else {
        // One star per character, not per byte; the placeholder is never masked.
        m_shown = m_password ? std::string(utf8Length(m_text), '*') : m_text;
    }
    if (m_label) {
        m_label->setString(m_shown);
        m_label->setColor(m_text.empty() ? m_placeholderColor : m_fontColor);
    }
}

void EditBox::onTapped(Ref*, ControlEvent)
{
    openKeyboard();
}

void EditBox::openKeyboard()
{
    // Keeps a second tap from reporting another begin while the box already has the keyboard.
    if (isEditing()) {
        return;
    }
    ImeDispatcher::getInstance()->attach(this);
    if (m_delegate) {
        m_delegate->editBoxEditingDidBegin(this);
    }
}

void EditBox::closeKeyboard()
{
    ImeDispatcher::getInstance()->detach(this);
}

bool EditBox::isEditing() const
{
    // The dispatcher is the only record of who is editing; the box keeps no flag that could
    // disagree with it.
    return ImeDispatcher::getInstance()->getReceiver() == this;
}

void EditBox::insertText(const std::string& text)
{
    std::string next = limited(m_text + text);
    // At the maximum length the cut gives back the same text, so the delegate hears nothing.
    if (next == m_text) {
        return;
    }
    m_text = next;
    refreshLabel();
    if (m_delegate) {
        m_delegate->editBoxTextChanged(this, m_text);
    }
}

void EditBox::deleteBackward()
{
    if (m_text.empty()) {
        return;
    }
    m_text = utf8DropLast(m_text);
    refreshLabel();
    if (m_delegate) {
        m_delegate->editBoxTextChanged(this, m_text);
    }
}

void EditBox::finishInput()
{
    // Delegate callbacks may release the box, so it holds itself until editBoxReturn has come
    // back.
    retain();
    closeKeyboard();
    if (m_delegate) {
        m_delegate->editBoxReturn(this);
    }
    release();
}

void EditBox::didDetachFromIme()
{
    if (m_delegate) {
        m_delegate->editBoxEditingDidEnd(this);
    }
}

} // namespace engine
