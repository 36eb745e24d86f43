/*
 * Checks the helpers that build, place and style widgets and plain nodes, those that parse texts
 * into points, sizes and colours, and the row of page dots. The create functions take size, name,
 * order and position directly, while a label's style comes as one comma-separated text. The
 * parsers are strict about the number of fields: a wrong count gives a null result or a default
 * value, not a partly filled one. Tests that build nodes create a HeadlessEngine first.
 */
#include "game/ui/views/UIPageViewTint.h"
#include "game/ui/widgets/WidgetCreate.h"
#include "game/ui/widgets/WidgetHelpers.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine::ui;

namespace {

const std::string kImage = std::string(QV_FIXTURES_DIR) + "/images/orange16x8.jpg";

} // namespace

// The seven fields are font, size, red, green, blue, horizontal and vertical alignment. In
// ",24,0,128,255,1,2" the empty font falls back to Arial, 1 centres the text and 2 puts it at the
// bottom.
TEST(WidgetCreateTest, LabelsTakeTheirSevenFieldSpec)
{
    qvtest::HeadlessEngine engine;
    Label* label = WidgetCreate::createLabel(engine::Size(200, 40), "txt_name", 3, engine::Point(10, 20), ",24,0,128,255,1,2", "Hello");
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("txt_name", label->getName());
    EXPECT_EQ(3, label->getZOrder());
    EXPECT_EQ(engine::Point(10, 20), label->getPosition());
    EXPECT_FALSE(label->isTouchEnabled());
    EXPECT_EQ("Arial", label->getFontName());
    EXPECT_EQ(24, label->getFontSize());
    EXPECT_EQ(128, label->getColor().g);
    EXPECT_EQ(TEXT_ALIGN_CENTER, label->getTextHorizontalAlignment());
    EXPECT_EQ(TEXT_ALIGN_BOTTOM, label->getTextVerticalAlignment());
    EXPECT_EQ("Hello", label->getStringValue());
    EXPECT_FLOAT_EQ(200, label->getTextAreaSize().width);
    EXPECT_FLOAT_EQ(40, label->getSize().height);
    // The label must not shrink to fit its text, or the size of 200 x 40 it was given would be
    // lost.
    EXPECT_FALSE(label->isIgnoreContentAdaptWithSize());

    // Six fields, eight fields and an empty text: both label functions give null and don't guess
    // at the missing parts.
    for (const char* spec : {",24,255,255,255,1", ",24,255,255,255,1,1,0", ""}) {
        EXPECT_EQ(nullptr, WidgetCreate::createLabel(engine::Size(), "txt", 0, engine::Point(), spec, "x")) << spec;
        EXPECT_EQ(nullptr, WidgetCreate::createLabelCC(engine::Size(), "txt", 0, engine::Point(), spec, "x")) << spec;
    }
    // Six fields again, this time on a finished label. The refusal has to come before anything is
    // written, so the old text is still there afterwards.
    EXPECT_FALSE(WidgetCreate::setLabelInfo(label, "Helvetica,10,0,0,0,0", "changed", engine::Size()));
    EXPECT_EQ("Hello", label->getStringValue());

    engine::LabelTTF* plain = WidgetCreate::createLabelCC(engine::Size(120, 30), "txt_cc", 2, engine::Point(5, 6), "Helvetica,18,255,0,0,2,0", "Hi");
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ("Helvetica", plain->getFontName());
    EXPECT_FLOAT_EQ(18, plain->getFontSize());
    // The sixth field of "Helvetica,18,255,0,0,2,0" is the 2 that aligns to the right.
    EXPECT_EQ(engine::TextHAlign::Right, plain->getHorizontalAlignment());
    EXPECT_EQ("Hi", plain->getString());
    EXPECT_FLOAT_EQ(120, plain->getContentSize().width);
    EXPECT_FLOAT_EQ(30, plain->getDimensions().height);
    EXPECT_EQ("txt_cc", plain->getName());
}

