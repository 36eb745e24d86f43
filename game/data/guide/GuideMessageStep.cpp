/*
 * Fills one dialogue line from either of two sources, a table row or a short comma-separated text.
 * The text form carries no rectangles and no action type, so initWithString leaves those members
 * as they were.
 */
#include "game/data/guide/GuideMessageStep.h"

#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/guide/GuideStep.h"
#include "game/data/StaticTable.h"

#include <cstdlib>

GuideMessageStep::GuideMessageStep()
    : m_Code(0), m_HeroID(0), m_Flip(0), m_ActionType(0), m_MessageBgType(0)
{
    VZLeakUtils::share()->addClass("GuideMessageStep");
}

GuideMessageStep::~GuideMessageStep()
{
    VZLeakUtils::share()->removeClass("GuideMessageStep");
}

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
    // The row's first cell is skipped, which is why the offsets run from 1 to 9 while the cursor
    // moves by 10.
    m_Code = StaticTable::integer(cells, column + 1);
    m_HeroID = StaticTable::integer(cells, column + 2);
    m_HeroRect = GuideStep::readRect(StaticTable::text(cells, column + 3));
    m_Dec = StaticTable::text(cells, column + 4);
    m_DesRect = GuideStep::readRect(StaticTable::text(cells, column + 5));
    m_Flip = StaticTable::integer(cells, column + 6);
    m_ActionType = StaticTable::integer(cells, column + 7);
    m_PlayBG = StaticTable::text(cells, column + 8);
    m_MessageBgType = StaticTable::integer(cells, column + 9);
    column += 10;
}

bool GuideMessageStep::initWithString(const std::string& text, const std::string& dec)
{
    const std::vector<std::string> fields = split(text, ",");
    // The count is checked before a member is written, so a refused text leaves the object
    // unchanged.
    if (fields.size() < 5) {
        return false;
    }
    // atoi yields 0 for a field that does not start with a number, so such a text is still
    // accepted.
    m_Code = std::atoi(fields[0].c_str());
    m_HeroID = std::atoi(fields[1].c_str());
    m_Flip = std::atoi(fields[2].c_str());
    m_PlayBG = fields[3];
    m_MessageBgType = std::atoi(fields[4].c_str());
    m_Dec = dec;
    return true;
}
