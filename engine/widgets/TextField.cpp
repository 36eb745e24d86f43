#include "engine/widgets/TextField.h"

namespace engine {
namespace ui {

TextField* TextField::create()
{
    return createWithInit<TextField>();
}

TextField::~TextField()
{
    ImeDispatcher::getInstance()->forget(this);
}

bool TextField::init()
{
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

std::string TextField::limited(const std::string& text) const
{
    if (!m_maxLengthEnabled || m_maxLength <= 0) {
        return text;
    }
    return utf8Prefix(text, static_cast<size_t>(m_maxLength));
}

void TextField::setText(const std::string& text)
{
    m_text = limited(text);
}

std::string TextField::getDisplayedText() const
{
    if (m_text.empty()) {
        return m_placeHolder;
    }
    return m_password ? std::string(utf8Length(m_text), '*') : m_text;
}

void TextField::addEventListenerTextField(Ref* target, SEL_TextFieldEvent selector)
{
    m_target = target;
    m_selector = selector;
}

void TextField::attachWithIME()
{
    if (!isAttachedWithIME()) {
        ImeDispatcher::getInstance()->attach(this);
        sendEvent(TEXTFIELD_EVENT_ATTACH_WITH_IME);
    }
}

void TextField::detachWithIME()
{
    ImeDispatcher::getInstance()->detach(this);
}

bool TextField::isAttachedWithIME() const
{
    return ImeDispatcher::getInstance()->getReceiver() == this;
}

void TextField::insertText(const std::string& text)
{
    std::string next = limited(m_text + text);
    if (next != m_text) {
        m_text = next;
        sendEvent(TEXTFIELD_EVENT_INSERT_TEXT);
    }
}

void TextField::deleteBackward()
{
    if (!m_text.empty()) {
        m_text = utf8DropLast(m_text);
        sendEvent(TEXTFIELD_EVENT_DELETE_BACKWARD);
    }
}

void TextField::finishInput()
{
    detachWithIME();
}

void TextField::didDetachFromIme()
{
    sendEvent(TEXTFIELD_EVENT_DETACH_WITH_IME);
}

void TextField::releaseUpEvent()
{
    Widget::releaseUpEvent();
    attachWithIME();
}

void TextField::sendEvent(TextFiledEventType type)
{
    if (m_target && m_selector) {
        (m_target->*m_selector)(this, type);
    }
}

Widget* TextField::createCloneInstance() const
{
    return TextField::create();
}

void TextField::copySpecialProperties(const Widget* model)
{
    if (auto* field = dynamic_cast<const TextField*>(model)) {
        m_placeHolder = field->m_placeHolder;
        m_maxLengthEnabled = field->m_maxLengthEnabled;
        m_maxLength = field->m_maxLength;
        m_password = field->m_password;
        m_fontSize = field->m_fontSize;
        m_fontName = field->m_fontName;
        setText(field->m_text);
    }
}

} // namespace ui
} // namespace engine