TEST(WidgetCreateTest, WidgetsAndNodesArePlacedNamedAndStyled)
{
    qvtest::HeadlessEngine engine;
    // The empty name stands for the pressed picture; the normal and disabled ones keep their own
    // places.
    Button* button = WidgetCreate::createButton(true, "btn_ok", 4, engine::Point(1, 2), "n.png", "", "d.png");
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ("btn_ok", button->getName());
    EXPECT_EQ(4, button->getZOrder());
    EXPECT_EQ("n.png", button->getTextureNormal());
    EXPECT_EQ("d.png", button->getTextureDisabled());

    // No picture is given, yet the view still takes the size it was asked for.
    ImageView* image = WidgetCreate::createImageView(engine::Size(30, 40), "img_a", 1, engine::Point(3, 4), "");
    EXPECT_EQ("", image->getTextureFile());
    EXPECT_FLOAT_EQ(40, image->getSize().height);
    EXPECT_FALSE(image->isTouchEnabled());

    engine::Sprite* sprite = WidgetCreate::createImageViewCC(engine::Size(50, 60), "img_cc", 5, engine::Point(7, 8), kImage);
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ("img_cc", sprite->getName());
    // The size asked for wins over the picture's own 16 x 8.
    EXPECT_FLOAT_EQ(60, sprite->getContentSize().height);
    // An empty path is allowed and gives a sprite without a picture, but a path that can't be
    // loaded gives null, so callers with a real file name must check the result.
    EXPECT_NE(nullptr, WidgetCreate::createImageViewCC(engine::Size(1, 1), "img_empty", 0, engine::Point(), ""));
    EXPECT_EQ(nullptr, WidgetCreate::createImageViewCC(engine::Size(1, 1), "img_none", 0, engine::Point(), "nowhere.png"));

    engine::ControlButton* control = WidgetCreate::createButtonCC(false, "btn_cc", 6, engine::Point(9, 9), kImage.c_str(), nullptr, kImage.c_str());
    EXPECT_EQ("btn_cc", control->getName());
    EXPECT_EQ(6, control->getZOrder());
    // No size is passed in here, so the button takes the width of its normal picture.
    EXPECT_FLOAT_EQ(16, control->getPreferredSize().width);
    // The highlighted picture was null, so that state shares the normal state's sprite, the very
    // same object. The disabled state has a sprite of its own, even though it comes from the same
    // file.
    EXPECT_EQ(control->getBackgroundSpriteForState(engine::ControlStateNormal),
        control->getBackgroundSpriteForState(engine::ControlStateHighlighted));
    EXPECT_NE(control->getBackgroundSpriteForState(engine::ControlStateNormal),
        control->getBackgroundSpriteForState(engine::ControlStateDisabled));

    engine::Layer* layer = WidgetCreate::createLayoutCC(engine::Size(100, 50), true, "lay_cc");
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_FLOAT_EQ(50, layer->getContentSize().height);
    EXPECT_EQ("lay_cc", layer->getName());

    // A touch area with neither picture nor title; its size comes wholly from the argument.
    engine::ControlButton* area = WidgetCreate::createToughCC(engine::Size(80, 30), true, "btn_area");
    EXPECT_FLOAT_EQ(80, area->getPreferredSize().width);
    EXPECT_FLOAT_EQ(30, area->getContentSize().height);
    EXPECT_TRUE(area->isTouchEnabled());
    EXPECT_EQ("", area->getTitleForState(engine::ControlStateNormal));
}

TEST(WidgetHelpersTest, TextsParseIntoPointsSizesAndColours)
{
    struct PointCase {
        const char* text;
        float x;
        float y;
    };
    // Exactly two numbers are needed. "1,2,3" gives 0,0 and not its first two numbers, and a lone
    // "4" is not taken as x. Points and sizes follow the same rule.
    for (const PointCase& c : std::vector<PointCase>{{"12.5,7", 12.5f, 7}, {"1,2,3", 0, 0}, {"", 0, 0}, {"4", 0, 0}}) {
        EXPECT_EQ(engine::Point(c.x, c.y), pointFromString(c.text)) << c.text;
        EXPECT_FLOAT_EQ(c.x, sizeFromString(c.text).width) << c.text;
        EXPECT_FLOAT_EQ(c.y, sizeFromString(c.text).height) << c.text;
    }
    struct ColourCase {
        const char* text;
        int r, g, b;
    };
    // A colour that lacks a part becomes white, not black, so a text with a bad colour stays
    // visible on a dark ground.
    for (const ColourCase& c : std::vector<ColourCase>{{"0,128,255", 0, 128, 255}, {"0,128", 255, 255, 255}, {"", 255, 255, 255}}) {
        const engine::Color3B colour = stringToColor(c.text);
        EXPECT_EQ(c.r, colour.r) << c.text;
        EXPECT_EQ(c.g, colour.g) << c.text;
        EXPECT_EQ(c.b, colour.b) << c.text;
    }
}

