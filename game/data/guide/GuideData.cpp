/*
 * Turns one guide row into an object whose step list refers to the step objects the given
 * dictionary already holds. init creates the list that initWith adds to, so an object has to come
 * from create before a row is read into it.
 */
#include "game/data/guide/GuideData.h"

#include "engine/base/Dictionary.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

GuideData::GuideData()
    : m_ID(0), m_TriggerType(0), m_TriggerValue(0), m_ISMainUI(false), m_ISCloseAllUI(false),
      m_CompletIndex(0), m_Step(nullptr)
{
    VZLeakUtils::share()->addClass("GuideData");
}

GuideData::~GuideData()
{
    setStep(nullptr);
    VZLeakUtils::share()->removeClass("GuideData");
}

GuideData* GuideData::create()
{
    return engine::createWithInit<GuideData>();
}

bool GuideData::init()
{
    setStep(engine::Array::create());
    return true;
}

void GuideData::initWith(char** cells, int& column, bool extraColumns, engine::Dictionary* steps)
{
    // The cell at the cursor itself is not read; the values start one column later.
    m_ID = StaticTable::integer(cells, column + 1);
    m_TriggerType = StaticTable::integer(cells, column + 2);
    m_TriggerValue = StaticTable::integer(cells, column + 3);
    m_ISMainUI = StaticTable::flag(cells, column + 4);
    m_ISCloseAllUI = StaticTable::flag(cells, column + 5);
    m_CompletIndex = StaticTable::integer(cells, column + 6);
    // The list keeps the order of the codes and their repeats, and an empty piece is dropped
    // without a lookup.
    for (const std::string& code : split(StaticTable::text(cells, column + 7), ";")) {
        if (engine::Ref* step = code.empty() ? nullptr : steps->objectForKey(code)) {
            m_Step->addObject(step);
        }
    }
    if (extraColumns) {
        m_Data = StaticTable::text(cells, column + 8);
    }
    // With the extra columns the tenth cell is stepped over unread.
    column += extraColumns ? 10 : 8;
}
