/*
 * Checks the helpers that fill widgets by child name, lay out grids of items, and set single
 * properties on widget or node children. Panel offers one child of each kind, plus two whose names
 * do not match their kind, so the tests can show that a mismatch is refused. GridDelegate plays
 * the part of the item source: the grid code asks it which elements to keep and then has it build
 * the items, which it records for the position checks. The tables of cases pair an input with its
 * expected outcome, and some of them share one panel, so their order counts.
 */
#include "game/ui/widgets/UIItemDelegate.h"
#include "game/ui/widgets/WidgetChildSetters.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine::ui;

namespace {

engine::String* text(const std::string& value)
{
    return engine::String::create(value);
}

// Entries are written as key and value, whereas setObject takes the object first and the key
// second.
engine::Dictionary* dict(const std::vector<std::pair<std::string, engine::Ref*>>& entries)
{
    engine::Dictionary* data = engine::Dictionary::create();
    for (const auto& entry : entries) {
        data->setObject(entry.second, entry.first);
    }
    return data;
}

// The parent holds the new widget and the returned pointer is a plain borrow, valid while the
// parent keeps the child. The name is what the setters under test search for.
template <typename T>
T* addNamed(Widget* parent, const std::string& name)
{
    T* widget = T::create();
    widget->setName(name);
    parent->addChild(widget);
    return widget;
}

// One parent with a widget of each kind, and a few of the wrong kind for their names.
class Panel {
public:
    Panel()
    {
        root = Layout::create();
        // The panel holds its own reference to the root and gives it back in the destructor, so
        // the children stay valid for the panel's lifetime even if the root is also put under
        // another node.
        root->retain();
        title = addNamed<Label>(root, "txt_title");
        // An image view under a txt_ name, and further down a label under an img_ name: the
        // helpers must go by the real kind of the widget, not by its prefix.
        wrongText = addNamed<ImageView>(root, "txt_image");
        icon = addNamed<ImageView>(root, "img_icon");
        wrongImage = addNamed<Label>(root, "img_label");
        button = addNamed<Button>(root, "btn_go");
        bar = addNamed<LoadingBar>(root, "pro_exp");
        box = addNamed<Layout>(root, "lay_box");
        nested = addNamed<Label>(box, "txt_nested");
        // These starting values differ from what the cases write, so an untouched widget can be
        // told from a changed one.
        title->setText("old");
        title->setFontName("Helvetica");
        nested->setText("old");
        bar->setPercent(10);
    }
    ~Panel() { root->release(); }

    Layout* root;
    Label* title;
    ImageView* wrongText;
    ImageView* icon;
    Label* wrongImage;
    Button* button;
    LoadingBar* bar;
    Layout* box;
    Label* nested;
};

// Accepts every element but those it is told to reject; items are 1x1 panels, or nothing.
class GridDelegate : public UIItemDelegate {
public:
    // Here index is the element's place in the source array, and every call is recorded, rejected
    // elements included.
    bool checkData(int index, engine::Ref*) override
    {
        checked.push_back(index);
        return std::find(rejected.begin(), rejected.end(), index) == rejected.end();
    }
    // Here index counts the accepted elements only, so it can be lower than the one checkData saw.
    // A null result stands for a place without an item and is not recorded in items.
    Widget* createItem(int index, engine::Ref*) override
    {
        if (std::find(empty.begin(), empty.end(), index) != empty.end()) {
            return nullptr;
        }
        Layout* item = Layout::create();
        // The tag keeps the index, so a test can tell which place an item was built for even when
        // items has skipped one.
        item->setTag(index);
        items.push_back(item);
        return item;
    }
    std::vector<int> rejected;
    std::vector<int> empty;
    std::vector<int> checked;
    // Borrowed pointers: the container the items are attached to keeps them alive, not this
    // delegate.
    std::vector<Widget*> items;
};

engine::Array* elements(int count)
{
    engine::Array* array = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        array->addObject(engine::Integer::create(i));
    }
    return array;
}

