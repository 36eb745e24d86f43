#pragma once

class ItemData;

// What a dying enemy leaves: it rolls the mission's drop tables for its rank and hands each
// drop to dropItem, which the fighting role turns into pickups. A base of every battle role.
class VZRoleDrop {
public:
    VZRoleDrop();
    virtual ~VZRoleDrop();

    // Does nothing here; the fighting role spawns the pickup.
    virtual void dropItem(ItemData* item);
    virtual int getEnemyType() const { return m_enemyType; }
    virtual void setEnemyType(int type) { m_enemyType = type; }

private:
    VZRoleDrop(const VZRoleDrop&) = delete;
    VZRoleDrop& operator=(const VZRoleDrop&) = delete;

    int m_enemyType = 0;
};
