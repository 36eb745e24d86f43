/*
 * Checks how screens built on WidgetLayer and WidgetControl load a JSON layout, fit it to the
 * window, take touches and translate labels. A test starts a HeadlessEngine, preceded by a
 * static-data package where the language table is needed, and then creates its screen. Creation
 * loads the layout, while entering the scene is what moves and scales the listed widgets.
 * TestScreen supplies the name lists that steer this adaptation, and Below sits behind a screen in
 * the touch order to count what gets through. The expected positions follow from a design size of
 * 960 by 640.
 */
#include "game/app/HookConnections.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/WidgetControl.h"
#include "game/ui/widgets/WidgetLayer.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

#include "tests/support/DataPackage.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string kScreen = std::string(QV_FIXTURES_DIR) + "/layouts/screen.json";
const std::string kDialog = std::string(QV_FIXTURES_DIR) + "/layouts/dialog.json";

// A static-data database holding only the language table: "返回" is "Back" in every language.
std::string languageTable()
{
    const std::vector<std::string> columns = {"id", "Key", "CN", "ZhHant", "EN", "French", "Italian", "German",
        "Spanish", "Russian", "Korean", "Japanese", "Hungarian", "Portuguese", "Arabic", "Thai", "Viet", "Turkish",
        "Finnish", "Indonesian", "Norsk", "Pilipinas"};
    // Every cell starts as "Back" and the first two are then replaced by the id and the key, so
    // the row stays as long as the column list when a language is added.
    std::vector<std::string> back(columns.size(), "Back");
    back[0] = "1";
    back[1] = "返回";
    return qvtest::tableSql("language", columns, {std::vector<std::string>(columns.size(), "note"), back});
}

engine::Array* names(const std::vector<std::string>& list)
{
    engine::Array* array = engine::Array::create();
    for (const std::string& name : list) {
        array->addObject(engine::String::create(name));
    }
    return array;
}

// A screen naming its adapting widgets the way the game's screens do.
class TestScreen : public WidgetLayer {
public:
    // The layout file and the modal flag are set here because init(), which create() calls next,
    // already reads the layout.
    TestScreen(const std::string& layout, bool modal)
        : WidgetLayer("TestScreen")
    {
        m_layoutFile = layout;
        m_modal = modal;
    }

    // A screen whose init() fails, for instance on a missing layout file, is deleted and answered
    // as null. Otherwise the autorelease pool takes over the creation reference, so a caller must
    // add the screen to a parent or retain it to keep it.
    static TestScreen* create(const std::string& layout, bool modal)
    {
        auto* screen = new TestScreen(layout, modal);
        if (screen->init()) {
            screen->autorelease();
            return screen;
        }
        delete screen;
        return nullptr;
    }

    // Order matters in this list: both img_black and img_stripe are widened to the window, but
    // only the first entry is also stretched in height. In a window 720 high, img_black gets 1.125
    // and img_stripe stays at 1.
    engine::Array* listScaleX() override { return names({"img_black", "img_stripe", "img_missing"}); }
    engine::Array* listAlignLeft() override { return names({"btn_back"}); }
    engine::Array* listAlignRight() override { return names({"btn_shop"}); }
    engine::Array* listAlignBottom() override { return names({"img_bottom"}); }
    engine::Array* listAlignTop() override { return names({"img_top"}); }

    // Needs a loaded layout, since a screen with an empty layout file has no root widget to
    // search.
    engine::ui::Widget* child(const std::string& name) { return getRootWidget()->getChildByName(name); }
};

class Below : public engine::TouchDelegate {
public:
    bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override
    {
        // Answering true claims the touch, and the counter shows whether a touch got past the
        // screen in front.
        ++began;
        return true;
    }
    int began = 0;
};

engine::TouchDispatcher* dispatcher()
{
    return engine::Director::getInstance()->getTouchDispatcher();
}

// Expected results for one window size. firstScaleX holds for both scaled widgets, while their
// vertical scales are kept apart because they differ in tall windows.
struct WindowCase {
    const char* name;
    float width;
    float height;
    float leftX, rightX, bottomY, topY;
    float firstScaleX, firstScaleY, secondScaleY;
};

class WidgetLayerWindowTest : public testing::TestWithParam<WindowCase> {};

} // namespace

