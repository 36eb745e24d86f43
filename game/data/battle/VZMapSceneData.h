/*
 * Keeps a layer's settings together with its items; create gives an empty layer that initWithDic
 * then fills.
 */
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/common/DataProperty.h"

#include <string>

// One parallax layer of a battle map with its placed items.
class VZMapSceneData : public engine::Ref {
public:
    static VZMapSceneData* create();
    virtual bool init();

    QV_PROPERTY(int, Zorder)
    QV_PROPERTY(engine::Array*, ArrayItems)
    QV_PROPERTY(int, PosType)
    QV_PROPERTY(std::string, SceneName)
    QV_PROPERTY(float, Speed)

public:
    // Null changes nothing; items are appended to those already held.
    void initWithDic(engine::Dictionary* layer);

    VZMapSceneData();
    ~VZMapSceneData() override;

private:
    // The reference the destructor releases; ArrayItems starts out pointing to the same array.
    engine::Array* m_ownedItems;
};
