/*
 * Loads JSON layouts through LayoutReader and checks the widget trees that come out: classes,
 * options, placement, failures, cloning and atlas loading. Some tests read shared fixture files,
 * others write a small layout into a temporary directory so that the values under test stand next
 * to the checks. Each test creates its HeadlessEngine before it first asks the reader for
 * anything, and keeps it until the end. Concrete classes are checked with dynamic_cast, whose null
 * result on a wrong class is caught by an ASSERT before the pointer is used.
 */
#include "engine/assets/Image.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelAtlas.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TextField.h"

#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine::ui;

namespace {

// Only joins the path and does not look whether the file exists, so it can also name a file that
// is meant to be absent.
std::string fixture(const std::string& name)
{
    return std::string(QV_FIXTURES_DIR) + "/layouts/" + name;
}

} // namespace

TEST(LayoutReaderTest, ReadsTheWidgetTreeAndItsOptions)
{
    qvtest::HeadlessEngine engine;
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(fixture("basic.json"));
    ASSERT_NE(nullptr, root);

    // The design size is asked for by file path, not read from the widget tree built above.
    EXPECT_EQ(engine::Size(960, 640), LayoutReader::getInstance()->getFileDesignSize(fixture("basic.json")));
    auto* panel = dynamic_cast<Layout*>(root);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("Panel_root", root->getName());
    EXPECT_EQ(LAYOUT_COLOR_SOLID, panel->getBackGroundColorType());
    EXPECT_EQ(engine::Color3B(10, 20, 30), panel->getBackGroundColor());
    // The background has an opacity of its own, read separately from that of the widget, which the
    // channel test below checks.
    EXPECT_EQ(128, panel->getBackGroundColorOpacity());
    // The unknown class and its subtree are left out; the rest keep their order.
    ASSERT_EQ(6u, root->getWidgetChildren().size());
    // The seek goes through the whole tree, so two nulls show that the child of the unknown class
    // was dropped with it and not handed up to the root.
    EXPECT_EQ(nullptr, root->seekWidgetByName("fancy"));
    EXPECT_EQ(nullptr, root->seekWidgetByName("btn_in_fancy"));

    Widget* top = root->getChildByName("lay_top");
    ASSERT_NE(nullptr, top);
    EXPECT_EQ(5, top->getTag());
    // Positions are relative to the parent. With this panel at (100, 300), a child at (100, 100)
    // is centred on (200, 400) in the window, which is where the touch tests tap btn_close.
    EXPECT_EQ(engine::Point(100, 300), top->getPosition());
    EXPECT_EQ(engine::Point(0, 0), top->getAnchorPoint());
    EXPECT_TRUE(top->isClippingEnabled());

    auto* button = dynamic_cast<Button*>(top->getChildByName("btn_close"));
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(11, button->getTag());
    EXPECT_EQ(engine::Size(80, 40), button->getSize());
    EXPECT_EQ(engine::Point(0.5f, 0.5f), button->getAnchorPoint());
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ("Close", button->getTitleText());
    EXPECT_EQ(22, button->getTitleFontSize());
    EXPECT_EQ(engine::Color3B(255, 0, 0), button->getTitleColor());
    EXPECT_EQ("btn_close_n.png", button->getTextureNormal());
    EXPECT_EQ("btn_close_s.png", button->getTexturePressed());
    EXPECT_EQ("", button->getTextureDisabled());

    auto* label = dynamic_cast<Label*>(top->getChildByName("txt_title"));
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("标题", label->getStringValue());
    // The length counts characters, not bytes: the two characters take six bytes in UTF-8.
    EXPECT_EQ(2u, label->getStringLength());
    EXPECT_EQ("Helvetica", label->getFontName());
    EXPECT_EQ(24, label->getFontSize());
    EXPECT_EQ(TEXT_ALIGN_CENTER, label->getTextHorizontalAlignment());
    EXPECT_EQ(engine::Size(150, 30), label->getTextAreaSize());
    EXPECT_TRUE(label->isStrokeEnabled());
    EXPECT_EQ(2, label->getStrokeWidth());

    auto* image = dynamic_cast<ImageView*>(top->getChildByName("img_icon"));
    ASSERT_NE(nullptr, image);
    EXPECT_EQ("icon_gold.png", image->getTextureFile());
    EXPECT_EQ(UI_TEX_TYPE_PLIST, image->getTextureType());
    // The two scale factors are read independently, so one may differ from the other.
    EXPECT_FLOAT_EQ(0.5f, image->getScaleX());
    EXPECT_FLOAT_EQ(1.0f, image->getScaleY());
    EXPECT_FLOAT_EQ(90, image->getRotation());
    EXPECT_TRUE(image->isScale9Enabled());
    EXPECT_EQ(engine::Rect(4, 5, 6, 7), image->getCapInsets());

    auto* bar = dynamic_cast<LoadingBar*>(top->getChildByName("pro_exp"));
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(40, bar->getPercent());
    EXPECT_EQ(LoadingBarTypeRight, bar->getDirection());

    // A hidden widget is still built and can be found by name; only its visible flag differs.
    EXPECT_FALSE(root->getChildByName("btn_hidden")->isVisible());
    EXPECT_EQ(3, root->getChildByName("btn_ok")->getZOrder());
    auto* box = dynamic_cast<CheckBox*>(root->getChildByName("chk_music"));
    ASSERT_NE(nullptr, box);
    EXPECT_TRUE(box->getSelectedState());
    auto* field = dynamic_cast<TextField*>(root->getChildByName("tf_code"));
    ASSERT_NE(nullptr, field);
    // Nothing has been typed into the field yet, so what it displays is its prompt.
    EXPECT_EQ("输入兑换码", field->getDisplayedText());
    EXPECT_EQ(6, field->getMaxLength());
    auto* atlas = dynamic_cast<LabelAtlas*>(root->getChildByName("txt_num"));
    ASSERT_NE(nullptr, atlas);
    EXPECT_EQ("123", atlas->getStringValue());
    // The size follows from the text: three characters of 14 by 20 make 42 by 20.
    EXPECT_EQ(engine::Size(42, 20), atlas->getSize());
}

