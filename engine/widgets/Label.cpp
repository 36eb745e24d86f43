/*
 * Wraps a LabelTTF node as a widget. The setters only store a value and call updateRenderer, which
 * pushes every property to the node and, without a text area, takes the widget's size from the
 * resulting text. onSizeChanged then centres the node in the widget.
 */
#include "engine/widgets/Label.h"

#include "engine/scene/LabelTTF.h"

namespace engine {
namespace ui {

Label* Label::create()
{
    return createWithInit<Label>();
}

bool Label::init()
{
    if (!Widget::init()) {
        return false;
    }
    m_renderer = LabelTTF::create("", m_fontName, static_cast<float>(m_fontSize));
    addRenderer(m_renderer);
    return true;
}

void Label::setText(const std::string& text)
{
    m_text = text;
    updateRenderer();
}

void Label::setFontName(const std::string& name)
{
    m_fontName = name;
    updateRenderer();
}

void Label::setFontSize(int size)
{
    m_fontSize = size;
    updateRenderer();
}

void Label::setTextHorizontalAlignment(TextHAlignment alignment)
{
    m_hAlignment = alignment;
    updateRenderer();
}

void Label::setTextVerticalAlignment(TextVAlignment alignment)
{
    m_vAlignment = alignment;
    updateRenderer();
}

void Label::disableStroke()
{
    m_stroke = false;
    updateRenderer();
}

void Label::updateRenderer()
{
    // Until init has created the node, setters just record their values.
    if (!m_renderer) {
        return;
    }
    m_renderer->setFontName(m_fontName);
    m_renderer->setFontSize(static_cast<float>(m_fontSize));
    // The casts rely on both enum pairs having the same order, for example 1 for centre and
    // middle, so a change to one must be made in the other.
    m_renderer->setHorizontalAlignment(static_cast<TextHAlign>(m_hAlignment));
    m_renderer->setVerticalAlignment(static_cast<TextVAlign>(m_vAlignment));
    // Both sides must be positive: an area of 200 x 0 counts as none, and the node gets an empty
    // size.
    bool area = m_textArea.width > 0 && m_textArea.height > 0;
    m_renderer->setDimensions(area ? m_textArea : Size());
    if (m_stroke) {
        m_renderer->enableStroke(m_strokeColor, m_strokeWidth);
    } else {
        m_renderer->disableStroke();
    }
    m_renderer->setString(m_text);
    // The size is read after all properties are set, since font, stroke and text may all change
    // it.
    if (!area) {
        Widget::setContentSize(m_renderer->getContentSize());
    }
    // Called directly because with a text area nothing above changes the widget's size, yet the
    // node still has to be centred.
    onSizeChanged();
}

void Label::onSizeChanged()
{
    if (m_renderer) {
        const Size& size = getContentSize();
        m_renderer->setAnchorPoint(Point(0.5f, 0.5f));
        m_renderer->setPosition(Point(size.width / 2, size.height / 2));
    }
}

size_t Label::getStringLength() const
{
    size_t count = 0;
    for (unsigned char c : m_text) {
        // Counts the bytes that begin a character, so 61 E2 82 AC has length 2, not 4.
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

void Label::setTextAreaSize(const Size& size)
{
    m_textArea = size;
    // An empty area skips this, and updateRenderer then sizes the label to its text.
    if (size.width > 0 && size.height > 0) {
        setSize(size);
    }
    updateRenderer();
}

void Label::enableStroke(const Color3B& color, float width)
{
    m_stroke = true;
    m_strokeColor = color;
    m_strokeWidth = width;
    updateRenderer();
}

Widget* Label::createCloneInstance() const
{
    return Label::create();
}

void Label::copySpecialProperties(const Widget* model)
{
    auto* label = dynamic_cast<const Label*>(model);
    if (!label) {
        return;
    }
    // The fields are assigned directly so that the setText at the end refreshes the node once for
    // all of them.
    m_fontName = label->m_fontName;
    m_fontSize = label->m_fontSize;
    m_hAlignment = label->m_hAlignment;
    m_vAlignment = label->m_vAlignment;
    m_textArea = label->m_textArea;
    m_stroke = label->m_stroke;
    m_strokeColor = label->m_strokeColor;
    m_strokeWidth = label->m_strokeWidth;
    setText(label->m_text);
}

} // namespace ui
} // namespace engine
