#include "engine/widgets/Button.h"

namespace engine {
namespace ui {

namespace {

const float kPressedZoom = 1.1f;

} // namespace

Button* Button::create()
{
    return createWithInit<Button>();
}

Button::Button() = default;

bool Button::init()
{
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
    TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type)
{
    loadTexture(NORMAL, name, type);
}

void Button::loadTexturePressed(const std::string& name, TextureResType type)
{
    loadTexture(PRESSED, name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type)
{
    loadTexture(DISABLED, name, type);
}

void Button::loadTexture(State state, const std::string& name, TextureResType type)
{
    if (name.empty()) {
        return;
    }
    m_textures[state] = Texture{name, type};
    showState(m_state);
}

const std::string& Button::getDisplayedTexture() const
{
    const std::string& name = m_textures[m_state].name;
    return name.empty() ? m_textures[NORMAL].name : name;
}

void Button::setScale9Enabled(bool enabled)
{
    m_scale9 = enabled;
    showState(m_state);
}

bool Button::hitTest(const Point& worldPoint) const
{
    if (m_touchArea.width <= 0 || m_touchArea.height <= 0) {
        return Widget::hitTest(worldPoint);
    }
    const Size& size = getContentSize();
    Rect area((size.width - m_touchArea.width) / 2, (size.height - m_touchArea.height) / 2,
        m_touchArea.width, m_touchArea.height);
    return area.containsPoint(convertToNodeSpace(worldPoint));
}

void Button::onPressStateChangedToNormal()
{
    showState(NORMAL);
}

void Button::onPressStateChangedToPressed()
{
    showState(PRESSED);
}

void Button::onPressStateChangedToDisabled()
{
    showState(DISABLED);
}

void Button::showState(State state)
{
    m_state = state;
    m_pressedScale = state == PRESSED && m_pressedZoom ? kPressedZoom : 1.0f;
}

Widget* Button::createCloneInstance() const
{
    return Button::create();
}

void Button::copySpecialProperties(const Widget* model)
{
    auto* button = dynamic_cast<const Button*>(model);
    if (!button) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        m_textures[i] = button->m_textures[i];
    }
    m_scale9 = button->m_scale9;
    m_capInsets = button->m_capInsets;
    m_titleText = button->m_titleText;
    m_titleColor = button->m_titleColor;
    m_titleFontSize = button->m_titleFontSize;
    m_titleFontName = button->m_titleFontName;
    m_pressedZoom = button->m_pressedZoom;
    m_touchArea = button->m_touchArea;
    showState(m_state);
}

} // namespace ui
} // namespace engine
