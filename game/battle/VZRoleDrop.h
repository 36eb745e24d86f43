#pragma once

#include <string>

namespace engine {
class Array;
}

class ItemData;
class VZDropData;

// What a dying enemy leaves: it rolls the mission's drop tables for its rank (1 normal, 2 elite,
// 3 boss) and hands each drop to dropItem, which the fighting role turns into pickups. A base of
// every battle role.
class VZRoleDrop {
public:
    VZRoleDrop();
    virtual ~VZRoleDrop();

    // Does nothing here; the fighting role spawns the pickup.
    virtual void dropItem(ItemData* item);
    virtual int getEnemyType() const { return m_enemyType; }
    virtual void setEnemyType(int type) { m_enemyType = type; }

    void drop(int enemyType);
    void dropCoin(VZDropData* drop);
    void dropExp(VZDropData* drop);
    void dropScore(VZDropData* drop);
    void dropItems(VZDropData* drop);

    // The drop records of a ";"-separated list of drop group ids, each with its position in the
    // list as item type; empty pieces are skipped but keep their position.
    static engine::Array* readDropData(const std::string& ids, bool starFlag);

private:
    VZRoleDrop(const VZRoleDrop&) = delete;
    VZRoleDrop& operator=(const VZRoleDrop&) = delete;

    void dropCopyOf(int itemId, int amount);

    int m_enemyType = 0;
};
