/*
 * Drives the screen registry through whole open and close sequences and checks what each leaves
 * behind: the order of layers, the dim layer 1991, the list of opened ids and the posted events.
 * Posted events pile up until takePosted() hands them over, so a test that cares only about later
 * events drains them first. Where refreshes, ticks or close callbacks matter, probe screens write
 * to the shared ProbeLog, which a test clears between passes.
 */
#include "RegistryFixture.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Invocation.h"
#include "engine/scene/LayerColor.h"

using registrytest::ProbeLog;
using registrytest::ProbeUI;
using registrytest::RegistryTest;

namespace {

using Posted = std::vector<std::pair<std::string, int>>;

int menuEffects()
{
    return static_cast<int>(engine::SimpleAudioEngine::getInstance()->getPlayingEffectCount());
}

} // namespace

TEST_F(RegistryTest, OpeningStacksTheScreenOverOneDimWithThePopInItsIdAsks)
{
    // Each row opens id over the screens in before. The dim is shared: with 215 already open,
    // opening 216 leaves a single 1991, still listed just before 215 and not between the two
    // screens.
    const struct {
        std::vector<int> before;
        int id;
        std::vector<int> children;
        int dimOpacity; // 0: no dim layer
        bool popIn;
    } cases[] = {
        {{1, 3}, 70, {1, 3, 1991, 70}, 170, false},
        {{1, 3}, 215, {1, 3, 1991, 215}, 100, true},
        {{1, 3}, 441, {1, 3, 1991, 441}, 170, true},
        {{0}, 80, {0, 80}, 0, false},
        {{1, 3}, 2, {1, 3, 2}, 0, false},
        {{1, 3, 215}, 216, {1, 3, 1991, 215, 216}, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ui()->removeAllUIObjects();
        open(c.before);
        const int lastId = ui()->getCurUIId();
        // Effects from an earlier row may still be playing, so only the difference across the open
        // is checked.
        const int effects = menuEffects();
        ASSERT_NE(nullptr, ui()->showUIById(c.id, nullptr));

        EXPECT_EQ(c.children, children());
        auto* dim = static_cast<engine::LayerColor*>(layerOf(1991));
        EXPECT_EQ(c.dimOpacity != 0, dim != nullptr);
        if (dim) {
            EXPECT_EQ(c.dimOpacity, dim->getOpacity());
            EXPECT_EQ(0, dim->getColor().r + dim->getColor().g + dim->getColor().b);
            EXPECT_EQ(960, dim->getContentSize().width);
        }
        EXPECT_EQ(c.popIn ? 0.1f : 1.0f, layerOf(c.id)->getScale());
        EXPECT_EQ(effects + (c.popIn ? 1 : 0), menuEffects());
        // Three steps must move the scale off 0.1 and four more must finish the pop-in. For a
        // screen without one, the 0.99 bound checks that the scale stays at 1.
        m_engine.step(3);
        EXPECT_GT(layerOf(c.id)->getScale(), c.popIn ? 0.1f : 0.99f);
        m_engine.step(4);
        EXPECT_FLOAT_EQ(1.0f, layerOf(c.id)->getScale()) << "the pop-in takes 0.2 s";
        EXPECT_EQ(c.id, ui()->getCurUIId());
        EXPECT_EQ(lastId, ui()->getLastUIId());
        EXPECT_FALSE(ui()->getBackMain());
    }
    // The last row left 216 open, and the repeat below relies on that. The size is measured
    // because removeAllUIObjects() does not empty this list, so ids of earlier rows can remain.
    const size_t listed = ui()->getCurUiList().size();
    takePosted();
    EXPECT_EQ(nullptr, ui()->showUIById(216, nullptr)) << "already open";
    EXPECT_EQ(listed, ui()->getCurUiList().size());
    EXPECT_TRUE(takePosted().empty());
}

// With 216 closed, 215 still needs the dim. With 215 closed only 1 and 3 remain, so the dim goes
// and getBackMain() turns true. Closing 999, which was never opened, is still announced.
TEST_F(RegistryTest, ClosingTakesTheDimAwayOnlyWhenBackAtTheCity)
{
    open({1, 3, 215, 216});
    takePosted();
    ui()->removeUIByID(216);
    EXPECT_EQ((std::vector<int>{1, 3, 1991, 215}), children());
    EXPECT_FALSE(ui()->getBackMain());
    ui()->removeUIByID(215);
    EXPECT_EQ((std::vector<int>{1, 3}), children());
    EXPECT_TRUE(ui()->getBackMain());
    ui()->removeUIByID(999);
    EXPECT_EQ((Posted{{"EVENT_REMOVE_UI", 216}, {"EVENT_REMOVE_UI", 215}, {"EVENT_REMOVE_UI", 999}}), takePosted());
    EXPECT_EQ((std::vector<int>{1, 3, 215, 216}), ui()->getCurUiList()) << "closing keeps the list";
    EXPECT_EQ(216, ui()->getCurUIId()) << "closing does not roll the current id back";
}

TEST_F(RegistryTest, AnyCloseTakesTheBuyOrTryAlertWithItsListener)
{
    open({1, 3, 217, 84});
    ProbeUI* owner = ProbeUI::create();
    owner->setUiId(84);
    ui()->getUIObject(84)->setOnCloseListener(engine::Invocation::create(owner, menu_selector(ProbeUI::closed)));
    ui()->removeUIByID(217);
    EXPECT_FALSE(ui()->hasUIObject(84));
    EXPECT_EQ(nullptr, layerOf(84));
    EXPECT_EQ(std::vector<int>{84}, ProbeLog::shared().closed);
    // 84 leaves without a removal event of its own; only 217 is announced as removed.
    EXPECT_EQ((Posted{{"EVENT_SHOW_UI", 1}, {"EVENT_SHOW_UI", 3}, {"EVENT_SHOW_UI", 217}, {"EVENT_SHOW_UI", 84},
                      {"EVENT_REMOVE_UI", 217}}),
              takePosted());
}

// Hiding is counted, not switched: a screen shows again only when each partner that hid it has
// closed. For 311 under 414 and 314 the count goes 2, 1, 0, and it reappears at 0.
TEST_F(RegistryTest, PartnersHideEachOtherBothWaysAndNested)
{
    auto visible = [](int id) { return layerOf(id)->isVisible(); };
    auto hidden = [](int id) { return ui()->getUIObject(id)->getHideCount(); };

    open({308, 70});
    EXPECT_FALSE(visible(308)) << "the shop hides the activity";
    ui()->removeUIByID(70);
    EXPECT_TRUE(visible(308));
    ui()->removeAllUIObjects();
    open({70, 308});
    EXPECT_FALSE(visible(70)) << "and the activity hides the shop";
    ui()->removeAllUIObjects();

    open({311, 312, 314});
    EXPECT_FALSE(visible(311));
    EXPECT_FALSE(visible(312));
    ui()->removeUIByID(314);
    EXPECT_TRUE(visible(311));
    EXPECT_TRUE(visible(312));
    ui()->removeAllUIObjects();

    open({311, 414, 314});
    EXPECT_EQ(2, hidden(311));
    ui()->removeUIByID(414);
    EXPECT_FALSE(visible(311));
    EXPECT_EQ(1, hidden(311));
    ui()->removeUIByID(314);
    EXPECT_TRUE(visible(311));
    EXPECT_EQ(0, hidden(311));
}

TEST_F(RegistryTest, BulkClosesShowPartnersAgainAndLeaveParkedScreensOpen)
{
    // Screens 1 and 3 stay attached although the list ends up empty. The dim outlives
    // removeCurUi() but not removeAllUiByMain().
    const struct {
        bool byMain;
        std::vector<int> children;
    } cases[] = {{true, {1, 3, 414}}, {false, {1, 3, 1991, 414}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byMain);
        ui()->removeAllUIObjects();
        open({1, 3});
        // Push and pop attach 414 without listing it, so the bulk closes leave it open. 311 and
        // 312 then each hide it once, giving the count of 2 that the closes must bring back to 0.
        ui()->pushUi(ui()->createUi(414, nullptr));
        ui()->popUi();
        open({311, 312});
        ASSERT_EQ(2, ui()->getUIObject(414)->getHideCount());
        takePosted();

        EXPECT_TRUE(c.byMain ? ui()->removeAllUiByMain() : ui()->removeCurUi());
        EXPECT_EQ(c.children, children());
        EXPECT_TRUE(layerOf(414)->isVisible());
        EXPECT_EQ(0, ui()->getUIObject(414)->getHideCount());
        EXPECT_FALSE(ui()->hasUIObject(311));
        EXPECT_FALSE(ui()->hasUIObject(312));
        EXPECT_TRUE(ui()->getCurUiList().empty());
        EXPECT_TRUE(ui()->getBackMain());
        EXPECT_TRUE(takePosted().empty()) << "bulk closes post nothing";
        EXPECT_FALSE(ui()->removeAllUiByMain()) << "nothing listed";
    }
    open({215, 216});
    ui()->removeAllUIObjects();
    EXPECT_TRUE(ui()->removeAllUiByMain()) << "listed ids answer true although their screens are gone";
}

TEST_F(RegistryTest, ParkedScreensAttachAfterARefreshUnlistedAndUnannounced)
{
    ASSERT_TRUE(UIIdTable::setCreator(312, &ProbeUI::make));
    ASSERT_TRUE(UIIdTable::setCreator(404, &ProbeUI::make));
    open({1, 3});
    takePosted();
    ui()->pushUi(ui()->createUi(404, nullptr));
    ui()->pushUi(ui()->createUi(312, nullptr));
    EXPECT_FALSE(ui()->hasUIObject(312));

    // One pop attaches the whole parked list in push order, 404 before 312, and refreshes each.
    ui()->popUi();
    EXPECT_EQ((std::vector<int>{404, 312}), ProbeLog::shared().refreshed);
    EXPECT_EQ((std::vector<int>{1, 3, 1991, 404, 312}), children());
    EXPECT_TRUE(ui()->hasUIObject(312));
    EXPECT_EQ((std::vector<int>{1, 3}), ui()->getCurUiList());
    EXPECT_TRUE(takePosted().empty());
    ui()->popUi();
    EXPECT_EQ(2u, ProbeLog::shared().refreshed.size()) << "the parked list was emptied";

    ProbeLog::shared().ticks.clear();
    ui()->tick(1.0f / 30);
    EXPECT_EQ((std::vector<int>{312, 404}), ProbeLog::shared().ticks);
}

TEST_F(RegistryTest, TickRunsNewestFirstAndSkipsWhatClosedInThePass)
{
    for (int id : {311, 312, 313}) {
        ASSERT_TRUE(UIIdTable::setCreator(id, &ProbeUI::make));
    }
    open({313, 1, 311, 312});
    ui()->tick(1.0f / 30);
    EXPECT_EQ((std::vector<int>{312, 311, 313}), ProbeLog::shared().ticks);

    ProbeLog::shared().ticks.clear();
    // The pair reads as the ticking screen, then the screen to close: 312 runs first and closes
    // 311, which loses its turn, while 313 still gets one.
    ProbeLog::shared().closeOnTick = {312, 311};
    ui()->tick(1.0f / 30);
    EXPECT_EQ((std::vector<int>{312, 313}), ProbeLog::shared().ticks);

    ProbeLog::shared().ticks.clear();
    ProbeLog::shared().closeOnTick = {313, 313};
    ui()->tick(1.0f / 30);
    EXPECT_EQ((std::vector<int>{312, 313}), ProbeLog::shared().ticks) << "a screen closing itself in its tick";
    EXPECT_FALSE(ui()->hasUIObject(313));
}
