/*
 * Sends touches through the shared dispatcher to buttons and an edit box in a headless scene, and
 * checks the events, looks, text and sound that result. A recorder registered as a button's target
 * stores the events in order, so whole sequences can be compared. Each test builds its engine
 * before it creates nodes or asks for shared objects, and adds the control to the scene before
 * touching it. Looks are checked both while the finger is down and after it has lifted.
 */
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/EditBox.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"

#include "tests/support/HeadlessEngine.h"
#include "tests/support/PixelScene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

using engine::ControlButton;
using engine::Point;

namespace {

// Keeps events in the order they arrive. The method's parameters must match what
// cccontrol_selector expects of an action.
struct Recorder : engine::Ref {
    void onEvent(engine::Ref*, engine::ControlEvent event) { events.push_back(event); }
    std::vector<unsigned int> events;
};

engine::TouchDispatcher* touches()
{
    // Asked for anew on each call, so no pointer is carried over from one engine to the next.
    return engine::Director::getInstance()->getTouchDispatcher();
}

struct Gesture {
    enum Kind { DOWN, MOVE, UP, CANCEL };
    Kind kind;
    // Not used for CANCEL, which ends touches without a position.
    Point point;
};

} // namespace

TEST(ControlButtonTest, TouchSequencesSendTheirEvents)
{
    // The button is 100 by 50 at (200, 200). The second inside point is 30 right and 10 up from
    // there, while both outside points are at least 200 away on each axis.
    const Point in(200, 200);
    const Point in2(230, 210);
    const Point out(400, 400);
    const Point out2(420, 420);
    struct Case {
        const char* name;
        std::vector<Gesture> gestures;
        std::vector<unsigned int> events;
    };
    // A move that crosses the edge reports the crossing instead of a plain drag. In "leave,
    // wander, come back" the moves give exit, outside and enter, and the lift then counts as
    // inside. A touch that begins outside is not the button's, so lifting it inside sends nothing.
    const std::vector<Case> cases = {
        {"tap", {{Gesture::DOWN, in}, {Gesture::UP, in}},
            {engine::ControlEventTouchDown, engine::ControlEventTouchUpInside}},
        {"drag inside", {{Gesture::DOWN, in}, {Gesture::MOVE, in2}, {Gesture::UP, in2}},
            {engine::ControlEventTouchDown, engine::ControlEventTouchDragInside, engine::ControlEventTouchUpInside}},
        {"leave and lift outside", {{Gesture::DOWN, in}, {Gesture::MOVE, out}, {Gesture::UP, out}},
            {engine::ControlEventTouchDown, engine::ControlEventTouchDragExit, engine::ControlEventTouchUpOutside}},
        {"leave, wander, come back",
            {{Gesture::DOWN, in}, {Gesture::MOVE, out}, {Gesture::MOVE, out2}, {Gesture::MOVE, in2}, {Gesture::UP, in2}},
            {engine::ControlEventTouchDown, engine::ControlEventTouchDragExit, engine::ControlEventTouchDragOutside,
                engine::ControlEventTouchDragEnter, engine::ControlEventTouchUpInside}},
        {"cancel", {{Gesture::DOWN, in}, {Gesture::CANCEL, in}},
            {engine::ControlEventTouchDown, engine::ControlEventTouchCancel}},
        {"begins outside", {{Gesture::DOWN, out}, {Gesture::UP, in}}, {}},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so no touch, highlight or zoom is left over from the one
        // before.
        qvtest::HeadlessEngine engine;
        ControlButton* button = ControlButton::create("OK", "Arial", 20);
        button->setPreferredSize(engine::Size(100, 50));
        button->setPosition(Point(200, 200));
        engine.scene()->addChild(button);
        Recorder all;
        Recorder ups;
        // This mask takes in all the events the table names, while the second recorder below hears
        // just the two kinds of lift.
        button->addTargetWithActionForControlEvents(&all, cccontrol_selector(Recorder::onEvent), 0xFF);
        button->addTargetWithActionForControlEvents(&ups, cccontrol_selector(Recorder::onEvent),
            engine::ControlEventTouchUpInside | engine::ControlEventTouchUpOutside);
        std::vector<unsigned int> expectedUps;
        // Derives the second recorder's list from the first: "drag inside" keeps only its last
        // event, and "cancel" keeps none.
        for (unsigned int event : c.events) {
            if (event == engine::ControlEventTouchUpInside || event == engine::ControlEventTouchUpOutside) {
                expectedUps.push_back(event);
            }
        }
        for (const Gesture& gesture : c.gestures) {
            switch (gesture.kind) {
            case Gesture::DOWN:
                touches()->touchBegan(1, gesture.point);
                break;
            case Gesture::MOVE:
                touches()->touchMoved(1, gesture.point);
                break;
            case Gesture::UP:
                touches()->touchEnded(1, gesture.point);
                break;
            case Gesture::CANCEL:
                // Takes no id, but touch 1 is the only one down, so it is the one cancelled.
                touches()->cancelAllTouches();
                break;
            }
        }
        EXPECT_EQ(c.events, all.events) << c.name;
        EXPECT_EQ(expectedUps, ups.events) << c.name;
        // However the gesture ended, by lift or by cancel, the highlight and the zoom must be
        // undone.
        EXPECT_FALSE(button->isHighlighted()) << c.name;
        EXPECT_FLOAT_EQ(1.0f, button->getScale()) << c.name;
    }
}

