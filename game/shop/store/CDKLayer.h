#pragma once

#include "engine/ext/Control.h"
#include "engine/ext/EditBox.h"
#include "engine/scene/Layer.h"

namespace engine {
class LayerColor;
}

// The stand-alone gift-code dialog (UI 202): a text field for a code, an OK button that hands it
// to the host (the answer is granted by the payment grants) and a close button. It sees every
// touch without keeping it from the others.
class CDKLayer : public engine::Layer, public engine::EditBoxDelegate {
public:
    static const int kUiId = 202;
    static const int kMaxCodeLength = 20;

    static CDKLayer* create();

    CDKLayer();
    ~CDKLayer() override;
    bool init() override;

    void onShare(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::EditBox* getEditBox() const { return m_editBox; }
    engine::ControlButton* getOkButton() const { return m_ok; }
    engine::ControlButton* getCloseButton() const { return m_close; }

private:
    engine::LayerColor* m_background = nullptr;
    engine::ControlButton* m_close = nullptr;
    engine::EditBox* m_editBox = nullptr;
    engine::ControlButton* m_ok = nullptr;
};
