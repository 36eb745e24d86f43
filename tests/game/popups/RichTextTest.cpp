/*
 * Checks how a list of runs becomes laid-out text: wrapping to a width, forced breaks, images and
 * links. A typical test builds runs, passes them to VZRichText::create and reads the outcome from
 * the children of its one holder node. Lines go down from y 0 by the line height, so the content
 * height and the holder's own position follow from the number of lines. Text widths are measured
 * with a label in the same font instead of being written down as numbers.
 */
#include "game/ui/text/RichTextData.h"
#include "game/ui/text/VZRichText.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Array.h"
#include "engine/base/Invocation.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/Scene.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kLine = 30;

// A label's text and place, copied out in the holder's coordinates.
struct Placed {
    std::string text;
    float x;
    float y;
    float width;
};

// Fields not set here keep their defaults, the font among them, and widthOf relies on that.
RichTextData* run(const std::string& text, int type = RichTextData::kText)
{
    RichTextData* data = RichTextData::create();
    data->type = type;
    data->text = text;
    return data;
}

engine::Array* runs(const std::vector<RichTextData*>& list)
{
    engine::Array* array = engine::Array::create();
    for (RichTextData* data : list) {
        array->addObject(data);
    }
    return array;
}

// The pieces of a text hang under its first child. labels() needs that child to exist, so it is
// meant for texts that were built.
engine::Node* holder(VZRichText* text)
{
    return text->getChildren().empty() ? nullptr : text->getChildren()[0];
}

// The cast passes over sprites and link buttons. The order of the children is kept, and the line
// checks use a label's index as its line number.
std::vector<Placed> labels(VZRichText* text)
{
    std::vector<Placed> placed;
    for (engine::Node* child : holder(text)->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) {
            placed.push_back({label->getString(), child->getPositionX(), child->getPositionY(),
                label->getContentSize().width});
        }
    }
    return placed;
}

// Font and size must equal a run's defaults, or the width checks would compare different fonts.
float widthOf(const std::string& text)
{
    return engine::LabelTTF::create(text, "Arial", 20)->getContentSize().width;
}

// In UTF-8 the bytes 0x80 to 0xBF only continue a character. 中 is E4 B8 AD, so a piece that began
// with B8 would have been cut inside it. The parameter is unsigned because a signed char would be
// negative here and never match.
bool isContinuation(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xC0;
}

class RichTextTest : public ::testing::Test {
protected:
    RichTextTest() { engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR); }

    qvtest::HeadlessEngine m_engine;
};

TEST_F(RichTextTest, ARunThatFitsIsOneLabelAsWideAsItself)
{
    VZRichText* text = VZRichText::create(runs({run("Hello")}), 400, kLine);
    ASSERT_NE(text, nullptr);
    const std::vector<Placed> placed = labels(text);
    ASSERT_EQ(placed.size(), 1u);
    // The pen moves by whole pixels, so the measured width is cut to an integer before comparing.
    EXPECT_EQ(text->getContentSize().width, static_cast<int>(widthOf("Hello")));
    EXPECT_EQ(text->getContentSize().height, kLine);
    EXPECT_EQ(holder(text)->getPositionY(), kLine / 2);
    EXPECT_EQ(text->getChildren().size(), 1u);
}

