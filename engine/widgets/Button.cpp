/*
 * Keeps one picture node per state and a title label, and shows the picture that belongs to the
 * current press state. Loading a picture, resizing, press changes and cloning all end in
 * showState, which chooses the visible picture, sets the zoom and refreshes the title. The title
 * setters store their value and go through updateTitle, which pushes all title fields to the
 * label. That label is created in init, so init has to run before a title setter is called.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/LabelTTF.h"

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
    m_title = LabelTTF::create("", m_titleFontName, m_titleFontSize);
    addRenderer(m_title, false);
    return true;
}

void Button::setTitleText(const std::string& text)
{
    m_titleText = text;
    updateTitle();
}

void Button::setTitleColor(const Color3B& color)
{
    m_titleColor = color;
    updateTitle();
}

void Button::setTitleFontSize(float size)
{
    m_titleFontSize = size;
    updateTitle();
}

void Button::setTitleFontName(const std::string& name)
{
    m_titleFontName = name;
    updateTitle();
}

void Button::updateTitle()
{
    m_title->setString(m_titleText);
    m_title->setFontName(m_titleFontName);
    m_title->setFontSize(m_titleFontSize);
    m_title->setColor(m_titleColor);
    const Size& size = getContentSize();
    // With the anchor in the middle the title stays centred when the pressed zoom scales it.
    m_title->setAnchorPoint(Point(0.5f, 0.5f));
    m_title->setPosition(Point(size.width / 2, size.height / 2));
    m_title->setScale(m_pressedScale);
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
    // An empty name leaves the slot as it was, so loadTextures can be given "" for a state without
    // dropping a picture loaded earlier.
    if (name.empty()) {
        return;
    }
    m_textures[state] = Texture{name, type};
    if (m_pictures[state]) {
        removeRenderer(m_pictures[state]);
    }
    // The 9-slice flag and the cap insets are read when the picture is built, so they have to be
    // set before loading to affect it.
    m_pictures[state] = createPicture(name, type, m_scale9, m_capInsets);
    if (m_pictures[state]) {
        addRenderer(m_pictures[state], static_cast<size_t>(0), true);
        // Only the normal picture may size the button, and only if the size is ignored or not set
        // yet. With m_ignoreSize off, a 100 x 40 button keeps its size, while a 0 x 40 one takes
        // the picture's.
        if (state == NORMAL && (m_ignoreSize || getContentSize().width <= 0 || getContentSize().height <= 0)) {
            setSize(pictureSize(m_pictures[state]));
        }
    }
    // Applies the current state again, so a picture loaded for another state does not stay visible
    // and the new one is fitted.
    showState(m_state);
}

const std::string& Button::getDisplayedTexture() const
{
    const std::string& name = m_textures[m_state].name;
    // Mirrors the fallback in showState, but goes by the stored name and not by whether a picture
    // was created.
    return name.empty() ? m_textures[NORMAL].name : name;
}

void Button::setScale9Enabled(bool enabled)
{
    if (m_scale9 == enabled) {
        return;
    }
    m_scale9 = enabled;
    // Existing pictures cannot switch modes in place, so each named slot is loaded again under its
    // own name and type.
    for (int state = NORMAL; state <= DISABLED; ++state) {
        if (!m_textures[state].name.empty()) {
            loadTexture(static_cast<State>(state), m_textures[state].name, m_textures[state].type);
        }
    }
}

void Button::onSizeChanged()
{
    showState(m_state);
}

bool Button::hitTest(const Point& worldPoint) const
{
    if (m_touchArea.width <= 0 || m_touchArea.height <= 0) {
        return Widget::hitTest(worldPoint);
    }
    const Size& size = getContentSize();
    // The area shares the button's centre and may reach beyond its edges: for a 100 x 40 button
    // and a 140 x 60 area the rect starts at (-20, -10) in the button's own coordinates.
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
    // The scale is computed before fitting because both the picture and the title use it.
    m_pressedScale = state == PRESSED && m_pressedZoom ? kPressedZoom : 1.0f;
    // Without a picture for this state and without a normal one, shown is null and the loop hides
    // whatever pictures exist.
    Node* shown = m_pictures[state] ? m_pictures[state] : m_pictures[NORMAL];
    for (Node* picture : m_pictures) {
        if (picture) {
            picture->setVisible(picture == shown);
        }
    }
    fitPicture(shown, getContentSize(), m_pressedScale);
    // The title is null until init has created it, and updateTitle uses it without a check.
    if (m_title) {
        updateTitle();
    }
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
    // These two are copied before the pictures are loaded because loadTexture builds with them.
    m_scale9 = button->m_scale9;
    m_capInsets = button->m_capInsets;
    for (int state = NORMAL; state <= DISABLED; ++state) {
        loadTexture(static_cast<State>(state), button->m_textures[state].name, button->m_textures[state].type);
    }
    m_titleText = button->m_titleText;
    m_titleColor = button->m_titleColor;
    m_titleFontSize = button->m_titleFontSize;
    m_titleFontName = button->m_titleFontName;
    m_pressedZoom = button->m_pressedZoom;
    m_touchArea = button->m_touchArea;
    // The title fields and the zoom flag were written directly, so this one call brings them to
    // the screen. It uses this button's own state, as the model's state is not copied here.
    showState(m_state);
}

} // namespace ui
} // namespace engine
