/*
 * Draws a small grid with one icon per owned hero, the alive ones in front. updateHero() counts
 * the owned and alive heroes and calls drawIcons() only if either number differs from what is
 * shown. Icons are found again by their names, "remain_0" onwards, so a redraw reuses them and
 * adds or removes only the difference.
 */
#include "game/modes/towers/screens/EndlessHeroRemainsUI.h"

#include "engine/base/Array.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/hub/UserData.h"
#include "game/modes/towers/records/EndlessHeroLocalData.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/ui/widgets/WidgetCreate.h"

#include <string>

namespace {

const engine::Size kCell(20, 22);
const engine::Point kGridOrigin(11, 126);

std::string iconName(int index)
{
    return "remain_" + std::to_string(index);
}

} // namespace

// Gives the centre of the cell; y is negative because rows go down. For index 5 and a 20 by 22
// cell, column 1 and row 1 give (30, -33), which kGridOrigin moves to (41, 93).
engine::Point getHeroOffSet(int index, const engine::Size& cell)
{
    const int column = index % 4;
    const int row = index / 4;
    return engine::Point(column * cell.width + cell.width / 2, -row * cell.height - cell.height / 2);
}

EndlessHeroRemainsUI* EndlessHeroRemainsUI::create()
{
    return engine::createWithInit<EndlessHeroRemainsUI>();
}

EndlessHeroRemainsUI::EndlessHeroRemainsUI()
    : WidgetControl("EndlessHeroRemainsUI")
{
}

bool EndlessHeroRemainsUI::init()
{
    if (!WidgetControl::init()) {
        return false;
    }
    engine::ui::ImageView* background = engine::ui::ImageView::create();
    background->setName("bg_image");
    background->loadTexture("endless/UI_endless_BG13.png");
    // The size is read only after the texture is loaded, and the control takes it over as its own.
    const engine::Size size = background->getContentSize();
    background->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(background);
    setSize(size);
    const std::string title = VZLanguage::share()->getString("剩余英雄");
    if (engine::ui::Label* label = WidgetCreate::createLabel(engine::Size(98, 27), "txt_title", 1,
                                                             engine::Point(48, 138), ",16,145,145,145,1,1", title)) {
        addChild(label);
    }
    return true;
}

void EndlessHeroRemainsUI::updateHero(int mode)
{
    engine::Array* players = DataManager::shareDataManager()->getUserData()->getPlayers();
    const int count = players ? static_cast<int>(players->count()) : 0;
    int alive = 0;
    for (int i = 0; i < count; ++i) {
        auto* player = dynamic_cast<PlayerData*>(players->objectAtIndex(i));
        // An entry without role data is still part of count but never of alive, so it appears as a
        // dead icon.
        if (player && player->getRoleInfoData() &&
            getEndlessRoleUserData(mode)->getHero(player->getRoleInfoData()->getID()).lifeStatus == kEndlessHeroAlive) {
            ++alive;
        }
    }
    // The mode is not compared: two runs with equal counts look the same, so nothing needs
    // redrawing.
    if (count != m_count || alive != m_alive) {
        drawIcons(count, alive);
    }
}

void EndlessHeroRemainsUI::drawIcons(int count, int alive)
{
    for (int k = 0; k < count; ++k) {
        auto* icon = dynamic_cast<engine::ui::ImageView*>(getChildByName(iconName(k)));
        if (!icon) {
            icon = engine::ui::ImageView::create();
            icon->setName(iconName(k));
            icon->setPosition(getHeroOffSet(k, kCell) + kGridOrigin);
            addChild(icon, 2);
        }
        // The texture is set on reused icons too, because a hero's death moves the border between
        // alive and dead.
        icon->loadTexture(k < alive ? "endless/UI_endless_PIC01.png" : "endless/UI_endless_PIC02.png");
    }
    // Needs the old m_count, so the fields are updated only afterwards. Going from 5 heroes to 3
    // removes "remain_3" and "remain_4".
    for (int k = count; k < m_count; ++k) {
        if (engine::ui::Widget* icon = getChildByName(iconName(k))) {
            icon->removeFromParent();
        }
    }
    m_count = count;
    m_alive = alive;
}
