/*
 * Sets the type and text together; without arguments they are 0 and empty.
 */
#include "game/ui/animation/ActionData.h"

ActionData::ActionData()
    : m_type(0)
{
}

ActionData::ActionData(int type, const std::string& text)
    : m_type(type)
    , m_text(text)
{
}

void ActionData::initData(int type, const std::string& text)
{
    m_type = type;
    m_text = text;
}
