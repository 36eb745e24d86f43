/*
 * Sends touches through the dispatcher to the widgets of one layout and checks who claims them and
 * which events follow. The touch group has the first chance at each touch, and a fallback delegate
 * behind it counts the ones no widget claimed. A count of 0 therefore means that the widgets took
 * every touch, and an increase means that one passed through. Listeners collect events in order,
 * and the tests compare the whole sequence.
 */
#include "engine/core/Director.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/TouchGroup.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Point;
using namespace engine::ui;

namespace {

// Takes every touch that reaches it, after the touch group had its turn.
class Fallback : public engine::TouchDelegate {
public:
    bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override
    {
        // Counts beginnings only, so a tap that gets past the widgets adds exactly 1.
        ++began;
        return true;
    }
    int began = 0;
};

class WidgetTouchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = LayoutReader::getInstance()->widgetFromJsonFile(std::string(QV_FIXTURES_DIR) + "/layouts/basic.json");
        ASSERT_NE(nullptr, m_root);
        m_group = TouchGroup::create();
        m_group->addWidget(m_root);
        m_engine.scene()->addChild(m_group);
        // Registered behind the touch group, so it hears only of touches that the group leaves.
        dispatcher()->addTargetedDelegate(&m_fallback, 100, true);
    }

    void TearDown() override
    {
        // The dispatcher was given the address of a fixture member, so the delegate must be taken
        // out before the fixture is destroyed.
        dispatcher()->removeDelegate(&m_fallback);
    }

    static engine::TouchDispatcher* dispatcher()
    {
        return engine::Director::getInstance()->getTouchDispatcher();
    }

    // Starts a new event list for the widget. The listener shares ownership of its list, so an
    // earlier listener keeps writing to its own list and cannot add to the current one.
    void record(Widget* widget)
    {
        auto events = std::make_shared<std::vector<int>>();
        widget->addTouchEventListener([events](engine::Ref*, TouchEventType type) { events->push_back(type); });
        m_events = events;
    }

    qvtest::HeadlessEngine m_engine;
    Widget* m_root = nullptr;
    TouchGroup* m_group = nullptr;
    Fallback m_fallback;
    std::shared_ptr<std::vector<int>> m_events;
};

// The first point begins the touch, the last one ends it, and only those between are moves. A tap
// with two points thus has no move event.
struct TouchPath {
    const char* name;
    std::vector<Point> points;
    std::vector<int> events;
};

} // namespace

TEST_F(WidgetTouchTest, ButtonEventsFollowTheFingerThroughTheDispatcher)
{
    // btn_close covers (160..240, 380..420) in the window.
    const Point inside(200, 400);
    // The button is 80 by 40 and centred on (200, 400); this is a second point well within it.
    const Point inside2(210, 405);
    const Point outside(400, 100);
    // The place of release decides between ended and cancelled. Leaving the button gives only a
    // move event, and coming back before release still ends as a tap.
    const std::vector<TouchPath> paths = {
        {"tap", {inside, inside}, {TOUCH_EVENT_BEGAN, TOUCH_EVENT_ENDED}},
        {"move inside", {inside, inside2, inside2}, {TOUCH_EVENT_BEGAN, TOUCH_EVENT_MOVED, TOUCH_EVENT_ENDED}},
        {"out and up outside", {inside, outside, outside}, {TOUCH_EVENT_BEGAN, TOUCH_EVENT_MOVED, TOUCH_EVENT_CANCELED}},
        {"out and back in", {inside, outside, inside2, inside2},
            {TOUCH_EVENT_BEGAN, TOUCH_EVENT_MOVED, TOUCH_EVENT_MOVED, TOUCH_EVENT_ENDED}},
    };
    Widget* button = m_root->seekWidgetByName("btn_close");
    for (const TouchPath& path : paths) {
        record(button);
        dispatcher()->touchBegan(1, path.points.front());
        EXPECT_TRUE(button->isFocused()) << path.name;
        // Written as i + 1 < size, so the last point is left for touchEnded. With two points the
        // loop does not run.
        for (size_t i = 1; i + 1 < path.points.size(); ++i) {
            dispatcher()->touchMoved(1, path.points[i]);
        }
        dispatcher()->touchEnded(1, path.points.back());
        EXPECT_EQ(path.events, *m_events) << path.name;
        EXPECT_FALSE(button->isFocused()) << path.name;
    }
    // The button claimed all four touches, including those released outside it.
    EXPECT_EQ(0, m_fallback.began);
}

TEST_F(WidgetTouchTest, TheSenderIsTheWidgetAndCancelReachesIt)
{
    Widget* button = m_root->getChildByName("btn_ok");
    engine::Ref* sender = nullptr;
    std::vector<int> events;
    button->addTouchEventListener([&](engine::Ref* from, TouchEventType type) {
        sender = from;
        events.push_back(type);
    });
    dispatcher()->touchBegan(3, Point(700, 300));
    // Ends the touch without a finger position, so the button must hear of it as a cancel.
    dispatcher()->cancelAllTouches();

    EXPECT_EQ(button, sender);
    EXPECT_EQ((std::vector<int>{TOUCH_EVENT_BEGAN, TOUCH_EVENT_CANCELED}), events);
}

