/*
 * Draws a check box from five pictures and switches them by visibility. Loading, resizing, press
 * changes and selection all lead to refresh, which derives what to show from the bright and
 * focused flags and m_selected. A tap arrives in releaseUpEvent, which flips the selection before
 * it calls the listener.
 */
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
    // This order fixes the indices that refresh and copySpecialProperties rely on.
    const std::string* names[] = {&backGround, &backGroundSelected, &cross, &backGroundDisabled, &crossDisabled};
    m_type = type;
    for (int i = 0; i < 5; ++i) {
        m_textures[i] = *names[i];
        // The old picture is removed even if the new name is empty, unlike in Button, where an
        // empty name keeps it.
        if (m_pictures[i]) {
            removeRenderer(m_pictures[i]);
        }
        m_pictures[i] = createPicture(m_textures[i], type, false, Rect());
        if (m_pictures[i]) {
            addRenderer(m_pictures[i]);
        }
    }
    // The plain background alone decides the size, and only if the size is ignored or not set yet.
    if (m_pictures[0] && (m_ignoreSize || getContentSize().width <= 0 || getContentSize().height <= 0)) {
        setSize(pictureSize(m_pictures[0]));
    }
    refresh();
}

void CheckBox::setSelectedState(bool selected)
{
    m_selected = selected;
    refresh();
}

// Background: normal, pressed (the selected box) or disabled; the cross over it while selected.
void CheckBox::refresh()
{
    // A focused, selected box shows pictures 1 and 2, and a disabled, selected one 3 and 4. There
    // is no fallback, so an absent picture leaves its part blank.
    int background = !isBright() ? 3 : (isFocused() ? 1 : 0);
    int cross = !isBright() ? 4 : 2;
    for (int i = 0; i < 5; ++i) {
        if (m_pictures[i]) {
            m_pictures[i]->setVisible(i == background || (i == cross && m_selected));
            fitPicture(m_pictures[i], getContentSize());
        }
    }
}

void CheckBox::addEventListenerCheckBox(Ref* target, SEL_SelectedStateEvent selector)
{
    m_target = target;
    m_selector = selector;
}

void CheckBox::releaseUpEvent()
{
    // A handler may drop the last outside reference to the box, so it holds itself until the
    // members below have been used.
    retain();
    Widget::releaseUpEvent();
    setSelectedState(!m_selected);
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
        loadTextures(box->m_textures[0], box->m_textures[1], box->m_textures[2], box->m_textures[3],
            box->m_textures[4], box->m_type);
        // Restores the selection without notifying a listener.
        setSelectedState(box->m_selected);
    }
}

} // namespace ui
} // namespace engine
