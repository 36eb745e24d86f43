/*
 * Builds the name label of an item, with green, blue, purple and orange for qualities 2 to 5 and
 * near white for any other value.
 */
#include "game/battle/ItemNameLabel.h"

#include "engine/scene/LabelTTF.h"
#include "game/common/VZLanguage.h"
#include "game/data/tables/ItemData.h"

namespace {

engine::Color3B qualityColour(int quality)
{
    switch (quality) {
    case 2:
        return engine::Color3B(10, 255, 0);
    case 3:
        return engine::Color3B(0, 200, 255);
    case 4:
        return engine::Color3B(215, 0, 255);
    case 5:
        return engine::Color3B(255, 126, 0);
    default:
        return engine::Color3B(240, 240, 240);
    }
}

} // namespace

engine::LabelTTF* createItemNameLabel(const ItemData* item)
{
    // The item is read without a check, so it must not be null.
    engine::LabelTTF* label = engine::LabelTTF::create(VZLanguage::share()->getString(item->getName()), "Arial", 24);
    label->setColor(qualityColour(item->getQuality()));
    label->enableStroke(engine::Color3B(0, 0, 0), 1);
    // The label's position is the middle of its lower edge, so names of different lengths stay
    // centred.
    label->setAnchorPoint(engine::Point(0.5f, 0));
    return label;
}
