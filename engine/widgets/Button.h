#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/widgets/Widget.h"

namespace engine {

class LabelTTF;

namespace ui {

// A button with a picture per state (normal, pressed, disabled; each from a file or a frame of
// the sprite-frame cache), a title text, an optional zoom while pressed and an optional touch
// area (centred on the button) that replaces its rect for hit tests. A missing pressed or
// disabled picture falls back to the normal one.
class Button : public Widget {
public:
    static Button* create();

    Button();
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
        TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getTextureNormal() const { return m_textures[0].name; }
    const std::string& getTexturePressed() const { return m_textures[1].name; }
    const std::string& getTextureDisabled() const { return m_textures[2].name; }
    // The picture the button shows now.
    const std::string& getDisplayedTexture() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return m_titleText; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return m_titleColor; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return m_titleFontSize; }
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const { return m_titleFontName; }

    // Zoom by 1.1 while pressed.
    void setPressedActionEnabled(bool enabled) { m_pressedZoom = enabled; }
    bool isPressedActionEnabled() const { return m_pressedZoom; }
    // The scale the pictures are drawn with now.
    float getPressedScale() const { return m_pressedScale; }

    // An empty size restores the button's own rect.
    void setTouchArea(const Size& size) { m_touchArea = size; }
    const Size& getTouchArea() const { return m_touchArea; }
    bool hitTest(const Point& worldPoint) const override;

    std::string getDescription() const override { return "Button"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;

private:
    struct Texture {
        std::string name;
        TextureResType type = UI_TEX_TYPE_LOCAL;
    };
    enum State { NORMAL = 0, PRESSED = 1, DISABLED = 2 };

    void loadTexture(State state, const std::string& name, TextureResType type);
    void showState(State state);
    void updateTitle();

    Texture m_textures[3];
    Node* m_pictures[3] = {nullptr, nullptr, nullptr};
    LabelTTF* m_title = nullptr;
    State m_state = NORMAL;
    bool m_scale9 = false;
    Rect m_capInsets;
    std::string m_titleText;
    Color3B m_titleColor;
    float m_titleFontSize = 14;
    std::string m_titleFontName = "Arial";
    bool m_pressedZoom = false;
    float m_pressedScale = 1;
    Size m_touchArea;
};

} // namespace ui
} // namespace engine
