/*
 * Turns an equipment table row into attribute figures for a given level. initWith() parses the two
 * value lists into dictionaries keyed by attribute index, and both update methods and valueAt()
 * then combine base and increase through totalOf(). The update methods write their results into
 * the shared totals dictionary, each overwriting what the other left there, while valueAt() only
 * returns a number. A row must be read before any of them gives a useful result.
 */
#include "game/data/tables/EquipBaseData.h"

#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleAttrPercent.h"
#include "game/data/StaticTable.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const int kCrit = 3;

std::string formatValue(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

} // namespace

EquipBaseData::EquipBaseData()
    : m_MainKey(0), m_ID(0), m_Star(1), m_EquipMaxLv(10), m_PriceModulus(0.0f), m_BasePrice(0),
      m_DicEquipValues(nullptr), m_DicEquipValuesAdd(nullptr), m_DicEquipValuesTotal(nullptr)
{
    // The pointers are already null here, so no setter meets an uninitialised one.
    setDicEquipValues(engine::Dictionary::create());
    setDicEquipValuesAdd(engine::Dictionary::create());
    setDicEquipValuesTotal(engine::Dictionary::create());
    VZLeakUtils::share()->addClass("EquipBaseData");
}

EquipBaseData::~EquipBaseData()
{
    setDicEquipValues(nullptr);
    setDicEquipValuesAdd(nullptr);
    setDicEquipValuesTotal(nullptr);
    VZLeakUtils::share()->removeClass("EquipBaseData");
}

EquipBaseData* EquipBaseData::create()
{
    return engine::createWithInit<EquipBaseData>();
}

bool EquipBaseData::init()
{
    return true;
}

// Reads nine cells starting at the cursor itself and leaves it just past the last. The
// dictionaries are not emptied first, so use a fresh object for each row.
void EquipBaseData::initWith(char** cells, int& column)
{
    m_MainKey = StaticTable::integer(cells, column++);
    m_ID = StaticTable::integer(cells, column++);
    m_Name = StaticTable::text(cells, column++);
    m_Star = StaticTable::integer(cells, column++);
    m_EquipMaxLv = StaticTable::integer(cells, column++);
    m_Value = StaticTable::text(cells, column++);
    m_ValueAdd = StaticTable::text(cells, column++);
    m_BasePrice = StaticTable::integer(cells, column++);
    m_PriceModulus = StaticTable::decimal(cells, column++);

    const std::vector<float> values = getArrayFloat(m_Value);
    for (size_t i = 0; i < values.size(); ++i) {
        // Zero entries get no key, and the update methods then produce no total for that index.
        if (values[i] != 0.0f) {
            const double value = i == kCrit ? values[i] * 10000.0 : values[i];
            m_DicEquipValues->setObject(engine::Integer::create(static_cast<int>(value)),
                                        static_cast<intptr_t>(i));
        }
    }
    const std::vector<float> increases = getArrayFloat(m_ValueAdd);
    for (size_t i = 0; i < increases.size(); ++i) {
        if (increases[i] != 0.0f) {
            const double increase = i == kCrit ? increases[i] * 10000.0 : increases[i];
            // Kept as text because an integer would lose the fraction of a per-level increase such
            // as 2.5.
            m_DicEquipValuesAdd->setObject(engine::String::create(formatValue(increase)),
                                           static_cast<intptr_t>(i));
        }
    }
}

int EquipBaseData::valueAt(int type, int level) const
{
    const auto* base = static_cast<const engine::Integer*>(m_DicEquipValues->objectForKey(static_cast<intptr_t>(type)));
    return base ? totalOf(type, base->getValue(), level) : 0;
}

// Rounds up after adding the increase for the level: base 100, increase 2.5 and level 3 give
// 107.5, hence 108. A missing increase counts as 0.
int EquipBaseData::totalOf(intptr_t key, int base, int level) const
{
    const engine::String* increase =
        static_cast<const engine::String*>(m_DicEquipValuesAdd->objectForKey(key));
    const float add = increase ? increase->floatValue() : 0.0f;
    return static_cast<int>(std::ceil(static_cast<float>(base) + add * static_cast<float>(level)));
}

void EquipBaseData::updateAttr(int level)
{
    for (const auto& element : *m_DicEquipValues) {
        const int base = static_cast<engine::Integer*>(element.getObject())->getValue();
        const int total = totalOf(element.getIntKey(), base, level);
        m_DicEquipValuesTotal->setObject(engine::Integer::create(total), element.getIntKey());
    }
}

void EquipBaseData::updateEndModeAttr(int level)
{
    BattleAttrPercent* battle = BattleAttrPercent::current();
    // Without a battle the totals keep their earlier contents.
    if (!battle) {
        return;
    }
    for (const auto& element : *m_DicEquipValues) {
        const int base = static_cast<engine::Integer*>(element.getObject())->getValue();
        int total = totalOf(element.getIntKey(), base, level);
        if (battle->hasMissionManager()) {
            const int percent = BattleAttrPercent::percentOf(static_cast<int>(element.getIntKey()));
            // The cast drops the fraction after totalOf() has rounded up: 107 at 50 percent gives
            // 53.
            total = static_cast<int>(total * (percent * 0.01));
        }
        m_DicEquipValuesTotal->setObject(engine::Integer::create(total), element.getIntKey());
    }
}
