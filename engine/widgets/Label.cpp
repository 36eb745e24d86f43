#include "engine/widgets/Label.h"

namespace engine {
namespace ui {

Label* Label::create()
{
    return createWithInit<Label>();
}

bool Label::init()
{
    return Widget::init();
}

void Label::setText(const std::string& text)
{
    m_text = text;
}

size_t Label::getStringLength() const
{
    size_t count = 0;
    for (unsigned char c : m_text) {
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

void Label::setTextAreaSize(const Size& size)
{
    m_textArea = size;
    if (size.width > 0 && size.height > 0) {
        setSize(size);
    }
}

void Label::enableStroke(const Color3B& color, float width)
{
    m_stroke = true;
    m_strokeColor = color;
    m_strokeWidth = width;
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