// Long runs break between whole characters of every UTF-8 length; each line holds as much as
// fits and nothing is lost. A width narrower than any character still ends, one per line.
TEST_F(RichTextTest, BreaksBetweenWholeCharactersOfEveryLength)
{
    struct Case {
        const char* name;
        std::string text;
        int width;
    };
    // The last text ends with two of the three bytes of a character. Those bytes must come out
    // again too, as the joined pieces are compared with the input.
    const std::vector<Case> cases = {
        {"ascii", "abcdefghijklmnopqrstuvwxyz", 70},
        {"two-byte", "àéîõüçñßøåæœ", 60},
        {"three-byte", "中文的句子要在这里断开", 65},
        {"four-byte", "𠀀𠀁𠀂𠀃𠀄𠀅𠀆𠀇", 50},
        {"mixed", "a中é𠀀b文ü𠀁c", 45},
        {"narrower than a character", "中文ab", 1},
        {"cut short at the end", std::string("ab中") + "\xE4\xB8", 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VZRichText* text = VZRichText::create(runs({run(c.text)}), c.width, kLine);
        ASSERT_NE(text, nullptr);
        const std::vector<Placed> placed = labels(text);
        ASSERT_GT(placed.size(), 1u);
        std::string joined;
        for (size_t i = 0; i < placed.size(); ++i) {
            const Placed& piece = placed[i];
            joined += piece.text;
            ASSERT_FALSE(piece.text.empty());
            EXPECT_FALSE(isContinuation(static_cast<unsigned char>(piece.text[0]))) << piece.text;
            EXPECT_EQ(piece.x, 0);
            // The third piece, for example, has i = 2 and sits at y -60.
            EXPECT_EQ(piece.y, -kLine * static_cast<float>(i));
            // At width 1 no character fits, so neither the limit nor the check for full lines can
            // apply.
            const bool single = c.width == 1;
            if (!single) {
                EXPECT_LE(piece.width, c.width) << piece.text;
            }
            if (i + 1 < placed.size() && !single) {
                const std::string& next = placed[i + 1].text;
                // The lead byte tells how long the next line's first character is, tested from the
                // longest down: from F0 four bytes, from E0 three, from C0 two, else one. For a
                // character cut short at the end of the text, substr simply returns the bytes that
                // are left.
                const size_t lead = static_cast<unsigned char>(next[0]) >= 0xF0 ? 4
                    : static_cast<unsigned char>(next[0]) >= 0xE0                ? 3
                    : static_cast<unsigned char>(next[0]) >= 0xC0                ? 2
                                                                                  : 1;
                // A line is full only if that next character would have pushed it over the width;
                // a break made too early fails here.
                EXPECT_GT(widthOf(piece.text + next.substr(0, lead)), c.width) << piece.text;
            }
        }
        EXPECT_EQ(joined, c.text);
        EXPECT_EQ(text->getContentSize().width, c.width);
        EXPECT_EQ(text->getContentSize().height, kLine * static_cast<float>(placed.size()));
    }
}

// The text is 3 + 3 + 1 + 1 = 8 bytes but four characters, so four lines are expected, not eight.
TEST_F(RichTextTest, NarrowWidthPlacesOneCharacterPerLine)
{
    VZRichText* text = VZRichText::create(runs({run("中文ab")}), 1, kLine);
    const std::vector<Placed> placed = labels(text);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0].text, "中");
    EXPECT_EQ(placed[3].text, "b");
}

// Content size: width of the pen when no line was started, the full width otherwise; height is
// the lines times the line height.
TEST_F(RichTextTest, ContentSizeFollowsLinesAndBreaks)
{
    struct Case {
        const char* name;
        std::vector<RichTextData*> items;
        float width;
        float height;
    };
    // Each run is cut to whole pixels before adding, as the pen does. With widths of 10.6 and 10.6
    // that gives 20, while cutting the sum would give 21.
    const float ab = static_cast<int>(widthOf("a")) + static_cast<int>(widthOf("b"));
    // Type 4 is the line break. Two breaks make three lines, 90 high, and a trailing break still
    // opens a second one, 60 high. Types 9 and 0 draw nothing and leave the pen at 0, but one line
    // of height remains.
    const std::vector<Case> cases = {
        {"two runs on one line", {run("a"), run("b")}, ab, kLine},
        {"an empty line between two breaks", {run("a"), run("", 4), run("", 4), run("b")}, 300, 3 * kLine},
        {"unknown types are skipped", {run("a", 9), run("b", 0)}, 0, kLine},
        {"a trailing break", {run("a"), run("", 4)}, 300, 2 * kLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VZRichText* text = VZRichText::create(runs(c.items), 300, kLine);
        EXPECT_EQ(text->getContentSize().width, c.width);
        EXPECT_EQ(text->getContentSize().height, c.height);
        // The holder sits on the first line's middle, measured from the bottom: three lines give
        // 90 - 30 + 15 = 75, one line gives 15.
        EXPECT_EQ(holder(text)->getPositionY(), c.height - kLine + kLine / 2);
    }
}

// The text still wraps by width into more than two pieces; only the step between lines vanishes,
// and the content height with it.
TEST_F(RichTextTest, LineHeightZeroKeepsEveryLineOnOneBaseline)
{
    VZRichText* text = VZRichText::create(runs({run("abcdefghijklmnop")}), 40, 0);
    const std::vector<Placed> placed = labels(text);
    ASSERT_GT(placed.size(), 2u);
    for (const Placed& piece : placed) {
        EXPECT_EQ(piece.y, 0);
    }
    EXPECT_EQ(text->getContentSize().height, 0);
}

// An image wider than the limit of 40 moves down a line although nothing stands before it. The
// empty first line still counts, so the height is 60.
TEST_F(RichTextTest, WideImageStartsANewLineEvenOnAnEmptyLine)
{
    RichTextData* image = run("Icon-57.png", RichTextData::kImage);
    VZRichText* text = VZRichText::create(runs({image}), 40, kLine);
    std::vector<engine::Sprite*> sprites;
    for (engine::Node* child : holder(text)->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            sprites.push_back(sprite);
        }
    }
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->getPositionX(), 0);
    EXPECT_EQ(sprites[0]->getPositionY(), -kLine);
    EXPECT_EQ(text->getContentSize().height, 2 * kLine);
}

