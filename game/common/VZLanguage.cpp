/*
 * Fills a dictionary with the rows of the language table the first time share() is called, then
 * answers lookups from memory. Each row becomes a VZLanguageItem under its source key, and
 * getString() asks for the device language on each call, so the rows need no reload when that
 * number changes.
 */
#include "game/common/VZLanguage.h"

#include "engine/platform/DeviceLanguage.h"
#include "game/common/DataHooks.h"
#include "game/common/Log.h"
#include "game/common/SqlTable.h"
#include "game/common/VZLanguageItem.h"
#include "game/common/VZLeakUtils.h"

namespace {

// Must equal the cells VZLanguageItem::initWith() moves past per row: one skipped and 21 read.
const int kColumns = 22;
const int kFirstNumbered = 379;
const int kLastNumbered = 412;
// This number has no entry in VZLanguageItem::textFor(), so its texts come out in English.
const int kHindi = 19;

} // namespace

VZLanguage::VZLanguage() : m_DicItems(engine::Dictionary::create())
{
    m_DicItems->retain();
    VZLeakUtils::share()->addClass("VZLanguage");
}

VZLanguage::~VZLanguage()
{
    m_DicItems->release();
    VZLeakUtils::share()->removeClass("VZLanguage");
}

VZLanguage* VZLanguage::share()
{
    static VZLanguage* language = [] {
        VZLanguage* created = new VZLanguage();
        created->init();
        return created;
    }();
    return language;
}

bool VZLanguage::init()
{
    SqlTable table(DataHooks::shared().gameInfoDB(), " select * from language");
    // Counts rows from 0 in the order the query returns them, so the numeric keys below depend on
    // that order.
    int index = 0;
    table.forEachRow(1, kColumns, [this, &index](char** cells, int& cursor) {
        VZLanguageItem* item = VZLanguageItem::create();
        item->initWith(cells, cursor);
        m_DicItems->setObject(item, item->getKey());
        // Rows 379 to 412 are stored twice, the same item also answering to its row number, as in
        // getString("379").
        if (index >= kFirstNumbered && index <= kLastNumbered) {
            m_DicItems->setObject(item, std::to_string(index));
        }
        ++index;
    });
    return true;
}

std::string VZLanguage::getString(const std::string& key)
{
    const int language = getCurrentLanguage();
    const VZLanguageItem* item = static_cast<VZLanguageItem*>(m_DicItems->objectForKey(key));
    if (!item) {
        // Names the text a translator still has to add.
        Log::sharedLog()->logInfo(3, "VZLanguage::getString()   no row:%s", key.c_str());
        return key;
    }
    return item->textFor(language);
}

std::string VZLanguage::getStringFrom(const std::string&, const std::string& text)
{
    return getString(text);
}

int VZLanguage::getCurrentLanguage()
{
    const int language = engine::DeviceLanguage::current();
    Log::sharedLog()->logInfo(3, "VZLanguage::getCurrentLanguage()   type:%d \t\t-1", language);
    Log::sharedLog()->logInfo(3, "VZLanguage::getCurrentLanguage()   type:%d \t\t-3", language);
    return language;
}

bool VZLanguage::isIndiaLanguage()
{
    return engine::DeviceLanguage::current() == kHindi;
}

std::string VZLanguage::convertString(const std::string& text)
{
    return text;
}

std::string VZLanguage::convertString2(const std::string& text)
{
    return text;
}