TEST(WidgetHelpersTest, MovesScrollsAndPayloads)
{
    qvtest::HeadlessEngine engine;
    engine::Node* node = engine::Node::create();
    node->setPosition(10, 20);
    // Moves by a distance, not to a place: 10 - 4 = 6 and 20 + 6 = 26.
    widgetMoveX(node, -4);
    widgetMoveY(node, 6);
    EXPECT_EQ(engine::Point(6, 26), node->getPosition());

    ScrollView* view = ScrollView::create();
    view->setSize(engine::Size(100, 100));
    view->setInnerContainerSize(engine::Size(400, 400));
    // Read from the view, not assumed, so the check after scrollToX says just that y was left as
    // it was.
    const float y = view->getInnerContainer()->getPositionY();
    scrollToX(view, -250);
    EXPECT_FLOAT_EQ(-250, view->getInnerContainer()->getPositionX());
    EXPECT_FLOAT_EQ(y, view->getInnerContainer()->getPositionY());
    // Unlike the move helpers, these set a place. With 400 of content in a view of 100, y would
    // normally lie between -300 and 0; the 30 is kept, so the value is not held to that range.
    scrollToY(view, 30);
    EXPECT_FLOAT_EQ(30, view->getInnerContainer()->getPositionY());

    // Without a hero id there is no dictionary at all, whereas a null node still gives one that
    // merely lacks "post_obj".
    EXPECT_EQ(nullptr, dictBuyHeroData("", node));
    engine::Dictionary* bought = dictBuyHeroData("1003", node);
    EXPECT_EQ("1003", bought->valueForKey("hero")->getString());
    EXPECT_EQ(node, bought->objectForKey("post_obj"));
    EXPECT_EQ(nullptr, dictBuyHeroData("1003", nullptr)->objectForKey("post_obj"));

    engine::Dictionary* stroke = createLabelStroke(25, "1,2,3", "2");
    // The number is stored as text, like the other two values, so readers of the dictionary take
    // all three as strings.
    EXPECT_EQ("25", stroke->valueForKey("txt")->getString());
    EXPECT_EQ("1,2,3", stroke->valueForKey("clr")->getString());
    EXPECT_EQ("2", stroke->valueForKey("size")->getString());
}

TEST(UIPageViewTintTest, DotsAreLaidOutAndTheCurrentOneShowsItsPicture)
{
    qvtest::HeadlessEngine engine;
    // Differs from kImage only in its ending, so that the file name alone tells which picture a
    // dot shows.
    const std::string current = std::string(QV_FIXTURES_DIR) + "/images/orange16x8.jpg#current";
    engine::Node* placeholder = engine::Node::create();
    placeholder->setPosition(300, 40);
    placeholder->setZOrder(9);
    UIPageViewTint* tint = UIPageViewTint::create(kImage, current, 3, 10, placeholder);
    ASSERT_NE(nullptr, tint);
    // The placeholder marks where the dots go: it is hidden, and its position and order pass to
    // the new node.
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_EQ(engine::Point(300, 40), tint->getPosition());
    EXPECT_EQ(9, tint->getZOrder());

    engine.scene()->addChild(tint);
    // 3 x (16 + 10) - 10.
    EXPECT_FLOAT_EQ(68, tint->getContentSize().width);
    EXPECT_FLOAT_EQ(8, tint->getContentSize().height);
    // Dots are tagged by page from 0, and each starts one picture and one gap after the last: 2 x
    // (16 + 10) = 52.
    EXPECT_FLOAT_EQ(52, tint->getChildByTag(2)->getPositionX());

    tint->setCurrentPage(1);
    // The cast is unchecked and relies on the dots being image views tagged with their page
    // number.
    auto picture = [tint](int page) { return static_cast<ImageView*>(tint->getChildByTag(page))->getTextureFile(); };
    EXPECT_EQ(kImage, picture(0));
    EXPECT_EQ(current, picture(1));
    EXPECT_EQ(kImage, picture(2));
    tint->setCurrentPage(2);
    // Changing the page must also give the dot that was current its plain picture back.
    EXPECT_EQ(kImage, picture(1));
    EXPECT_EQ(current, picture(2));
}