// unused, item 100x80, margins left 10, bottom 5, right 0, top 15, gaps 6 (horizontal) and 4 (vertical), 2 per line.
const std::vector<int> kGrid = {0, 100, 80, 10, 5, 0, 15, 6, 4, 2};

// The inner container starts as large as the view. Two grid columns need 10 + 100 + 6 + 100 = 216,
// which fits in the width of 220, and the height of 300 is the least length a vertical list ends
// up with.
ScrollView* scrollView(SCROLLVIEW_DIR direction)
{
    ScrollView* view = ScrollView::create();
    view->setSize(engine::Size(220, 300));
    view->setDirection(direction);
    view->setInnerContainerSize(engine::Size(220, 300));
    return view;
}

} // namespace

TEST(WidgetUtilsTest, NamesSplitIntoTypeAndKey)
{
    struct Case {
        const char* name;
        const char* type;
        const char* key;
    };
    // A name without an underscore is all type and has an empty key. In "pro_exp_bar" the second
    // underscore stays part of the key, "exp_bar".
    for (const Case& c : std::vector<Case>{{"txt_rank", "txt", "rank"}, {"img", "img", ""}, {"txt_", "txt", ""},
             {"btn_a", "btn", "a"}, {"pro_exp_bar", "pro", "exp_bar"}, {"ab", "ab", ""}}) {
        const WidgetTypeAndName split = WidgetUtils::getTypeByName(c.name);
        EXPECT_EQ(c.type, split.type) << c.name;
        EXPECT_EQ(c.key, split.name) << c.name;
    }
}

