#pragma once

#include "engine/widgets/ImeDispatcher.h"
#include "engine/widgets/Widget.h"

namespace engine {

class LabelTTF;

namespace ui {

enum TextFiledEventType {
    TEXTFIELD_EVENT_ATTACH_WITH_IME = 0,
    TEXTFIELD_EVENT_DETACH_WITH_IME = 1,
    TEXTFIELD_EVENT_INSERT_TEXT = 2,
    TEXTFIELD_EVENT_DELETE_BACKWARD = 3
};

using SEL_TextFieldEvent = void (Ref::*)(Ref* sender, TextFiledEventType type);

// A one-line text input: a tap takes the keyboard, typed text is appended (cut at the maximum
// length when one is set), the return key gives the keyboard back. The placeholder shows while
// the text is empty.
class TextField : public Widget, public ImeDelegate {
public:
    static TextField* create();

    ~TextField() override;
    bool init() override;

    void setText(const std::string& text);
    const std::string& getStringValue() const { return m_text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    void setMaxLengthEnabled(bool enabled) { m_maxLengthEnabled = enabled; }
    bool isMaxLengthEnabled() const { return m_maxLengthEnabled; }
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return m_password; }
    void setFontSize(int size);
    int getFontSize() const { return m_fontSize; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return m_fontName; }
    // What is drawn: the text (as stars with a password), or the placeholder.
    std::string getDisplayedText() const;

    void addEventListenerTextField(Ref* target, SEL_TextFieldEvent selector);
    void attachWithIME();
    void detachWithIME();
    bool isAttachedWithIME() const;

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void finishInput() override;
    void didDetachFromIme() override;

    std::string getDescription() const override { return "TextField"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void releaseUpEvent() override;
    void onSizeChanged() override;

private:
    void refresh();
    void sendEvent(TextFiledEventType type);
    std::string limited(const std::string& text) const;

    std::string m_text;
    std::string m_placeHolder;
    bool m_maxLengthEnabled = false;
    int m_maxLength = 0;
    bool m_password = false;
    int m_fontSize = 20;
    std::string m_fontName = "Arial";
    Ref* m_target = nullptr;
    SEL_TextFieldEvent m_selector = nullptr;
    LabelTTF* m_renderer = nullptr;
};

} // namespace ui
} // namespace engine

#define textfieldeventselector(method) static_cast<engine::ui::SEL_TextFieldEvent>(&method)
