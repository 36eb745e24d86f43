// The tests' tap of a widget as a player makes it: a tap fails, naming what is in the way, when
// another screen's picture covers the widget or another screen takes the touch first.
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TouchGroup.h"
#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/support/BareScreenUI.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/PlayerTap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using qvtest::PlayerTap;

const int kButtonScreen = 300;
const int kCoverScreen = 31;

// A layout screen with one button-like panel at the window's centre that counts its taps.
class ButtonScreen : public engine::ui::TouchGroup {
public:
    bool init() override
    {
        if (!TouchGroup::init()) {
            return false;
        }
        button = engine::ui::Layout::create();
        button->setName("btn_go");
        button->setBackGroundColorType(engine::ui::LAYOUT_COLOR_SOLID);
        button->setBackGroundColor(engine::Color3B(40, 160, 40));
        button->setSize(engine::Size(120, 60));
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setPosition(engine::Point(480, 320));
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
            taps += type == engine::ui::TOUCH_EVENT_ENDED ? 1 : 0;
        });
        addWidget(button);
        return true;
    }

    engine::ui::Layout* button = nullptr;
    int taps = 0;
};

// A panel over the window's centre that, when it takes touches, takes every one first, as the
// tutorial's screens do.
class CoverScreen : public engine::Layer {
public:
    bool init() override
    {
        if (!Layer::init()) {
            return false;
        }
        panel = engine::LayerColor::create(engine::Color4B(200, 60, 60, 255), 400, 300);
        panel->setPosition(engine::Point(280, 170));
        addChild(panel);
        return true;
    }
    bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override { return true; }

    engine::LayerColor* panel = nullptr;
};

class PlayerTapTest : public ::testing::Test {
protected:
    PlayerTapTest()
    {
        UIIdTable::setCreator(kButtonScreen, &qvtest::BareScreenUI<ButtonScreen>::make);
        UIIdTable::setCreator(kCoverScreen, &qvtest::BareScreenUI<CoverScreen>::make);
        m_engine.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
    }
    ~PlayerTapTest() override { engine::Director::getInstance()->getTouchDispatcher()->removeAllDelegates(); }

public:
    template <typename Screen>
    Screen* open(int id)
    {
        Screen* screen = screenOf<Screen>(UIManager::shareManager()->showUIById(id, nullptr));
        m_engine.step(10);
        return screen;
    }

    qvtest::HeadlessEngine m_engine;
};

TEST_F(PlayerTapTest, ATapFailsNamingTheScreenThatCoversTheWidgetOrTakesItsTouch)
{
    struct Case {
        const char* name;
        // Opens the cover screen as the case needs (or not), with the button screen already open.
        std::function<void(PlayerTapTest&)> arrange;
        const char* problem; // a part of the failure, "" for a tap that works
        int taps;
    };
    const Case cases[] = {
        {"nothing over the button", [](PlayerTapTest&) {}, "", 1},
        {"a panel drawn over it that takes no touch", [](PlayerTapTest& t) { t.open<CoverScreen>(kCoverScreen); },
            "is covered at 480,320 by engine::LayerColor of UI 31 (CoverScreen)", 0},
        {"a panel drawn under it that takes the touch first", [](PlayerTapTest& t) {
             CoverScreen* cover = t.open<CoverScreen>(kCoverScreen);
             cover->setTouchPriority(-129);
             cover->setTouchEnabled(true);
             UIManager::shareManager()->getUiLayer()->reorderChild(cover->getParent(), -1);
         }, "went to CoverScreen of UI 31 (CoverScreen) instead", 0},
        {"the button hidden", [](PlayerTapTest&) {
             screenOf<ButtonScreen>(UIManager::shareManager()->getUIObject(kButtonScreen))->button->setVisible(false);
         }, "is not shown", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIManager::shareManager()->removeAllUIObjects();
        ButtonScreen* screen = open<ButtonScreen>(kButtonScreen);
        ASSERT_NE(screen, nullptr);
        c.arrange(*this);
        m_engine.step();
        const std::string problem = PlayerTap::tap(screen->button);
        if (*c.problem) {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
            EXPECT_NE(problem.find("engine::ui::Layout \"btn_go\" of UI 300 (ButtonScreen)"), std::string::npos)
                << problem;
        } else {
            EXPECT_EQ(problem, "");
        }
        EXPECT_EQ(screen->taps, c.taps) << "a hidden widget is not tapped; a covered one is not reached";
    }
}

} // namespace
