/*
 * Edits one line of text held in m_text and mirrors it in a label. Letting go of a touch attaches
 * the field to the input dispatcher, typed text and deletions then arrive through insertText and
 * deleteBackward, and a detach is reported from didDetachFromIme. Setters and edits end in
 * refresh, which rebuilds the label from the stored state, so the label is never the source of the
 * text.
 */
#include "engine/widgets/TextField.h"

#include "engine/scene/LabelTTF.h"

namespace engine {
namespace ui {

TextField* TextField::create()
{
    return createWithInit<TextField>();
}

TextField::~TextField()
{
    // The dispatcher refers to its receiver by pointer, so a field being destroyed has to be
    // withdrawn from it.
    ImeDispatcher::getInstance()->forget(this);
}

bool TextField::init()
{
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    m_renderer = LabelTTF::create("", m_fontName, static_cast<float>(m_fontSize));
    addRenderer(m_renderer, false);
    return true;
}

void TextField::setPlaceHolder(const std::string& text)
{
    m_placeHolder = text;
    refresh();
}

void TextField::setPasswordEnabled(bool enabled)
{
    m_password = enabled;
    refresh();
}

void TextField::setFontSize(int size)
{
    m_fontSize = size;
    refresh();
}

void TextField::setFontName(const std::string& name)
{
    m_fontName = name;
    refresh();
}

void TextField::onSizeChanged()
{
    refresh();
}

// The text in the widget's colour, or the placeholder in grey.
void TextField::refresh()
{
    // Setters and size changes may come before init has made the label; their values are stored
    // and only the drawing is skipped.
    if (!m_renderer) {
        return;
    }
    m_renderer->setFontName(m_fontName);
    m_renderer->setFontSize(static_cast<float>(m_fontSize));
    m_renderer->setString(getDisplayedText());
    m_renderer->setColor(m_text.empty() ? Color3B(160, 160, 160) : getColor());
    m_renderer->setAnchorPoint(Point(0.5f, 0.5f));
    m_renderer->setPosition(Point(getContentSize().width / 2, getContentSize().height / 2));
}

std::string TextField::limited(const std::string& text) const
{
    // A maximum of zero or less means no limit, even when the limit is switched on.
    if (!m_maxLengthEnabled || m_maxLength <= 0) {
        return text;
    }
    return utf8Prefix(text, static_cast<size_t>(m_maxLength));
}

void TextField::setText(const std::string& text)
{
    // Text set from code is cut to the limit as typed text is, but sends no event.
    m_text = limited(text);
    refresh();
}

std::string TextField::getDisplayedText() const
{
    // Tested before the password mode, so the placeholder stays readable and is never masked.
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
    // A repeated call while already attached does nothing, so the attach event isn't sent twice.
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
    // The limit applies to the joined text: with a maximum of 5, "abcd" plus "ef" gives "abcde". A
    // full field stays unchanged and sends no event.
    std::string next = limited(m_text + text);
    if (next != m_text) {
        m_text = next;
        refresh();
        sendEvent(TEXTFIELD_EVENT_INSERT_TEXT);
    }
}

void TextField::deleteBackward()
{
    if (!m_text.empty()) {
        m_text = utf8DropLast(m_text);
        refresh();
        sendEvent(TEXTFIELD_EVENT_DELETE_BACKWARD);
    }
}

void TextField::finishInput()
{
    // Sends no event itself; the detach event comes from didDetachFromIme.
    detachWithIME();
}

void TextField::didDetachFromIme()
{
    sendEvent(TEXTFIELD_EVENT_DETACH_WITH_IME);
}

void TextField::releaseUpEvent()
{
    // The base handling runs first, so its work on the release is done before the attach event
    // goes out.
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
        // The limit, password mode and font are copied before setText, which cuts the text by that
        // limit and redraws the label with them.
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
