#pragma once

#include "engine/base/Color3B.h"
#include "engine/ext/Control.h"

#include <map>
#include <string>

namespace engine {

class LabelTTF;
class Scale9Sprite;
class SpriteFrame;

// A push button: a title label and a 9-slice background per state (normal, highlighted,
// disabled; a state without its own falls back to normal), a preferred size, an optional zoom
// while pressed and an optional click sound played on touch down. It sends touch down, drag
// enter/inside/exit/outside, touch up inside/outside and cancel.
class ControlButton : public Control {
public:
    static ControlButton* create();
    static ControlButton* create(Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    static ControlButton* create(LabelTTF* label, Scale9Sprite* background);

    ControlButton();
    ~ControlButton() override;
    bool init() override;
    virtual bool initWithLabelAndBackgroundSprite(LabelTTF* label, Scale9Sprite* background);

    LabelTTF* getTitleLabel() const { return m_titleLabel; }
    void setTitleForState(const std::string& title, ControlState state);
    std::string getTitleForState(ControlState state) const;
    void setTitleColorForState(const Color3B& color, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;

    void setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state);
    void setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state);
    // A frame of the sprite-frame cache of that name, else the image file; logged when neither exists.
    bool setBackgroundImageForState(const std::string& name, ControlState state);
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    // The background drawn now.
    Scale9Sprite* getBackgroundSprite() const { return m_currentBackground; }

    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }
    // Empty for none.
    void setClickSound(const std::string& file) { m_clickSound = file; }
    const std::string& getClickSound() const { return m_clickSound; }
    bool isPushed() const { return m_pushed; }

    void setEnabled(bool enabled) override;
    void setHighlighted(bool highlighted) override;

    bool ccTouchBegan(Touch* touch, TouchEvent* event) override;
    void ccTouchMoved(Touch* touch, TouchEvent* event) override;
    void ccTouchEnded(Touch* touch, TouchEvent* event) override;
    void ccTouchCancelled(Touch* touch, TouchEvent* event) override;

protected:
    void needsLayout() override;
    void setPushed(bool pushed) { m_pushed = pushed; }

private:
    template <typename T>
    static T forState(const std::map<ControlState, T>& values, ControlState state, T fallback);

    LabelTTF* m_titleLabel = nullptr;
    std::map<ControlState, std::string> m_titles;
    std::map<ControlState, Color3B> m_titleColors;
    std::map<ControlState, Scale9Sprite*> m_backgrounds;
    Scale9Sprite* m_currentBackground = nullptr;
    Size m_preferredSize;
    bool m_zoomOnTouchDown = true;
    bool m_pushed = false;
    std::string m_clickSound;
};

} // namespace engine
