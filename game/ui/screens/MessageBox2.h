#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/screens/MessageBoxDeleagte.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

namespace engine {
class Dictionary;
}

// The general question box (UI 502): title, message and up to four buttons, all taken from the
// dictionary the caller fills with the setters below. The delegate object is retained while the
// box is open, so a press after its owner has gone is still safe.
class MessageBox2 : public WidgetLayer {
public:
    static const int kUiId = 502;

    // The object must be a dictionary.
    static MessageBox2* create(engine::Ref* object);

    MessageBox2();
    ~MessageBox2() override;
    bool init(engine::Dictionary* data);

    engine::Array* listScaleX() override;

    void onClickBtn(engine::Ref* sender, engine::ui::TouchEventType type);

    MessageBoxDeleagte* getDelegate() const { return m_delegate; }
    int getActionId() const { return m_actionId; }

private:
    void setupButton(engine::Dictionary* data, int number, int shown);
    void takeDelegate(engine::Dictionary* data);

    engine::Ref* m_delegateObject = nullptr;
    MessageBoxDeleagte* m_delegate = nullptr;
    int m_actionId = 0;
};

// Setters of the box's dictionary; each answers true when it stored something.
bool setMsgTitle(engine::Dictionary* data, const std::string& text, bool translate);
bool setMsgDetail(engine::Dictionary* data, const std::string& text, bool translate);
bool setBtnIndex(engine::Dictionary* data, bool b1, bool b2, bool b4, bool b8);
bool setBtnTxt(engine::Dictionary* data, MSG_BTN_INDEX button, const std::string& text, bool translate);
// Refuses a null object and one that is not a MessageBoxDeleagte.
bool setBtnDelegate(engine::Dictionary* data, engine::Ref* object, int actionId);