TEST_P(WidgetLayerWindowTest, ListedWidgetsAdaptOnFirstEntry)
{
    const WindowCase& c = GetParam();
    qvtest::DataPackage package({languageTable()});
    qvtest::HeadlessEngine engine(engine::Size(c.width, c.height));
    TestScreen* screen = TestScreen::create(kScreen, false);
    ASSERT_NE(nullptr, screen);
    // Still at its layout position: creating the screen does not adapt it, entering the scene
    // does.
    EXPECT_FLOAT_EQ(50, screen->child("btn_back")->getPositionX());

    engine.scene()->addChild(screen);

    EXPECT_FLOAT_EQ(c.leftX, screen->child("btn_back")->getPositionX());
    EXPECT_FLOAT_EQ(c.rightX, screen->child("btn_shop")->getPositionX());
    EXPECT_FLOAT_EQ(600, screen->child("btn_shop")->getPositionY());
    EXPECT_FLOAT_EQ(c.bottomY, screen->child("img_bottom")->getPositionY());
    EXPECT_FLOAT_EQ(c.topY, screen->child("img_top")->getPositionY());
    EXPECT_FLOAT_EQ(480, screen->child("img_top")->getPositionX());
    EXPECT_FLOAT_EQ(c.firstScaleX, screen->child("img_black")->getScaleX());
    EXPECT_FLOAT_EQ(c.firstScaleY, screen->child("img_black")->getScaleY());
    EXPECT_FLOAT_EQ(c.firstScaleX, screen->child("img_stripe")->getScaleX());
    EXPECT_FLOAT_EQ(c.secondScaleY, screen->child("img_stripe")->getScaleY());

    // Leaving and entering again does not adapt twice.
    screen->retain();
    screen->removeFromParent();
    engine.scene()->addChild(screen);
    screen->release();
    EXPECT_FLOAT_EQ(c.rightX, screen->child("btn_shop")->getPositionX());
}