TEST(ControlButtonTest, StateDrivesZoomBackgroundTitleAndEnabled)
{
    qvtest::HeadlessEngine engine;
    engine::Scale9Sprite* normal = engine::Scale9Sprite::create();
    engine::Scale9Sprite* pressed = engine::Scale9Sprite::create();
    ControlButton* button = ControlButton::create(engine::LabelTTF::create("Go", "Arial", 20), normal);
    // The highlighted state gets its own background and title. The normal ones come from create.
    button->setBackgroundSpriteForState(pressed, engine::ControlStateHighlighted);
    button->setTitleForState("Going", engine::ControlStateHighlighted);
    button->setPreferredSize(engine::Size(100, 50));
    button->setPosition(Point(200, 200));
    engine.scene()->addChild(button);
    Recorder all;
    button->addTargetWithActionForControlEvents(&all, cccontrol_selector(Recorder::onEvent), 0xFF);

    // The preferred size becomes the button's content size.
    EXPECT_EQ(engine::Size(100, 50), button->getContentSize());
    EXPECT_EQ(normal, button->getBackgroundSprite());
    // With the finger down the button is highlighted, which enlarges it by a tenth and swaps both
    // background and title. The lift brings the normal ones back.
    touches()->touchBegan(1, Point(200, 200));
    EXPECT_FLOAT_EQ(1.1f, button->getScale());
    EXPECT_EQ(pressed, button->getBackgroundSprite());
    EXPECT_EQ("Going", button->getTitleLabel()->getString());
    touches()->touchEnded(1, Point(200, 200));
    EXPECT_EQ(normal, button->getBackgroundSprite());
    EXPECT_EQ("Go", button->getTitleLabel()->getString());

    // Turns off only the growth; this tap still sends its two events.
    button->setZoomOnTouchDown(false);
    touches()->touchBegan(1, Point(200, 200));
    EXPECT_FLOAT_EQ(1.0f, button->getScale());
    touches()->touchEnded(1, Point(200, 200));

    button->setEnabled(false);
    touches()->touchBegan(1, Point(200, 200));
    touches()->touchEnded(1, Point(200, 200));
    // Enabled again before it is hidden, so that being invisible is the only reason the next tap
    // is ignored.
    button->setEnabled(true);
    button->setVisible(false);
    touches()->touchBegan(1, Point(200, 200));
    touches()->touchEnded(1, Point(200, 200));
    // Two taps got through, each with a touch down and a touch up inside. The disabled and the
    // hidden tap added nothing.
    EXPECT_EQ(4u, all.events.size());

    // Target, action and mask are the same as at registration.
    button->removeTargetWithActionForControlEvents(&all, cccontrol_selector(Recorder::onEvent), 0xFF);
    // Shown again, so that the silence that follows can come only from the removal.
    button->setVisible(true);
    touches()->touchBegan(1, Point(200, 200));
    touches()->touchEnded(1, Point(200, 200));
    EXPECT_EQ(4u, all.events.size());
}

