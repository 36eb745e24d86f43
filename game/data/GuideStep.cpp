/*
 * Takes the code from a step row; the flag only decides whether the cursor moves 19 or 17 cells.
 */
#include "game/data/GuideStep.h"

#include "game/data/StaticTable.h"

GuideStep::GuideStep() : m_Code(0) {}

GuideStep* GuideStep::create()
{
    return engine::createWithInit<GuideStep>();
}

bool GuideStep::init()
{
    return true;
}

void GuideStep::initWith(char** cells, int& column, bool extraColumns)
{
    m_Code = StaticTable::integer(cells, column + 1);
    column += extraColumns ? 19 : 17;
}
