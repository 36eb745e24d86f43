/*
 * Holds one language row: initWith() fills the texts from the query's cells in table order, and
 * textFor() picks one by device language number. The two lists are ordered differently, so a new
 * language needs its own place in each.
 */
#include "game/common/VZLanguageItem.h"

#include "game/common/SqlTable.h"
#include "game/common/VZLeakUtils.h"

VZLanguageItem::VZLanguageItem()
{
    VZLeakUtils::share()->addClass("VZLanguageItem");
}

VZLanguageItem::~VZLanguageItem()
{
    VZLeakUtils::share()->removeClass("VZLanguageItem");
}

VZLanguageItem* VZLanguageItem::create()
{
    return engine::createWithInit<VZLanguageItem>();
}

bool VZLanguageItem::init()
{
    return true;
}

void VZLanguageItem::initWith(char** cells, int& column)
{
    std::string* const texts[] = {
        &m_Key, &m_CN, &m_ZhHant, &m_EN, &m_French, &m_Italian, &m_German,
        &m_Spanish, &m_Russian, &m_Korean, &m_Japanese, &m_Hungarian, &m_Portuguese, &m_Arabic,
        &m_Thai, &m_Viet, &m_Turkish, &m_Finnish, &m_Indonesian, &m_Norsk, &m_Pilipinas,
    };
    // The pre-increment skips the first column: a cursor of 0 reads cells 1 to 21 and leaves at
    // 22.
    for (std::string* text : texts) {
        *text = SqlTable::text(cells, ++column);
    }
    ++column;
}

std::string VZLanguageItem::textFor(int language) const
{
    const std::string* const byNumber[] = {
        &m_EN, &m_CN, &m_French, &m_Italian, &m_German, &m_Spanish, &m_Russian,
        &m_Korean, &m_Japanese, &m_Hungarian, &m_Portuguese, &m_Arabic, &m_ZhHant, &m_Thai,
        &m_Viet, &m_Turkish, &m_Norsk, &m_Finnish, &m_Indonesian,
    };
    const int known = static_cast<int>(sizeof byNumber / sizeof byNumber[0]);
    // Entry 0 is English as well, so 0, negative numbers and 19 upwards give m_EN, while 4 gives
    // German.
    return language > 0 && language < known ? *byNumber[language] : m_EN;
}