TEST(EditBoxTest, TapTypeAndReturnReachTheDelegate)
{
    qvtest::HeadlessEngine engine;
    // Writes all callbacks into one list, so their order relative to each other is checked as
    // well.
    struct Delegate : engine::EditBoxDelegate {
        void editBoxEditingDidBegin(engine::EditBox*) override { calls.push_back("begin"); }
        void editBoxEditingDidEnd(engine::EditBox*) override { calls.push_back("end"); }
        void editBoxTextChanged(engine::EditBox*, const std::string& text) override { calls.push_back("changed " + text); }
        void editBoxReturn(engine::EditBox*) override { calls.push_back("return"); }
        std::vector<std::string> calls;
    } delegate;
    engine::EditBox* box = engine::EditBox::create(engine::Size(300, 60), engine::Scale9Sprite::create());
    box->setPosition(Point(480, 320));
    box->setMaxLength(4);
    box->setPlaceHolder("code");
    box->setDelegate(&delegate);
    box->setReturnType(engine::kKeyboardReturnTypeDone);
    engine.scene()->addChild(box);
    // Typed text goes through this shared dispatcher, which passes it to the box being edited; the
    // box is never named.
    engine::ImeDispatcher* ime = engine::ImeDispatcher::getInstance();

    // An empty box displays its placeholder.
    EXPECT_EQ("code", box->getDisplayedText());
    touches()->touchBegan(1, Point(480, 320));
    touches()->touchEnded(1, Point(480, 320));
    EXPECT_TRUE(box->isEditing());
    ime->insertText("ab");
    // "ab" plus "cdef" would be six characters; the limit of 4 cuts it to "abcd", and the delete
    // below leaves "abc".
    ime->insertText("cdef");
    ime->deleteBackward();
    // Ends editing as the return key would: the end callback comes first, then the return
    // callback.
    ime->finishInput();

    EXPECT_EQ("abc", box->getText());
    EXPECT_EQ("abc", box->getDisplayedText());
    EXPECT_FALSE(box->isEditing());
    // One change per keyboard call, each with the text after the cut, so "abcdef" is never
    // reported.
    EXPECT_EQ((std::vector<std::string>{"begin", "changed ab", "changed abcd", "changed abc", "end", "return"}),
        delegate.calls);
    // The limit holds for text set by code too: five characters become four.
    box->setText("xyz12");
    EXPECT_EQ("xyz1", box->getText());
}

TEST(ControlButtonTest, BackgroundByNameAndClickSound)
{
    qvtest::HeadlessEngine engine;
    qvtest::TempDir dir;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // button is given its path.
    std::ofstream(dir.file("close.mp3")) << "ID3";
    engine::Texture2D* texture = qvtest::PixelScene::texture(8, 8, [](int, int) { return engine::Color4B(9, 9, 9, 255); });
    // Makes the name known to the frame cache. The test writes no image file called that.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 8, 8)), "btn_close.png");
    // Gives up the test's own reference once the frame has been made from the texture.
    texture->release();
    ControlButton* button = ControlButton::create();
    button->setPreferredSize(engine::Size(60, 40));
    button->setPosition(Point(100, 100));
    engine.scene()->addChild(button);

    EXPECT_TRUE(button->setBackgroundImageForState("btn_close.png", engine::ControlStateHighlighted));
    // An unknown name returns false and leaves the disabled state without a sprite of its own, so
    // asking for that state yields the normal one.
    EXPECT_FALSE(button->setBackgroundImageForState("no_such_image.png", engine::ControlStateDisabled));
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::ControlStateNormal),
        button->getBackgroundSpriteForState(engine::ControlStateDisabled));

    button->setClickSound(dir.file("close.mp3"));
    touches()->touchBegan(1, Point(100, 100));
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::ControlStateHighlighted), button->getBackgroundSprite());
    touches()->touchEnded(1, Point(100, 100));
    // One full tap starts exactly one effect. The count does not tell whether the press or the
    // lift started it.
    EXPECT_EQ(1u, engine::SimpleAudioEngine::getInstance()->getPlayingEffectCount());
}
