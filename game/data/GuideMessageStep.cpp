/*
 * Takes the code from a dialogue row and steps the cursor on by 10 cells, whatever the
 * extra-columns flag says.
 */
#include "game/data/GuideMessageStep.h"

#include "game/data/StaticTable.h"

GuideMessageStep::GuideMessageStep() : m_Code(0) {}

GuideMessageStep* GuideMessageStep::create()
{
    return engine::createWithInit<GuideMessageStep>();
}

bool GuideMessageStep::init()
{
    return true;
}

void GuideMessageStep::initWith(char** cells, int& column, bool)
{
    m_Code = StaticTable::integer(cells, column + 1);
    column += 10;
}
