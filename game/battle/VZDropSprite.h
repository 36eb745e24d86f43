#pragma once

#include "game/battle/VZThrownSprite.h"

#include <string>

// A pickup thrown up from a dead role: it flies, falls, bounces off the floor and the window
// edges, lands with a sound, then lies still (currencies) or bobs (items) until a hero walks over
// it. It joins the battle's drop list at the top of its arc; only then can it be taken.
class VZDropSprite : public VZThrownSprite {
public:
    static VZDropSprite* create();

    VZDropSprite();
    ~VZDropSprite() override;

    // Keeps the item and adds it to the battle's drop summary; an item gets its name label.
    void setItemData(ItemData* item) override;

    // The picture (sprite frame or file) and random start speeds.
    void initWith(const std::string& fileName);
    void update(float dt) override;
    // Big type 3 is never taken by walking over it, big type 4 not in the season tower.
    bool canPickUp(float dt, int missionType) const;
    // Taken by a hero: the pickup sound, the item into the inventory, the sprite gone.
    void removeSelf();
    void actionEnd();

    bool isListed() const { return m_listed; }
    bool isResting() const { return m_resting; }

private:
    void bounceOffEdges();
    void land(float floor);

    bool m_listed = false;
    bool m_landed = false;
    bool m_resting = false;
};
