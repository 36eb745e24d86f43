#include "engine/widgets/LabelBMFont.h"

namespace engine {
namespace ui {

LabelBMFont* LabelBMFont::create()
{
    return createWithInit<LabelBMFont>();
}

Widget* LabelBMFont::createCloneInstance() const
{
    return LabelBMFont::create();
}

void LabelBMFont::copySpecialProperties(const Widget* model)
{
    if (auto* label = dynamic_cast<const LabelBMFont*>(model)) {
        setFntFile(label->m_fntFile);
        setText(label->m_text);
    }
}

} // namespace ui
} // namespace engine
