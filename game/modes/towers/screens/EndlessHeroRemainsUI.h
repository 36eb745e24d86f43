#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "game/ui/widgets/WidgetControl.h"

// The offset of a cell of a four-column grid, rows going down from the origin.
engine::Point getHeroOffSet(int index, const engine::Size& cell);

// The tower screen's grid of the owned heroes, alive ones first: one icon per hero, alive or
// dead, without the hero's identity.
class EndlessHeroRemainsUI : public WidgetControl {
public:
    static EndlessHeroRemainsUI* create();

    EndlessHeroRemainsUI();
    bool init() override;

    // Redraws the icons when the number of owned or alive heroes of the mode's run changed.
    virtual void updateHero(int mode);

    int getShownCount() const { return m_count; }
    int getShownAlive() const { return m_alive; }

private:
    void drawIcons(int count, int alive);

    int m_count = 0;
    int m_alive = 0;
};
