/*
 * Declares a dialog whose meaning rests on one integer type, set after creation. Until setType is
 * called the type is 0: both buttons show, there is no message, and either button just closes the
 * dialog. The button and label pointers are filled by init(), so they can be used on whatever
 * create() returns.
 */
#pragma once

#include "engine/ext/Control.h"
#include "game/city/CityDialog.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
}

// The restore confirmation (UI 207): of type 100 it tells that the restored save takes effect
// after a restart, and its only button quits the game.
class YunComLayer : public CityDialog {
public:
    static const int kUiId = 207;
    static constexpr int kRestored = 100;

    static YunComLayer* create();

    YunComLayer();
    bool init() override;

    void setType(int type);
    int getType() const { return m_type; }
    void onShare(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    engine::ControlButton* getConfirmButton() const { return m_confirm; }
    engine::ControlButton* getCancelButton() const { return m_cancel; }
    engine::LabelTTF* getTextLabel() const { return m_text; }

private:
    // Returns the button and writes its separate caption label to the last argument.
    engine::ControlButton* addButton(const char* normal, const char* pressed, int tag, float x, const char* caption,
                                     const engine::Color3B& colour, engine::SEL_CCControlHandler handler,
                                     engine::LabelTTF*& label);

    engine::ControlButton* m_confirm = nullptr;
    engine::ControlButton* m_cancel = nullptr;
    engine::LabelTTF* m_confirmLabel = nullptr;
    engine::LabelTTF* m_cancelLabel = nullptr;
    engine::Scale9Sprite* m_background = nullptr;
    // Null until setType(kRestored) first creates it, so getTextLabel() can return null.
    engine::LabelTTF* m_text = nullptr;
    int m_type = 0;
};
