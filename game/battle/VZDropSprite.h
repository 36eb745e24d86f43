#pragma once

#include "engine/scene/Sprite.h"
#include "game/common/DataProperty.h"

#include <string>

class ItemData;

// A pickup thrown up from a dead role: it flies, falls, bounces off the floor and the window
// edges, lands with a sound, then lies still (currencies) or bobs (items) until a hero walks over
// it. It joins the battle's drop list at the top of its arc; only then can it be taken.
class VZDropSprite : public engine::Sprite {
public:
    static VZDropSprite* create();

    VZDropSprite();
    ~VZDropSprite() override;
    bool init() override;

    virtual ItemData* getItemData() const { return m_item; }
    // Keeps the item and adds it to the battle's drop summary; an item gets its name label.
    virtual void setItemData(ItemData* item);
    QV_PROPERTY(float, MapHeight)
    QV_PROPERTY(float, StartRotation)
    QV_PROPERTY(float, Gravity)
    QV_PROPERTY(float, SpeedX)
    QV_PROPERTY(float, SpeedY)
    QV_PROPERTY(float, SpeedAddX)
    QV_PROPERTY(float, SpeedAddY)
    QV_PROPERTY(float, Angle)
    QV_PROPERTY(float, AlphaTimes)

public:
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

    ItemData* m_item = nullptr;
    bool m_listed = false;
    bool m_landed = false;
    bool m_resting = false;
};
