/*
 * Builds the ten-draw result screen from a fixed look and adds the card grid to it. The presenter
 * drives both the shared result parts and the grid, as its data source and its delegate.
 */
#include "game/shop/chests/VZChestTenTimeView.h"

#include "game/common/VZLeakUtils.h"
#include "game/shop/chests/VZChestTenTimePresenter.h"
#include "game/ui/views/VZGridView.h"

namespace {

ChestResultLook tenTimeLook()
{
    ChestResultLook look;
    look.content = engine::Size(568, 438);
    look.background = "chest/UI_chest_BG04.png";
    look.backgroundSize = engine::Size(568, 438);
    look.badge = engine::Point(-170, 220);
    look.buttonSize = engine::Size(97, 56);
    look.buyAgain = engine::Point(-100, -150);
    look.close = engine::Point(100, -150);
    look.price = engine::Point(-115, -105);
    look.priceColor = engine::Color3B(233, 150, 20);
    look.priceIcon = engine::Point(-130, -105);
    return look;
}

} // namespace

VZChestTenTimeView* VZChestTenTimeView::create()
{
    return engine::createWithInit<VZChestTenTimeView>();
}

VZChestTenTimeView::VZChestTenTimeView()
{
    VZLeakUtils::share()->addClass("VZChestTenTimeView");
}

VZChestTenTimeView::~VZChestTenTimeView()
{
    VZLeakUtils::share()->removeClass("VZChestTenTimeView");
}

bool VZChestTenTimeView::init()
{
    // The presenter comes first because initWithLook() takes it. If that call fails, init() stops
    // before a grid exists.
    m_presenter = new VZChestTenTimePresenter(this);
    if (!initWithLook(tenTimeLook(), m_presenter)) {
        return false;
    }
    m_grid = VZGridView::create();
    m_grid->setDataSource(m_presenter);
    m_grid->setDelegate(m_presenter);
    m_grid->setItemPartner(engine::Node::create());
    // Five columns of 98 make 490, so starting at -245 centres the cards on the screen's origin.
    m_grid->setPosition(-245, -104.5f);
    addChild(m_grid);
    return true;
}