TEST(LayoutReaderTest, FindsByNameDirectlyAndRecursively)
{
    qvtest::HeadlessEngine engine;
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(fixture("basic.json"));
    ASSERT_NE(nullptr, root);

    // getChildByName looks at direct children only. The button is a grandchild of the root, so
    // finding it from here takes seekWidgetByName.
    EXPECT_EQ(nullptr, root->getChildByName("btn_close"));
    Widget* deep = root->seekWidgetByName("btn_close");
    ASSERT_NE(nullptr, deep);
    EXPECT_EQ(root->getChildByName("lay_top"), deep->getParent());
    EXPECT_EQ(deep, root->seekWidgetByTag(11));
    EXPECT_EQ(nullptr, root->seekWidgetByName("nothing_here"));
}

TEST(LayoutReaderTest, ContainersPlaceTheirChildren)
{
    qvtest::HeadlessEngine engine;
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(fixture("scroll.json"));
    ASSERT_NE(nullptr, root);

    auto* scroll = dynamic_cast<ScrollView*>(root->getChildByName("scl_list"));
    ASSERT_NE(nullptr, scroll);
    EXPECT_EQ(engine::Size(200, 900), scroll->getInnerContainerSize());
    // Children of a scroll view live in its inner container. The scroll view's own lookup reaches
    // them there, but their parent is the container, which is what moves when the view scrolls.
    EXPECT_EQ(scroll->getInnerContainer(), scroll->getChildByName("btn_item")->getParent());

    auto* pages = dynamic_cast<PageView*>(root->getChildByName("pv_pages"));
    ASSERT_NE(nullptr, pages);
    ASSERT_EQ(3u, pages->getPages().size());
    // Pages are numbered from 0, so index 2 is the third and last.
    EXPECT_EQ("page_2", pages->getPage(2)->getName());
    EXPECT_EQ(engine::Size(400, 300), pages->getPage(1)->getSize());

    auto* list = dynamic_cast<ListView*>(root->getChildByName("list_items"));
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(3u, list->getItems().size());
    // Three rows of 40 and two margins of 5, from the top down.
    EXPECT_EQ(engine::Size(100, 130), list->getInnerContainerSize());
    // The y axis points up, so the first row has the highest y: 130 - 40 = 90. Each further row
    // goes down by 45, its height and one margin, to 45 and then 0.
    EXPECT_EQ(engine::Point(0, 90), list->getItem(0)->getPosition());
    EXPECT_EQ(engine::Point(0, 45), list->getItem(1)->getPosition());
    EXPECT_EQ(engine::Point(0, 0), list->getItem(2)->getPosition());
}

TEST(LayoutReaderTest, BrokenMissingOrTreelessFilesGiveNothing)
{
    qvtest::HeadlessEngine engine;
    // All three failures look the same to the caller: a null root, not a partly built tree.
    for (const char* name : {"broken.json", "notree.json", "absent.json"}) {
        EXPECT_EQ(nullptr, LayoutReader::getInstance()->widgetFromJsonFile(fixture(name))) << name;
    }
}

