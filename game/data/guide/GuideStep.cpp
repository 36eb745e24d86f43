/*
 * Reads one tutorial step from a table row and defines the names of the messages that drive the
 * steps. initWith addresses cells relative to the cursor and moves it once at the end, so the
 * offsets stay fixed within a row. readRect is shared with the dialogue lines, which store their
 * rectangles in the same text form.
 */
#include "game/data/guide/GuideStep.h"

#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

const char* const GuideStep::kStepMsg = "GUIDE_STEP_MSG";
const char* const GuideStep::kStepFinishMsg = "GUIDE_STEP_FINISH_MSG";
const char* const GuideStep::kBtnClickMsg = "EVENT_GUIDE_BTN_CLICK";

GuideStep::GuideStep()
    : m_Code(0), m_RestoreStepCode(0), m_RestoreGuideCode(0), m_DisplayType(0), m_ClickType(0),
      m_ArrowType(0), m_DecType(0), m_StepEndType(0), m_StepEndValue(0), m_ActionType(0),
      m_ISBigBG(false), m_ISSmallBG(false)
{
    VZLeakUtils::share()->addClass("GuideStep");
}

GuideStep::~GuideStep()
{
    VZLeakUtils::share()->removeClass("GuideStep");
}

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
    m_RestoreStepCode = StaticTable::integer(cells, column + 2);
    m_RestoreGuideCode = StaticTable::integer(cells, column + 3);
    // The cell at offset 4 is not read, so the offsets jump from 3 to 5 here.
    m_DisplayType = StaticTable::integer(cells, column + 5);
    m_DecPanel = StaticTable::text(cells, column + 6);
    m_ClickType = StaticTable::integer(cells, column + 7);
    m_Touch = readRect(StaticTable::text(cells, column + 8));
    m_ArrowType = StaticTable::integer(cells, column + 9);
    m_DecType = StaticTable::integer(cells, column + 10);
    m_Dec = StaticTable::text(cells, column + 11);
    m_StepEndType = StaticTable::integer(cells, column + 12);
    m_StepEndValue = StaticTable::integer(cells, column + 13);
    m_ActionType = StaticTable::integer(cells, column + 14);
    m_ISBigBG = StaticTable::flag(cells, column + 15);
    m_ISSmallBG = StaticTable::flag(cells, column + 16);
    // Tables without the two extra columns leave both texts empty; reading them anyway would take
    // cells of the next row.
    if (extraColumns) {
        m_Data = StaticTable::text(cells, column + 17);
        m_UIData = StaticTable::text(cells, column + 18);
    }
    column += extraColumns ? 19 : 17;
}

engine::Rect GuideStep::readRect(const std::string& text)
{
    const std::vector<int> values = getArrayInteger(text);
    // "10;20;300;40" gives a rectangle at (10, 20), 300 wide and 40 high, while "10;20;300" has
    // three values and gives the empty one. Values after the fourth are ignored.
    if (values.size() < 4) {
        return engine::Rect();
    }
    return engine::Rect(static_cast<float>(values[0]), static_cast<float>(values[1]),
                        static_cast<float>(values[2]), static_cast<float>(values[3]));
}
