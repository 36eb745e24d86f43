/*
 * Passes keyboard input to the one delegate that holds the keyboard, and offers helpers that cut
 * UTF-8 text at character borders. The helpers find those borders by skipping continuation bytes
 * and do not validate the text.
 */
#include "engine/widgets/ImeDispatcher.h"

namespace engine {

namespace {

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

ImeDispatcher* ImeDispatcher::getInstance()
{
    // Never deleted, so it remains usable while other objects are torn down at program exit.
    static ImeDispatcher* instance = new ImeDispatcher();
    return instance;
}

void ImeDispatcher::attach(ImeDelegate* receiver)
{
    if (m_receiver == receiver) {
        return;
    }
    ImeDelegate* previous = m_receiver;
    // The new holder is in place before the old one is told, so a detach call from its callback
    // changes nothing. Attaching null releases the keyboard and still notifies.
    m_receiver = receiver;
    if (previous) {
        previous->didDetachFromIme();
    }
}

void ImeDispatcher::detach(ImeDelegate* receiver)
{
    if (receiver && m_receiver == receiver) {
        // Cleared first, so a nested detach from the callback ends at the check above.
        m_receiver = nullptr;
        receiver->didDetachFromIme();
    }
}

void ImeDispatcher::forget(ImeDelegate* receiver)
{
    if (m_receiver == receiver) {
        m_receiver = nullptr;
    }
}

void ImeDispatcher::insertText(const std::string& text)
{
    if (m_receiver) {
        m_receiver->insertText(text);
    }
}

void ImeDispatcher::deleteBackward()
{
    if (m_receiver) {
        m_receiver->deleteBackward();
    }
}

void ImeDispatcher::finishInput()
{
    if (m_receiver) {
        m_receiver->finishInput();
    }
}

size_t utf8Length(const std::string& text)
{
    size_t count = 0;
    for (unsigned char c : text) {
        count += isContinuation(c) ? 0 : 1;
    }
    return count;
}

std::string utf8DropLast(const std::string& text)
{
    size_t end = text.size();
    // For the bytes 61 E2 82 AC, end goes from 4 to 2 and stops after the lead byte E2; cutting
    // one more leaves 61. Empty text stays empty.
    while (end > 0 && isContinuation(static_cast<unsigned char>(text[end - 1]))) {
        --end;
    }
    return text.substr(0, end > 0 ? end - 1 : 0);
}

std::string utf8Prefix(const std::string& text, size_t characters)
{
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only lead bytes advance count, so the cut falls just before the first character beyond
        // the limit. Shorter text is returned whole.
        if (!isContinuation(static_cast<unsigned char>(text[i])) && count++ == characters) {
            return text.substr(0, i);
        }
    }
    return text;
}

} // namespace engine
