/*
 * Puts the one-draw result screen together from a set of positions and sizes, a presenter and one
 * reward card. init creates the presenter first because initWithLook takes it, and the card last,
 * so getRewardItem returns null until the shared parts are built.
 */
#include "game/shop/chests/VZChestOneTimeView.h"

#include "game/common/VZLeakUtils.h"
#include "game/shop/chests/VZChestOneTimePresenter.h"
#include "game/shop/chests/VZChestRewardItemView.h"

namespace {

ChestResultLook oneTimeLook()
{
    ChestResultLook look;
    look.content = engine::Size(274, 270);
    look.background = "chest/UI_chest_BG03.png";
    // Each side is 1.2 times the content: 274 x 1.2 = 328.8 and 270 x 1.2 = 324.
    look.backgroundSize = engine::Size(328.8f, 324);
    look.badge = engine::Point(-85, 160);
    look.buttonSize = engine::Size(110, 56);
    // At 110 wide the two buttons span -135 to -25 and 25 to 135, just inside the content's half
    // width of 137.
    look.buyAgain = engine::Point(-80, -90);
    look.close = engine::Point(80, -90);
    look.price = engine::Point(-98, -45);
    look.priceColor = engine::Color3B(233, 143, 19);
    look.priceIcon = engine::Point(-110, -45);
    return look;
}

} // namespace

VZChestOneTimeView* VZChestOneTimeView::create()
{
    return engine::createWithInit<VZChestOneTimeView>();
}

VZChestOneTimeView::VZChestOneTimeView()
{
    VZLeakUtils::share()->addClass("VZChestOneTimeView");
}

VZChestOneTimeView::~VZChestOneTimeView()
{
    VZLeakUtils::share()->removeClass("VZChestOneTimeView");
}

bool VZChestOneTimeView::init()
{
    m_presenter = new VZChestOneTimePresenter(this);
    if (!initWithLook(oneTimeLook(), m_presenter)) {
        return false;
    }
    m_reward = VZChestRewardItemView::create();
    m_reward->setPosition(0, 24);
    addChild(m_reward);
    return true;
}
