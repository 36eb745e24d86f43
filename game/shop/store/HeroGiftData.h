#pragma once

#include "engine/base/Ref.h"

#include <string>

// The hero whose gift pack the main menu advertises: the first entry of "data/gift_hero.txt"
// (plain JSON) whose hero has a pack on offer.
class HeroGiftData : public engine::Ref {
public:
    // Nothing when no entry's hero has a pack on offer or the file is missing.
    static HeroGiftData* create();

    virtual std::string getHeroId() const { return m_heroId; }
    virtual std::string getGiftName() const { return m_giftName; }

    HeroGiftData();
    ~HeroGiftData() override;
    virtual bool init();

private:
    std::string m_heroId;
    std::string m_giftName;
};