// Half of the extra size goes to each side. At 1136 wide the surplus is 176, so the left button
// moves from 50 to -38 and the right one from 900 to 988. At 720 high the surplus is 80, so the
// bottom image drops from 30 to -10 and the top one rises from 610 to 650.
INSTANTIATE_TEST_SUITE_P(Windows, WidgetLayerWindowTest,
    testing::Values(WindowCase{"Wider", 1136, 640, -38, 988, 30, 610, 1136.0f / 960, 1, 1},
        WindowCase{"Taller", 960, 720, 50, 900, -10, 650, 1, 1.125f, 1},
        WindowCase{"Design", 960, 640, 50, 900, 30, 610, 1, 1, 1}),
    [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(WidgetLayerTest, ModalScreenIsCentredAndClaimsEveryTouch)
{
    qvtest::HeadlessEngine engine(engine::Size(1136, 640));
    Below below;
    dispatcher()->addTargetedDelegate(&below, 100, true);
    TestScreen* modal = TestScreen::create(kDialog, true);
    engine.scene()->addChild(modal);

    // The 400 by 300 dialog is centred: (1136 - 400) / 2 = 368 and (640 - 300) / 2 = 170.
    EXPECT_FLOAT_EQ(368, modal->getRootWidget()->getPositionX());
    EXPECT_FLOAT_EQ(170, modal->getRootWidget()->getPositionY());
    EXPECT_EQ(1, modal->getTouchPriority());
    // The point (5, 5) lies outside the dialog, yet the modal screen at priority 1 takes the touch
    // before the delegate at 100 sees it.
    dispatcher()->touchBegan(1, engine::Point(5, 5));
    dispatcher()->touchEnded(1, engine::Point(5, 5));
    EXPECT_EQ(0, below.began);
    // The delegate lives on the stack, so it has to leave the dispatcher before the test returns.
    dispatcher()->removeDelegate(&below);
}

TEST(WidgetLayerTest, NonModalScreenLetsTouchesOutsideItsWidgetsThrough)
{
    qvtest::HeadlessEngine engine;
    Below below;
    dispatcher()->addTargetedDelegate(&below, 100, true);
    TestScreen* screen = TestScreen::create(kDialog, false);
    engine.scene()->addChild(screen);
    int taps = 0;
    screen->getRootWidget()->getChildByName("btn_ok")->addTouchEventListener(
        [&taps](engine::Ref*, engine::ui::TouchEventType type) { taps += type == engine::ui::TOUCH_EVENT_ENDED; });

    EXPECT_FLOAT_EQ(0, screen->getRootWidget()->getPositionX());
    EXPECT_FLOAT_EQ(400, screen->getContentSize().width);
    // The first touch misses the 400 by 300 dialog, which stays at the origin, and reaches the
    // delegate below. The second hits btn_ok, which claims it, so each counter ends at 1.
    dispatcher()->touchBegan(1, engine::Point(700, 500));
    dispatcher()->touchEnded(1, engine::Point(700, 500));
    dispatcher()->touchBegan(2, engine::Point(200, 50));
    dispatcher()->touchEnded(2, engine::Point(200, 50));

    EXPECT_EQ(1, below.began);
    EXPECT_EQ(1, taps);
    dispatcher()->removeDelegate(&below);
}

TEST(WidgetLayerTest, TouchLogNamesTheScreenPriorityAndAnswer)
{
    qvtest::HeadlessEngine engine;
    class LoggedScreen : public WidgetLayer {
    public:
        LoggedScreen() : WidgetLayer("LoggedScreen")
        {
            m_layoutFile = kDialog;
            m_touchLog = true;
            m_layoutTouchPriority = -1;
        }
    };
    LoggedScreen* screen = engine::createWithInit<LoggedScreen>();
    engine.scene()->addChild(screen);

    // Capture starts after the screen has entered the scene, so the log holds just the output of
    // this one touch.
    testing::internal::CaptureStderr();
    dispatcher()->touchBegan(1, engine::Point(200, 50));
    dispatcher()->touchEnded(1, engine::Point(200, 50));
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_NE(std::string::npos, log.find("LoggedScreen - ccTouchBegan(-1) true"));
    EXPECT_NE(std::string::npos, log.find("LoggedScreen - ccTouchEnded(-1)"));
}

TEST(WidgetLayerTest, EmptyLayoutInitialisesWithoutRootAndAnswersItsFileName)
{
    qvtest::HeadlessEngine engine(engine::Size(1136, 640));
    TestScreen* empty = TestScreen::create("", false);
    ASSERT_NE(nullptr, empty);
    engine.scene()->addChild(empty);
    EXPECT_EQ(nullptr, empty->getRootWidget());
    EXPECT_EQ("", empty->getUIName());

    TestScreen* screen = TestScreen::create(kDialog, true);
    EXPECT_EQ(kDialog, screen->getUIName());
    // The empty screen and the dialog screen are both counted under the name given to the base
    // class. The check comes before the failing creation below.
    EXPECT_EQ(2, VZLeakUtils::share()->getCount("TestScreen"));
    EXPECT_EQ(nullptr, TestScreen::create(std::string(QV_FIXTURES_DIR) + "/layouts/missing.json", false));
}

TEST(WidgetLayerTest, TipLabelsAreTranslatedWhenTheLayoutLoads)
{
    qvtest::DataPackage package({languageTable()});
    // The data has to be connected before the screen is created, because labels are translated
    // while the layout loads.
    HookConnections::connectData();
    setenv("LC_ALL", "en_US.UTF-8", 1);
    qvtest::HeadlessEngine engine;

    TestScreen* screen = TestScreen::create(kScreen, false);
    ASSERT_NE(nullptr, screen);
    auto text = [screen](const std::string& name) {
        return static_cast<engine::ui::Label*>(screen->getRootWidget()->seekWidgetByName(name))->getStringValue();
    };

    EXPECT_EQ("Back", text("txt_back_tip"));
    EXPECT_EQ("Back", text("txt_name_tip"));
    // A text that is no key in the table is shown as it stands. txt_rank keeps its key because its
    // name lacks the _tip ending, and txt_inner_tip stays untranslated in spite of having it.
    EXPECT_EQ("没有这个键", text("txt_unknown_tip"));
    EXPECT_EQ("返回", text("txt_rank"));
    EXPECT_EQ("返回", text("txt_inner_tip"));
}

TEST(WidgetControlTest, PanelTakesItsLayoutSizeAnchorAndTranslation)
{
    qvtest::HeadlessEngine engine;
    class Panel : public WidgetControl {
    public:
        Panel() : WidgetControl("Panel") { m_layoutFile = kDialog; }
    };
    Panel* panel = engine::createWithInit<Panel>();
    ASSERT_NE(nullptr, panel);

    EXPECT_EQ(kDialog, panel->getUIName());
    ASSERT_NE(nullptr, panel->getRootWidget());
    // The control itself is the parent of the loaded root, and it takes over the root's 400 by 300
    // size with its anchor at the lower left corner.
    EXPECT_EQ(panel, panel->getRootWidget()->getParent());
    EXPECT_FLOAT_EQ(400, panel->getContentSize().width);
    EXPECT_FLOAT_EQ(300, panel->getContentSize().height);
    EXPECT_FLOAT_EQ(0, panel->getAnchorPoint().x);
    EXPECT_FLOAT_EQ(0, panel->getAnchorPoint().y);
}
