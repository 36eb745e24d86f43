/*
 * Shows a string through a bitmap-font node that setFntFile replaces and setText updates. The
 * widget takes its size from that node, so text set before a font has loaded is stored but changes
 * no size.
 */
#include "engine/widgets/LabelBMFont.h"

#include "engine/platform/ConsoleLog.h"
#include "engine/scene/LabelBMFont.h"

namespace engine {
namespace ui {

LabelBMFont* LabelBMFont::create()
{
    return createWithInit<LabelBMFont>();
}

void LabelBMFont::setFntFile(const std::string& fileName)
{
    m_fntFile = fileName;
    if (m_renderer) {
        removeRenderer(m_renderer);
        m_renderer = nullptr;
    }
    m_renderer = engine::LabelBMFont::create(m_text, fileName);
    if (!m_renderer) {
        consoleLog("LabelBMFont: font %s not found", fileName.c_str());
        return;
    }
    addRenderer(m_renderer);
    setText(m_text);
}

void LabelBMFont::setText(const std::string& text)
{
    m_text = text;
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(m_renderer)) {
        label->setString(text);
        setSize(label->getContentSize());
        label->setAnchorPoint(Point(0.5f, 0.5f));
        // The size must be set first, because the centre is computed from it: 100 by 30 puts the
        // label at (50, 15).
        label->setPosition(Point(getContentSize().width / 2, getContentSize().height / 2));
    }
}

Widget* LabelBMFont::createCloneInstance() const
{
    return LabelBMFont::create();
}

void LabelBMFont::copySpecialProperties(const Widget* model)
{
    if (auto* label = dynamic_cast<const LabelBMFont*>(model)) {
        // Assigned directly because setFntFile builds the new node from m_text.
        m_text = label->m_text;
        if (!label->m_fntFile.empty()) {
            setFntFile(label->m_fntFile);
        }
    }
}

} // namespace ui
} // namespace engine
