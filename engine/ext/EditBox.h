#pragma once

#include "engine/ext/ControlButton.h"
#include "engine/widgets/ImeDispatcher.h"

namespace engine {

class EditBox;

enum KeyboardReturnType {
    kKeyboardReturnTypeDefault = 0,
    kKeyboardReturnTypeDone = 1,
    kKeyboardReturnTypeSend = 2,
    kKeyboardReturnTypeSearch = 3,
    kKeyboardReturnTypeGo = 4
};

enum EditBoxInputFlag { kEditBoxInputFlagPassword = 0, kEditBoxInputFlagSensitive = 1, kEditBoxInputFlagInitialCapsAllCharacters = 4 };

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

// A text input on a 9-slice background. A tap takes the keyboard (begin); typed text goes
// through the keyboard dispatcher (changed, cut at the maximum length); the return key ends the
// input (end, then return). The text, or the placeholder while it is empty, shows on the box.
class EditBox : public ControlButton, public ImeDelegate {
public:
    static EditBox* create(const Size& size, Scale9Sprite* normal, Scale9Sprite* pressed = nullptr,
        Scale9Sprite* disabled = nullptr);

    ~EditBox() override;
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normal);

    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    void setFont(const std::string& fontName, float fontSize);
    void setFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color3B& color);
    // 0 for no limit; in characters.
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    void setInputFlag(EditBoxInputFlag flag);
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }
    // The text drawn on the box.
    const std::string& getDisplayedText() const;

    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void finishInput() override;
    void didDetachFromIme() override;

private:
    void onTapped(Ref* sender, ControlEvent event);
    void refreshLabel();
    std::string limited(const std::string& text) const;

    LabelTTF* m_label = nullptr;
    std::string m_text;
    std::string m_placeHolder;
    std::string m_shown;
    Color3B m_fontColor = Color3B::WHITE;
    Color3B m_placeholderColor = Color3B(128, 128, 128);
    int m_maxLength = 0;
    bool m_password = false;
    KeyboardReturnType m_returnType = kKeyboardReturnTypeDefault;
    EditBoxDelegate* m_delegate = nullptr;
};

} // namespace engine
