#pragma once

#include <string>

namespace engine {

// Receiver of typed text while it holds the keyboard.
class ImeDelegate {
public:
    virtual ~ImeDelegate() = default;

    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    // The return key: input ends.
    virtual void finishInput() = 0;
    // Another receiver took the keyboard, or input was ended from outside.
    virtual void didDetachFromIme() {}
};

// The keyboard: one receiver at a time. The host's text input (the desktop host's typed keys)
// calls insertText, deleteBackward and finishInput on the main thread.
class ImeDispatcher {
public:
    static ImeDispatcher* getInstance();

    void attach(ImeDelegate* receiver);
    // Only the receiver that holds the keyboard can let it go.
    void detach(ImeDelegate* receiver);
    ImeDelegate* getReceiver() const { return m_receiver; }
    // Drops a receiver that goes away, without telling it.
    void forget(ImeDelegate* receiver);

    // Nothing happens without a receiver.
    void insertText(const std::string& text);
    void deleteBackward();
    void finishInput();

private:
    ImeDispatcher() = default;

    ImeDelegate* m_receiver = nullptr;
};

// Character count of a UTF-8 text, and the text without its last character.
size_t utf8Length(const std::string& text);
std::string utf8DropLast(const std::string& text);
std::string utf8Prefix(const std::string& text, size_t characters);

} // namespace engine
