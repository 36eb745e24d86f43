/*
 * Takes a snapshot of the save's memory when constructed and puts it back on restore. It has to be
 * created before the transaction changes anything, because it records the values it finds at that
 * moment. Row and hero objects are remembered by pointer and changed in place, so pointers held
 * elsewhere see the restored values.
 */
#include "game/data/hub/SaveMemory.h"

#include "engine/base/Dictionary.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"

#include <algorithm>

SaveMemory::SaveMemory(UserData* save) : m_save(save), m_currencies(save->heldCurrencies())
{
    engine::Dictionary* rows = save->getBackPackData()->getDicPackItems();
    // A separate dictionary is needed, since rows added to or removed from the backpack later must
    // not change the snapshot. Retaining it also keeps removed row objects alive for
    // restoreBackpack.
    m_rows = engine::Dictionary::createWithDictionary(rows);
    m_rows->retain();
    for (const auto& element : *m_rows) {
        auto* row = static_cast<BackPackItemData*>(element.getObject());
        m_values.push_back(
            {row, row->getItemID(), row->getItemNum(), row->getLV(), row->getRoleID(), row->getEquipIndex()});
    }
    for (engine::Ref* object : *save->getArrayRoleData()) {
        auto* role = static_cast<RoleData*>(object);
        if (role->getISOwen()) {
            m_owned.push_back(role);
        }
    }
}

SaveMemory::~SaveMemory()
{
    m_rows->release();
}

void SaveMemory::restore()
{
    m_save->restoreCurrencies(m_currencies);
    m_save->reloadUserRow();
    restoreBackpack();
    restoreHeroes();
}

void SaveMemory::restoreBackpack()
{
    BackPackData* pack = m_save->getBackPackData();
    // The backpack gets its own copy, so its later changes do not reach m_rows.
    pack->setDicPackItems(engine::Dictionary::createWithDictionary(m_rows));
    for (const RowValues& values : m_values) {
        values.row->setItemID(values.itemId);
        values.row->setItemNum(values.count);
        values.row->setLV(values.level);
        values.row->setRoleID(values.heroId);
        values.row->setEquipIndex(values.equipIndex);
    }
    pack->removeItemNotification();
}

// A hero made owned inside the transaction is not owned after all.
void SaveMemory::restoreHeroes()
{
    engine::Array* players = m_save->getPlayers();
    for (engine::Ref* object : *m_save->getArrayRoleData()) {
        auto* role = static_cast<RoleData*>(object);
        // Heroes owned at the snapshot and heroes still not owned need no change.
        if (!role->getISOwen() || std::find(m_owned.begin(), m_owned.end(), role) != m_owned.end()) {
            continue;
        }
        role->setISOwen(false);
        // Counting down keeps the remaining indexes valid when an entry is removed. The test
        // before the decrement ends the loop at 0 without the unsigned index wrapping around.
        for (unsigned int i = players->count(); i-- > 0;) {
            if (static_cast<PlayerData*>(players->objectAtIndex(i))->getRoleData() == role) {
                players->removeObjectAtIndex(i);
            }
        }
    }
}