TEST_F(WidgetTouchTest, UnavailableWidgetsDoNotClaim)
{
    Widget* top = m_root->getChildByName("lay_top");
    Widget* button = top->getChildByName("btn_close");
    // One reason why a touch passes the widgets by. spoil sets it up and mend undoes it, so each
    // case starts from the layout's normal state.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
        Point point;
    };
    // The first and last rows change nothing; they rely on what the layout already has at their
    // points. The two parent rows touch the button's own spot while only the panel is altered, so
    // a child must follow its parent's state.
    const std::vector<Case> cases = {
        {"invisible widget", [] {}, [] {}, Point(700, 100)},
        {"disabled", [&] { button->setEnabled(false); }, [&] { button->setEnabled(true); }, Point(200, 400)},
        {"touch off", [&] { button->setTouchEnabled(false); }, [&] { button->setTouchEnabled(true); }, Point(200, 400)},
        {"hidden parent", [&] { top->setVisible(false); }, [&] { top->setVisible(true); }, Point(200, 400)},
        {"disabled parent", [&] { top->setEnabled(false); }, [&] { top->setEnabled(true); }, Point(200, 400)},
        {"empty spot", [] {}, [] {}, Point(20, 20)},
    };
    int expected = 0;
    for (const Case& c : cases) {
        c.spoil();
        dispatcher()->touchBegan(1, c.point);
        dispatcher()->touchEnded(1, c.point);
        // The expected count goes up by one per case, so each touch must reach the fallback
        // exactly once.
        EXPECT_EQ(++expected, m_fallback.began) << c.name;
        c.mend();
    }
    dispatcher()->touchBegan(1, Point(200, 400));
    dispatcher()->touchEnded(1, Point(200, 400));
    // With everything restored, the button claims the same spot again and the count stands still.
    EXPECT_EQ(expected, m_fallback.began);
}

TEST_F(WidgetTouchTest, ClippingParentHidesChildrenOutsideIt)
{
    Widget* top = m_root->getChildByName("lay_top");
    Widget* button = top->getChildByName("btn_close");
    // Moved so that it sticks out of the 400x200 panel on the left.
    button->setPosition(Point(10, 100));
    // The button is now centred on x 110 and spans 70 to 150, while the panel begins at 100. x 80
    // is on the button but outside the panel, so the touch passes through.
    dispatcher()->touchBegan(1, Point(80, 400));
    dispatcher()->touchEnded(1, Point(80, 400));
    EXPECT_EQ(1, m_fallback.began);
    // x 130 lies in both the button and the panel, so the button takes it and the count stays at
    // 1.
    dispatcher()->touchBegan(1, Point(130, 400));
    dispatcher()->touchEnded(1, Point(130, 400));
    EXPECT_EQ(1, m_fallback.began);
}

TEST_F(WidgetTouchTest, CheckBoxTogglesOnTapsOnly)
{
    auto* box = dynamic_cast<CheckBox*>(m_root->getChildByName("chk_music"));
    ASSERT_NE(nullptr, box);
    struct Listener : engine::Ref {
        void onState(engine::Ref*, CheckBoxEventType type) { events.push_back(type); }
        std::vector<int> events;
    } listener;
    box->addEventListenerCheckBox(&listener, checkboxselectedeventselector(Listener::onState));
    const Point on(850, 500);

    dispatcher()->touchBegan(1, on);
    dispatcher()->touchEnded(1, on);
    // The box starts out selected in the layout, so the first tap clears it.
    EXPECT_FALSE(box->getSelectedState());
    dispatcher()->touchBegan(1, on);
    dispatcher()->touchMoved(1, Point(10, 10));
    dispatcher()->touchEnded(1, Point(10, 10));
    // Released away from the box, so the state is kept and no event is sent.
    EXPECT_FALSE(box->getSelectedState());
    dispatcher()->touchBegan(1, on);
    dispatcher()->touchEnded(1, on);
    EXPECT_TRUE(box->getSelectedState());
    // A change made by code sends no event, which is why only the two taps appear in the list
    // below.
    box->setSelectedState(false);

    EXPECT_EQ((std::vector<int>{CHECKBOX_STATE_EVENT_UNSELECTED, CHECKBOX_STATE_EVENT_SELECTED}), listener.events);
}

TEST_F(WidgetTouchTest, TextFieldTakesTypedTextAfterATap)
{
    auto* field = dynamic_cast<TextField*>(m_root->getChildByName("tf_code"));
    ASSERT_NE(nullptr, field);
    struct Listener : engine::Ref {
        void onText(engine::Ref*, TextFiledEventType type) { events.push_back(type); }
        std::vector<int> events;
    } listener;
    field->addEventListenerTextField(&listener, textfieldeventselector(Listener::onText));
    engine::ImeDispatcher* ime = engine::ImeDispatcher::getInstance();

    // No field is attached yet, so this text goes nowhere and causes no event.
    ime->insertText("lost");
    EXPECT_EQ("", field->getStringValue());
    dispatcher()->touchBegan(1, Point(500, 560));
    dispatcher()->touchEnded(1, Point(500, 560));
    EXPECT_TRUE(field->isAttachedWithIME());
    ime->insertText("AB");
    // The field holds at most 6 characters. With AB in it, only four of these five fit, but the
    // insertion is still reported as one event.
    ime->insertText("码码码码码");
    // Removes one whole character, not one byte, which leaves AB and three more.
    ime->deleteBackward();
    // Detaches the field, which is the last event in the list.
    ime->finishInput();

    EXPECT_EQ("AB码码码", field->getStringValue());
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_EQ((std::vector<int>{TEXTFIELD_EVENT_ATTACH_WITH_IME, TEXTFIELD_EVENT_INSERT_TEXT,
                  TEXTFIELD_EVENT_INSERT_TEXT, TEXTFIELD_EVENT_DELETE_BACKWARD, TEXTFIELD_EVENT_DETACH_WITH_IME}),
        listener.events);
}