TEST(WidgetUtilsTest, AttachChildDataFillsEachKindAndLeavesTheWrongKindAlone)
{
    qvtest::HeadlessEngine engine;
    struct Case {
        const char* what;
        // A function rather than a finished dictionary, so the engine objects are made just before
        // the case that uses them.
        std::function<engine::Dictionary*()> data;
        // The checks return void, so a failed ASSERT inside one leaves that check alone and the
        // remaining cases still run.
        std::function<void(Panel&)> check;
    };
    const std::vector<Case> cases = {
        {"plain text", [] { return dict({{"txt_title", text("abc")}}); },
         [](Panel& p) {
             EXPECT_EQ("abc", p.title->getStringValue());
             // Filling a label also replaces its font, here Helvetica by Arial. A later case shows
             // that this happens even when the value is of a kind that cannot supply a text.
             EXPECT_EQ("Arial", p.title->getFontName());
             EXPECT_FALSE(p.title->isStrokeEnabled());
         }},
        {"text on an image view", [] { return dict({{"txt_image", text("abc")}}); },
         [](Panel& p) { EXPECT_EQ("", p.wrongText->getTextureFile()); }},
        {"stroke and text", [] { return dict({{"txt_title", createLabelStroke("hi", "0,128,255", "2.5")}}); },
         [](Panel& p) {
             EXPECT_EQ("hi", p.title->getStringValue());
             ASSERT_TRUE(p.title->isStrokeEnabled());
             // The colour string "0,128,255" is read as red, green and blue, which makes green
             // 128.
             EXPECT_EQ(128, p.title->getStrokeColor().g);
             EXPECT_FLOAT_EQ(2.5f, p.title->getStrokeWidth());
         }},
        {"colour without size", [] { return dict({{"txt_title", dict({{"txt", text("hi")}, {"clr", text("1,2,3")}})}}); },
         [](Panel& p) {
             EXPECT_EQ("hi", p.title->getStringValue());
             // A stroke needs both colour and size. With the size left out the text is still set,
             // and in the next case a complete stroke is applied without touching the text.
             EXPECT_FALSE(p.title->isStrokeEnabled());
         }},
        {"stroke without text", [] { return dict({{"txt_title", dict({{"clr", text("1,2,3")}, {"size", text("1")}})}}); },
         [](Panel& p) {
             EXPECT_EQ("old", p.title->getStringValue());
             EXPECT_TRUE(p.title->isStrokeEnabled());
         }},
        {"wrong value still sets the font", [] { return dict({{"txt_title", engine::Integer::create(3)}}); },
         [](Panel& p) {
             EXPECT_EQ("old", p.title->getStringValue());
             EXPECT_EQ("Arial", p.title->getFontName());
         }},
        {"image file", [] { return dict({{"img_icon", text("icon.png")}}); },
         [](Panel& p) {
             EXPECT_EQ("icon.png", p.icon->getTextureFile());
             EXPECT_EQ(UI_TEX_TYPE_LOCAL, p.icon->getTextureType());
         }},
        {"image frame", [] { return dict({{"img_icon", dict({{"img", text("f.png")}, {"img_t", text("")}})}}); },
         [](Panel& p) {
             EXPECT_EQ("f.png", p.icon->getTextureFile());
             // The img_t entry beside img turns the name into a frame of a sprite sheet, whereas
             // the plain string in the case before is loaded as a local file.
             EXPECT_EQ(UI_TEX_TYPE_PLIST, p.icon->getTextureType());
         }},
        {"image on a label", [] { return dict({{"img_label", text("icon.png")}}); },
         [](Panel& p) { EXPECT_EQ("", p.wrongImage->getStringValue()); }},
        {"button", [] { return dict({{"btn_go", dict({{"txt", text("Go")}, {"img_n", text("n.png")}, {"img_d", text("d.png")}})}}); },
         [](Panel& p) {
             EXPECT_EQ("Go", p.button->getTitleText());
             EXPECT_EQ("n.png", p.button->getTextureNormal());
             // The img_d entry fills the disabled texture and leaves the pressed one empty.
             EXPECT_EQ("", p.button->getTexturePressed());
             EXPECT_EQ("d.png", p.button->getTextureDisabled());
         }},
        {"button from text", [] { return dict({{"btn_go", text("Go")}}); },
         [](Panel& p) { EXPECT_EQ("", p.button->getTitleText()); }},
        {"bar", [] { return dict({{"pro_exp", engine::Integer::create(75)}}); },
         [](Panel& p) { EXPECT_EQ(75, p.bar->getPercent()); }},
        {"bar from text", [] { return dict({{"pro_exp", text("75")}}); },
         [](Panel& p) { EXPECT_EQ(10, p.bar->getPercent()); }},
        {"only the first level", [] { return dict({{"txt_nested", text("new")}}); },
         [](Panel& p) { EXPECT_EQ("old", p.nested->getStringValue()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh panel for each case, so no case sees what an earlier one wrote.
        Panel panel;
        WidgetUtils::attachChildData(panel.root, c.data());
        c.check(panel);
    }
}

TEST(WidgetUtilsTest, VerticalGridFillsRowsFromTheTopLeft)
{
    qvtest::HeadlessEngine engine;
    struct Item {
        int index;
        float x;
        float y;
    };
    struct Case {
        int count;
        float height;
        std::vector<Item> items;
    };
    // With five elements the rows start at 300 - 15 - 80 = 205 and step down by 80 + 4 = 84,
    // giving 121 and 37. The second column is at 10 + 100 + 6 = 116. Nine elements make five rows,
    // and 5 + 15 + 5 x 80 + 4 x 6 = 444 exceeds the view, so the inner container grows. The last
    // row then lies at 349 - 4 x 84 = 13.
    const std::vector<Case> cases = {
        {5, 300, {{0, 10, 205}, {1, 116, 205}, {2, 10, 121}, {4, 10, 37}}},
        {9, 444, {{0, 10, 444 - 15 - 80}, {8, 10, 13}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ScrollView* view = scrollView(SCROLLVIEW_DIR_VERTICAL);
        GridDelegate delegate;
        WidgetUtils::attachScrollViewData(view, elements(c.count), kGrid, &delegate);
        EXPECT_FLOAT_EQ(220, view->getInnerContainerSize().width);
        EXPECT_FLOAT_EQ(c.height, view->getInnerContainerSize().height);
        // Stops the test here if items are missing, because the loop below indexes the list
        // directly.
        ASSERT_EQ(static_cast<size_t>(c.count), delegate.items.size());
        for (const Item& item : c.items) {
            EXPECT_FLOAT_EQ(item.x, delegate.items[item.index]->getPositionX()) << item.index;
            EXPECT_FLOAT_EQ(item.y, delegate.items[item.index]->getPositionY()) << item.index;
            EXPECT_EQ(view->getInnerContainer(), delegate.items[item.index]->getParent());
        }
    }
}

TEST(WidgetUtilsTest, HorizontalGridFillsColumnsFromTheTop)
{
    qvtest::HeadlessEngine engine;
    ScrollView* view = scrollView(SCROLLVIEW_DIR_HORIZONTAL);
    GridDelegate delegate;
    WidgetUtils::attachScrollViewData(view, elements(5), kGrid, &delegate);

    // Width 10 + 0 + 3 x 100 + 2 x 4: the vertical gap lengthens a horizontal list.
    EXPECT_FLOAT_EQ(318, view->getInnerContainerSize().width);
    EXPECT_FLOAT_EQ(300, view->getInnerContainerSize().height);
    ASSERT_EQ(5u, delegate.items.size());
    // Places fill downwards first: items 0 and 1 share the first column, and item 2 opens the next
    // one at 10 + 100 + 6 = 116.
    EXPECT_EQ(engine::Point(10, 205), delegate.items[0]->getPosition());
    EXPECT_EQ(engine::Point(10, 121), delegate.items[1]->getPosition());
    EXPECT_EQ(engine::Point(116, 205), delegate.items[2]->getPosition());
}

TEST(WidgetUtilsTest, RejectedElementsTakeNoPlaceAndMissingItemsLeaveAGap)
{
    qvtest::HeadlessEngine engine;
    ScrollView* view = scrollView(SCROLLVIEW_DIR_VERTICAL);
    GridDelegate delegate;
    delegate.rejected = {0};
    delegate.empty = {1};
    WidgetUtils::attachScrollViewData(view, elements(4), kGrid, &delegate);

    // Each source element is offered to the delegate, the rejected one as well.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), delegate.checked);
    // Elements 1..3 are kept as j = 0..2; j = 1 has no item.
    ASSERT_EQ(2u, delegate.items.size());
    EXPECT_EQ(0, delegate.items[0]->getTag());
    EXPECT_EQ(engine::Point(10, 205), delegate.items[0]->getPosition());
    EXPECT_EQ(2, delegate.items[1]->getTag());
    // Place 1, at the right of the first row, stays empty, and place 2 keeps its own position at
    // the start of the second row instead of moving up.
    EXPECT_EQ(engine::Point(10, 121), delegate.items[1]->getPosition());
}

TEST(WidgetUtilsTest, GridOnAPlainWidgetAndBadSpecs)
{
    qvtest::HeadlessEngine engine;
    Layout* panel = Layout::create();
    panel->setSize(engine::Size(220, 100));
    GridDelegate delegate;
    WidgetUtils::attachWidgetData(panel, SCROLLVIEW_DIR_VERTICAL, elements(3), kGrid, &delegate);
    // A plain widget is resized itself, as it has no inner container: its height grows from 100 to
    // 186, and the items become its direct children.
    EXPECT_FLOAT_EQ(5 + 15 + 2 * 80 + 6, panel->getContentSize().height);
    ASSERT_EQ(3u, delegate.items.size());
    EXPECT_EQ(panel, delegate.items[2]->getParent());
    // The third item opens the second row, at 186 - 15 - 80 - 84 = 7.
    EXPECT_EQ(engine::Point(10, 186 - 15 - 160 - 4), delegate.items[2]->getPosition());

    std::vector<int> nonePerLine = kGrid;
    nonePerLine[9] = 0;
    // Zero items per line would leave nothing to divide the elements by, and a list of three
    // numbers lacks the margins and gaps. Both specifications must end without an item being
    // created.
    for (const std::vector<int>& spec : {nonePerLine, std::vector<int>{0, 100, 80}}) {
        GridDelegate unused;
        WidgetUtils::attachScrollViewData(scrollView(SCROLLVIEW_DIR_VERTICAL), elements(3), spec, &unused);
        EXPECT_TRUE(unused.items.empty());
    }
}

TEST(WidgetUtilsTest, WidgetSettersAnswerByTheChildsKind)
{
    qvtest::HeadlessEngine engine;
    Panel panel;
    struct Case {
        const char* what;
        std::function<bool(Widget*)> set;
        bool answer;
    };
    // The cases run in order on one panel, and the checks after the loop see the last successful
    // write. Moving or adding a case can therefore change those results.
    const std::vector<Case> cases = {
        {"text on label", [](Widget* w) { return setWidgetChildText(w, "txt_title", "x", true); }, true},
        {"text on image", [](Widget* w) { return setWidgetChildText(w, "txt_image", "x", false); }, false},
        {"number on label", [](Widget* w) { return setWidgetChildText(w, "txt_title", 42, false); }, true},
        {"text on missing", [](Widget* w) { return setWidgetChildText(w, "txt_none", "x", false); }, false},
        {"colour on label", [](Widget* w) { return setWidgetChildColor(w, "txt_title", engine::Color3B(1, 2, 3)); }, true},
        {"colour on button", [](Widget* w) { return setWidgetChildColor(w, "btn_go", engine::Color3B(1, 2, 3)); }, false},
        {"image on image", [](Widget* w) { return setWidgetChildImage(w, "img_icon", "a.png"); }, true},
        {"image on label", [](Widget* w) { return setWidgetChildImage(w, "img_label", "a.png"); }, false},
        {"frame on image", [](Widget* w) { return setWidgetChildFrame(w, "img_icon", "f.png"); }, true},
        {"frame on bar", [](Widget* w) { return setWidgetChildFrame(w, "pro_exp", "f.png"); }, false},
        {"visible on any", [](Widget* w) { return setWidgetChildVisible(w, "pro_exp", false); }, true},
        {"visible on nested", [](Widget* w) { return setWidgetChildVisible(w, "txt_nested", false); }, false},
        {"button visible", [](Widget* w) { return setWidgetButtonVisible(w, "btn_go", false); }, true},
        {"button visible on label", [](Widget* w) { return setWidgetButtonVisible(w, "txt_title", false); }, false},
        {"button enable", [](Widget* w) { return setWidgetButtonEnable(w, "btn_go", true); }, true},
        {"button enable on image", [](Widget* w) { return setWidgetButtonEnable(w, "img_icon", true); }, false},
        {"layout enable", [](Widget* w) { return setWidgetLayoutEnable(w, "lay_box", false); }, true},
        {"layout enable on button", [](Widget* w) { return setWidgetLayoutEnable(w, "btn_go", false); }, false},
        {"layout visible", [](Widget* w) { return setWidgetLayoutVisible(w, "lay_box", false); }, true},
        {"layout visible on label", [](Widget* w) { return setWidgetLayoutVisible(w, "txt_title", false); }, false},
        {"bar percent", [](Widget* w) { return setWidgetBarPercent(w, "pro_exp", 30); }, true},
        {"bar percent on image", [](Widget* w) { return setWidgetBarPercent(w, "img_icon", 30); }, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.answer, c.set(panel.root)) << c.what;
        // A null parent must be answered with false by each of the setters, whatever the child
        // name.
        EXPECT_FALSE(c.set(nullptr)) << c.what;
    }
    // The number call came after the text call, so its "42" stands. The stroke asked for by the
    // first call is still on, since the later call with false does not remove it.
    EXPECT_EQ("42", panel.title->getStringValue());
    EXPECT_TRUE(panel.title->isStrokeEnabled());
    EXPECT_EQ(3, panel.title->getColor().b);
    // The frame call replaced the earlier "a.png" and switched the texture type along with the
    // name.
    EXPECT_EQ("f.png", panel.icon->getTextureFile());
    EXPECT_EQ(UI_TEX_TYPE_PLIST, panel.icon->getTextureType());
    EXPECT_FALSE(panel.bar->isVisible());
    EXPECT_EQ(30, panel.bar->getPercent());
    EXPECT_FALSE(panel.box->isVisible());
    EXPECT_FALSE(panel.box->isEnabled());
}

TEST(WidgetUtilsTest, NodeSettersAnswerByTheChildsKind)
{
    qvtest::HeadlessEngine engine;
    engine::Node* node = engine::Node::create();
    engine::LabelTTF* label = engine::LabelTTF::create("old", "Arial", 12);
    label->setName("txt_name");
    node->addChild(label);
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setName("img_icon");
    node->addChild(sprite);
    engine::ControlButton* button = engine::ControlButton::create();
    button->setName("btn_go");
    node->addChild(button);
    const std::string image = std::string(QV_FIXTURES_DIR) + "/images/orange16x8.jpg";

    struct Case {
        const char* what;
        std::function<bool()> set;
        bool answer;
    };
    // Same idea as for widgets, but with scene nodes: LabelTTF takes texts, Sprite takes images
    // and ControlButton takes visibility. A missing file or frame gives false even though the
    // child has the right kind.
    const std::vector<Case> cases = {
        {"text on label", [&] { return setNodeChildText(node, "txt_name", 7, true); }, true},
        {"text on button", [&] { return setNodeChildText(node, "btn_go", "x", false); }, false},
        {"image on sprite", [&] { return setNodeChildImage(node, "img_icon", image); }, true},
        {"missing image", [&] { return setNodeChildImage(node, "img_icon", "nowhere.png"); }, false},
        {"image on button", [&] { return setNodeChildImage(node, "btn_go", image); }, false},
        {"missing frame", [&] { return setNodeChildFrame(node, "img_icon", "no_frame.png"); }, false},
        {"button visible", [&] { return setNodeButtonVisible(node, "btn_go", false); }, true},
        {"button visible on sprite", [&] { return setNodeButtonVisible(node, "img_icon", false); }, false},
        {"missing child", [&] { return setNodeButtonVisible(node, "btn_none", false); }, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.answer, c.set()) << c.what;
    }
    EXPECT_EQ("7", label->getString());
    EXPECT_FLOAT_EQ(1, label->getStrokeSize());
    // The width comes from the 16 by 8 image, and the failed attempts that followed did not
    // disturb it.
    EXPECT_FLOAT_EQ(16, sprite->getContentSize().width);
    EXPECT_FALSE(button->isVisible());
    // Hiding a control button also disables it and turns off its touches, which differs from
    // setWidgetButtonVisible in the next test.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isTouchEnabled());
}

TEST(WidgetUtilsTest, ButtonVisibilityAndEnablingDifferByFamily)
{
    qvtest::HeadlessEngine engine;
    Panel panel;
    panel.button->setTouchEnabled(true);

    EXPECT_TRUE(setWidgetButtonVisible(panel.root, "btn_go", false));
    EXPECT_FALSE(panel.button->isVisible());
    EXPECT_FALSE(panel.button->isTouchEnabled());
    // This setter hides the button and stops its touches but leaves it enabled. The WidgetUtils
    // function of similar name, called next, disables it as well.
    EXPECT_TRUE(panel.button->isEnabled());

    EXPECT_TRUE(WidgetUtils::setButtonVisible(panel.root, "btn_go", false));
    EXPECT_FALSE(panel.button->isEnabled());
    EXPECT_FALSE(WidgetUtils::setButtonVisible(panel.root, "txt_title", false));
    EXPECT_FALSE(WidgetUtils::setButtonVisible(nullptr, true));
    // Brings back all three flags at once. The check further down that layout buttons are left
    // alone relies on the touch flag being on again here.
    EXPECT_TRUE(WidgetUtils::setButtonVisible(panel.button, true));
    EXPECT_TRUE(panel.button->isVisible() && panel.button->isTouchEnabled() && panel.button->isEnabled());

    // Control buttons at any depth switch off; layout buttons stay.
    engine::Node* top = engine::Node::create();
    engine::Node* middle = engine::Node::create();
    engine::ControlButton* deep = engine::ControlButton::create();
    engine::ControlButton* shallow = engine::ControlButton::create();
    deep->setTouchEnabled(true);
    shallow->setTouchEnabled(true);
    top->addChild(shallow);
    top->addChild(middle);
    middle->addChild(deep);
    // Puts the layout button under the same tree, so the call below reaches its branch and has to
    // pass it over.
    top->addChild(panel.root);
    WidgetUtils::setButtonEnable(top, false);
    EXPECT_FALSE(deep->isTouchEnabled());
    EXPECT_FALSE(shallow->isTouchEnabled());
    EXPECT_TRUE(panel.button->isTouchEnabled());
    WidgetUtils::setButtonEnable(top, true);
    EXPECT_TRUE(deep->isTouchEnabled());
}

TEST(WidgetUtilsTest, TouchHandlersBindByNameAndSwitchThePressedZoom)
{
    qvtest::HeadlessEngine engine;
    Panel panel;
    class Target : public engine::Ref {
    public:
        void onTouch(engine::Ref*, TouchEventType) {}
    };
    Target* target = new Target();

    // The third argument switches the pressed zoom on or off. The handler body is empty because no
    // touch is sent: the test looks at the binding call and the zoom flag.
    WidgetUtils::btnAddTouchEventListener(panel.root, "btn_go", true, target, toucheventselector(Target::onTouch));
    EXPECT_TRUE(panel.button->isPressedActionEnabled());
    WidgetUtils::btnAddTouchEventListener(panel.root, "btn_go", false, target, toucheventselector(Target::onTouch));
    EXPECT_FALSE(panel.button->isPressedActionEnabled());
    // An unknown button name must be passed over quietly, so there is nothing to check beyond the
    // call returning.
    WidgetUtils::btnAddTouchEventListener(panel.root, "btn_none", true, target, toucheventselector(Target::onTouch));
    // Gives back the reference that came with new, as the target was never handed to the
    // autorelease pool.
    target->release();
}

TEST(WidgetUtilsTest, CopyNodeAndTextEndings)
{
    qvtest::HeadlessEngine engine;
    engine::Node* source = engine::Node::create();
    source->setAnchorPoint(engine::Point(0.25f, 1));
    source->setPosition(3, 4);
    source->setZOrder(7);
    source->setContentSize(engine::Size(50, 60));
    engine::Node* target = engine::Node::create();
    // The destination comes first and the source second. With false as the last argument the
    // position, order and anchor are copied but the content size is not, so the width is still 0.
    WidgetUtils::copyNode(target, source, false);
    EXPECT_EQ(engine::Point(3, 4), target->getPosition());
    EXPECT_EQ(7, target->getZOrder());
    EXPECT_FLOAT_EQ(0.25f, target->getAnchorPoint().x);
    EXPECT_FLOAT_EQ(0, target->getContentSize().width);
    WidgetUtils::copyNode(target, source, true);
    EXPECT_FLOAT_EQ(60, target->getContentSize().height);

    EXPECT_TRUE(hasEnding("txt_back_tip", "_tip"));
    // The text is shorter than the ending, 3 characters against 4, and must be answered with
    // false.
    EXPECT_FALSE(hasEnding("tip", "_tip"));
    // A trailing colon is split off and returned apart, so the key can be looked up without it. A
    // text without one comes back whole, with an empty second part.
    EXPECT_EQ(std::make_pair(std::string("等级"), std::string(":")), getKeyAndAppend("等级:"));
    EXPECT_EQ(std::make_pair(std::string("等级"), std::string()), getKeyAndAppend("等级"));
}