// A channel out of 0..255 in a layout file is held at the nearest end, opacity as the colours:
// an opacity of 300 must not wrap round to a nearly transparent 44.
TEST(LayoutReaderTest, ChannelsOutOfRangeAreHeldAtTheNearestEnd)
{
    qvtest::HeadlessEngine engine;
    qvtest::TempDir dir;
    // The number written into the file, and the channel value expected after loading.
    struct Case {
        int given;
        int read;
    };
    for (const Case& c : {Case{300, 255}, Case{-5, 0}, Case{128, 128}}) {
        // Adds the given number to any failure message in this round, so the failing case can be
        // told apart.
        SCOPED_TRACE(c.given);
        const std::string v = std::to_string(c.given);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the reader opens it. Every round writes to the same path, so the reader must take
        // the file's contents afresh each time.
        std::ofstream(dir.file("screen.json")) << R"({"designWidth": 960, "designHeight": 640,
            "widgetTree": {"classname": "Panel", "options": {"name": "root", "opacity": )" << v
            << R"(, "colorR": )" << v << R"(, "colorG": 0, "colorB": 0}}})";
        Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(dir.file("screen.json"));
        ASSERT_NE(nullptr, root);
        // Opacity and red come from the same number, so both must be limited alike: 300 gives 255,
        // -5 gives 0, and 128 stays.
        EXPECT_EQ(c.read, root->getOpacity());
        EXPECT_EQ(c.read, root->getColor().r);
    }
}

TEST(LayoutReaderTest, CloneCopiesTheSubtreeButNotTheListener)
{
    qvtest::HeadlessEngine engine;
    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(fixture("basic.json"));
    ASSERT_NE(nullptr, root);
    Widget* top = root->getChildByName("lay_top");
    int heard = 0;
    // Set on the original's button before cloning, so the subtree has a listener at the moment it
    // is copied.
    top->getChildByName("btn_close")->addTouchEventListener([&](engine::Ref*, TouchEventType) { ++heard; });

    Widget* copy = top->clone();

    EXPECT_NE(top, copy);
    EXPECT_EQ("lay_top", copy->getName());
    EXPECT_EQ(top->getPosition(), copy->getPosition());
    EXPECT_TRUE(copy->isClippingEnabled());
    auto* button = dynamic_cast<Button*>(copy->getChildByName("btn_close"));
    ASSERT_NE(nullptr, button);
    // The checks go below the copied panel itself: its children must be there with their own
    // textures and text.
    EXPECT_EQ("btn_close_s.png", button->getTexturePressed());
    EXPECT_EQ("Close", button->getTitleText());
    auto* label = dynamic_cast<Label*>(copy->getChildByName("txt_title"));
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("标题", label->getStringValue());
    // The four are the button, the title, the icon and the progress bar that the first test finds
    // under lay_top.
    EXPECT_EQ(4u, copy->getWidgetChildren().size());
    EXPECT_EQ(0, heard);
}

TEST(LayoutReaderTest, LoadsTheListedAtlasesBeforeTheWidgets)
{
    qvtest::HeadlessEngine engine;
    qvtest::TempDir dir;
    engine::Image image(12, 6);
    ASSERT_TRUE(image.saveToPNG(dir.file("atlas.png")));
    // The atlas holds one frame, dot.png, which spans the whole 12 by 6 image. Its metadata names
    // no image file; the plist and the PNG share only their base name.
    std::ofstream(dir.file("atlas.plist")) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>dot.png</key><dict><key>frame</key><string>{{0,0},{12,6}}</string>
<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{12,6}</string></dict>
</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>
)";
    // The second atlas does not exist, and the layout must still load. The widget names only the
    // frame, so it depends on the first atlas having been read by then.
    std::ofstream(dir.file("screen.json")) << R"({"designWidth": 960, "designHeight": 640,
        "textures": ["atlas.plist", "missing.plist"],
        "widgetTree": {"classname": "ImageView", "options": {"name": "img_dot", "ignoreSize": true,
            "fileNameData": {"path": "dot.png", "resourceType": 1}}}})";

    Widget* root = LayoutReader::getInstance()->widgetFromJsonFile(dir.file("screen.json"));

    ASSERT_NE(nullptr, root);
    // With ignoreSize set, the widget takes its size from its picture. 12 by 6 can come only from
    // the frame, which shows that the atlas was loaded first.
    EXPECT_EQ(engine::Size(12, 6), root->getSize());
}
