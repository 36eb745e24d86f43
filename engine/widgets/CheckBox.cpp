#include "engine/widgets/CheckBox.h"

namespace engine {
namespace ui {

CheckBox* CheckBox::create()
{
    return createWithInit<CheckBox>();
}

bool CheckBox::init()
{
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

void CheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
    const std::string& cross, const std::string& backGroundDisabled, const std::string& crossDisabled,
    TextureResType type)
{
    const std::string* names[] = {&backGround, &backGroundSelected, &cross, &backGroundDisabled, &crossDisabled};
    for (int i = 0; i < 5; ++i) {
        m_textures[i] = *names[i];
    }
    m_type = type;
}

void CheckBox::addEventListenerCheckBox(Ref* target, SEL_SelectedStateEvent selector)
{
    m_target = target;
    m_selector = selector;
}

void CheckBox::releaseUpEvent()
{
    retain();
    Widget::releaseUpEvent();
    m_selected = !m_selected;
    if (m_target && m_selector) {
        (m_target->*m_selector)(this, m_selected ? CHECKBOX_STATE_EVENT_SELECTED : CHECKBOX_STATE_EVENT_UNSELECTED);
    }
    release();
}

Widget* CheckBox::createCloneInstance() const
{
    return CheckBox::create();
}

void CheckBox::copySpecialProperties(const Widget* model)
{
    if (auto* box = dynamic_cast<const CheckBox*>(model)) {
        for (int i = 0; i < 5; ++i) {
            m_textures[i] = box->m_textures[i];
        }
        m_type = box->m_type;
        m_selected = box->m_selected;
    }
}

} // namespace ui
} // namespace engine
