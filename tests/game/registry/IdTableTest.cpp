/*
 * Checks the table that maps screen ids to wrappers, and the wrappers themselves. Ids are looked
 * up in the table directly and through the manager, which must agree on what exists. The remaining
 * tests use a probe wrapper to check where a screen is placed in its layer and how repeated hiding
 * and showing adds up.
 */
#include "RegistryFixture.h"

#include "game/ui/screens/PlaceholderLayer.h"
#include "game/ui/screens/PlaceholderUI.h"

#include <set>

using registrytest::ProbeUI;
using registrytest::RegistryTest;

TEST_F(RegistryTest, EveryListedIdOpensAPlaceholderNamedAfterItsScreen)
{
    const std::vector<UIIdEntry>& rows = UIIdTable::entries();
    std::set<int> ids;
    for (const UIIdEntry& row : rows) {
        SCOPED_TRACE(row.id);
        // Inserting reports false for an id already in the set, which is how a double entry shows.
        EXPECT_TRUE(ids.insert(row.id).second) << "listed once";
        if (row.create) {
            continue; // a built screen, no longer a placeholder
        }
        auto* wrapper = dynamic_cast<PlaceholderUI*>(UIIdTable::create(row.id, nullptr));
        ASSERT_NE(nullptr, wrapper);
        EXPECT_EQ(row.screen, wrapper->getScreen()->getName());
        EXPECT_EQ(wrapper->getLayer(), wrapper->getScreen()->getParent());
        // Only the value No refuses the back key. A row with NotWhileBuying counts as supporting
        // it here, since no purchase is running.
        EXPECT_EQ(row.backKey != UIBackKey::No, wrapper->supportBackKey());
    }
    // Adding or removing a row means changing this number too.
    EXPECT_EQ(82u, rows.size());
    for (int id : {2, 40, 41, 218}) {
        EXPECT_EQ(UIBackKey::No, UIIdTable::find(id)->backKey) << id;
    }
    for (int id : {70, 210}) {
        EXPECT_EQ(UIBackKey::NotWhileBuying, UIIdTable::find(id)->backKey) << id;
    }
    EXPECT_EQ(UITick::None, UIIdTable::find(80)->tick) << "the pause screen ticks nothing";
    EXPECT_EQ(UITick::ResultTime, UIIdTable::find(442)->tick);

    ::testing::internal::CaptureStderr();
    // Opening through the manager hands the id on to the wrapper and logs which screen the
    // placeholder stands for.
    UIObject* shop = ui()->showUIById(70, nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(70u, shop->getUiId());
    EXPECT_NE(std::string::npos, log.find("placeholder screen NewShopLayer for UI 70")) << log;
}

TEST_F(RegistryTest, IdsOutsideTheTableBuildNothing)
{
    // An id that is not listed cannot be bound to a creator either: binding changes a row and
    // never adds one.
    for (int id : {10, 20, 42, 5, 999}) {
        EXPECT_EQ(nullptr, UIIdTable::find(id)) << id;
        EXPECT_EQ(nullptr, ui()->createUi(id, nullptr)) << id;
        EXPECT_FALSE(UIIdTable::setCreator(id, &ProbeUI::make)) << id;
    }
    ASSERT_TRUE(UIIdTable::setCreator(304, &ProbeUI::make));
    EXPECT_NE(nullptr, dynamic_cast<ProbeUI*>(ui()->createUi(304, nullptr))) << "a bound wrapper replaces the placeholder";
}

TEST_F(RegistryTest, WrappersPlaceTheirScreenAsTheirRowSays)
{
    const struct {
        UIPlacement placement;
        float x;
        float y;
    } cases[] = {
        {UIPlacement::Centred, 380, 270}, {UIPlacement::Middle, 480, 320}, {UIPlacement::Shifted, 435, 302},
        {UIPlacement::Origin, 0, 0},      {UIPlacement::Own, 7, 9},
    };
    for (const auto& c : cases) {
        ProbeUI* wrapper = ProbeUI::create();
        engine::Node* screen = engine::Node::create();
        screen->setContentSize(engine::Size(200, 100));
        // A start position other than zero tells Own, which leaves it alone, from Origin, which
        // resets it.
        screen->setPosition(engine::Point(7, 9));
        wrapper->place(screen, c.placement);
        EXPECT_EQ(wrapper->getLayer(), screen->getParent());
        EXPECT_EQ(c.x, screen->getPosition().x) << static_cast<int>(c.placement);
        EXPECT_EQ(c.y, screen->getPosition().y) << static_cast<int>(c.placement);
    }
    ProbeUI* wrapper = ProbeUI::create();
    EXPECT_EQ(960, wrapper->getLayer()->getContentSize().width);
    EXPECT_EQ(0.5f, wrapper->getLayer()->getAnchorPoint().x);
}

TEST_F(RegistryTest, HidingNestsAndShowingNeverGoesBelowZero)
{
    ProbeUI* wrapper = ProbeUI::create();
    const struct {
        bool visible;
        int count;
        bool shown;
    } steps[] = {{true, 0, true}, {false, 1, false}, {false, 2, false}, {true, 1, false}, {true, 0, true}, {true, 0, true}};
    for (const auto& step : steps) {
        wrapper->setVisible(step.visible);
        EXPECT_EQ(step.count, wrapper->getHideCount());
        EXPECT_EQ(step.shown, wrapper->getLayer()->isVisible());
    }
    open({1, 3, 215});
    // True hides and false shows. The answer tells whether the screen is open, so 216, which was
    // not opened, gives false.
    EXPECT_TRUE(ui()->hideUIById(215, true));
    EXPECT_FALSE(layerOf(215)->isVisible());
    EXPECT_TRUE(ui()->hideUIById(215, false));
    EXPECT_TRUE(layerOf(215)->isVisible());
    EXPECT_FALSE(ui()->hideUIById(216, true));
}