// Two pieces give four entries, text and break in turn, so the texts are at 0 and 2 and the breaks
// at 1 and 3.
TEST_F(RichTextTest, ParseNewLineCopiesTheTemplateAndEndsEachPieceWithABreak)
{
    RichTextData* tmpl = run("", RichTextData::kLink);
    tmpl->color = engine::Color3B(10, 20, 30);
    tmpl->fontSize = 26;
    tmpl->fontName = "Courier";
    tmpl->stroke = true;
    engine::Array* parsed = VZRichText::parseNewLine("one\ntwo", tmpl);
    ASSERT_EQ(parsed->count(), 4u);
    auto* first = dynamic_cast<RichTextData*>(parsed->objectAtIndex(0));
    auto* second = dynamic_cast<RichTextData*>(parsed->objectAtIndex(2));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text, "one");
    EXPECT_EQ(second->text, "two");
    EXPECT_EQ(first->type, RichTextData::kLink);
    EXPECT_EQ(first->color.g, 20);
    EXPECT_EQ(first->fontSize, 26);
    // Of the fields checked here only the font name is not taken from the template: it says
    // Courier, and the copy keeps the default.
    EXPECT_EQ(first->fontName, "Arial");
    EXPECT_TRUE(first->stroke);
    EXPECT_EQ(dynamic_cast<RichTextData*>(parsed->objectAtIndex(1))->type, RichTextData::kLineBreak);
    EXPECT_EQ(dynamic_cast<RichTextData*>(parsed->objectAtIndex(3))->type, RichTextData::kLineBreak);
}

// Keeps the sender of each call, so a test can tell both how often the link fired and which button
// did it.
class LinkTarget : public engine::Ref {
public:
    void onLink(engine::Ref* sender) { senders.push_back(sender); }
    std::vector<engine::Ref*> senders;
};

// A link's button carries the run's user object and data and forwards a tap to the invocation.
TEST_F(RichTextTest, ALinkTapReachesItsInvocation)
{
    LinkTarget* target = new LinkTarget();
    RichTextData* link = run("go", RichTextData::kLink);
    link->setInvocation(engine::Invocation::create(
        target, menu_selector(LinkTarget::onLink), engine::ControlEventTouchUpInside));
    engine::Node* carried = engine::Node::create();
    link->setUserObject(carried);
    link->userData = 42;
    VZRichText* text = VZRichText::create(runs({link}), 300, kLine);
    m_engine.scene()->addChild(text);
    m_engine.step();
    ASSERT_EQ(holder(text)->getChildrenCount(), 1u);
    auto* button = dynamic_cast<engine::ControlButton*>(holder(text)->getChildren()[0]);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getUserObject(), carried);
    EXPECT_EQ(reinterpret_cast<intptr_t>(button->getUserData()), 42);
    // The point is relative to the button's anchor, so the tap follows the button wherever the
    // layout puts it.
    const engine::Point centre = button->convertToWorldSpaceAR(engine::Point(0, 0));
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Going down and up at the same point is a touch-up inside the button, the event the
    // invocation was made for.
    touches->touchBegan(1, centre);
    touches->touchEnded(1, centre);
    ASSERT_EQ(target->senders.size(), 1u);
    EXPECT_EQ(target->senders[0], button);
    // The text leaves the scene before the target is released, so no button there can still
    // forward a tap to it.
    text->removeFromParent();
    target->release();
}

} // namespace
