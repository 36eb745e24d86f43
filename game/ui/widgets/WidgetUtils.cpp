/*
 * Binds data to layout widgets through their names, lays out item grids, translates labels and
 * switches buttons. The first three letters of a name select how attachChildData treats a widget,
 * while the full name is the key into the data. Both grid methods check their spec and hand over
 * to attachGrid, which filters the elements through the delegate, resizes the container and then
 * places the items the delegate creates. Values of an unexpected class are ignored rather than
 * reported, so a wrong type shows up as an unchanged widget.
 */
#include "game/ui/widgets/WidgetUtils.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/ui/widgets/UIItemDelegate.h"
#include "game/ui/widgets/WidgetHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// Further numbers in a spec are ignored.
const int kSpecLength = 10;

// The grid of attachScrollViewData, by the positions of its spec.
struct GridSpec {
    float itemWidth;
    float itemHeight;
    float left;
    float bottom;
    float right;
    float top;
    float hGap;
    float vGap;
    int perLine;
};

const engine::String* textOf(engine::Ref* value)
{
    // Null for a missing value as well as for one of another class, so callers need a single
    // check.
    return dynamic_cast<engine::String*>(value);
}

engine::ui::TextureResType textureType(engine::Dictionary* data)
{
    // The mere presence of "img_t" selects the sprite-frame cache; its value is not read.
    return data->objectForKey("img_t") ? engine::ui::UI_TEX_TYPE_PLIST : engine::ui::UI_TEX_TYPE_LOCAL;
}

void attachLabel(engine::ui::Widget* widget, engine::Ref* value)
{
    auto* label = dynamic_cast<engine::ui::Label*>(widget);
    if (!label) {
        return;
    }
    // Set before the value is examined, so the font changes even when the value turns out to be
    // unusable.
    label->setFontName("Arial");
    if (const engine::String* text = textOf(value)) {
        label->setText(text->getString());
        return;
    }
    auto* data = dynamic_cast<engine::Dictionary*>(value);
    if (!data) {
        return;
    }
    const engine::String* colour = textOf(data->objectForKey("clr"));
    const engine::String* size = textOf(data->objectForKey("size"));
    // The outline needs both colour and size; with one missing, the text alone is applied.
    if (colour && size) {
        label->enableStroke(stringToColor(colour->getString()), size->floatValue());
    }
    if (const engine::String* text = textOf(data->objectForKey("txt"))) {
        label->setText(text->getString());
    }
}

void attachImage(engine::ui::Widget* widget, engine::Ref* value)
{
    auto* image = dynamic_cast<engine::ui::ImageView*>(widget);
    if (!image) {
        return;
    }
    if (const engine::String* file = textOf(value)) {
        image->loadTexture(file->getString());
        return;
    }
    // A plain string was handled above as a local file; the dictionary form is needed to name a
    // sprite frame.
    auto* data = dynamic_cast<engine::Dictionary*>(value);
    const engine::String* file = data ? textOf(data->objectForKey("img")) : nullptr;
    if (file) {
        image->loadTexture(file->getString(), textureType(data));
    }
}

void attachButton(engine::ui::Widget* widget, engine::Ref* value)
{
    auto* button = dynamic_cast<engine::ui::Button*>(widget);
    auto* data = dynamic_cast<engine::Dictionary*>(value);
    // Unlike labels and images, a button has no plain-string form.
    if (!button || !data) {
        return;
    }
    if (const engine::String* title = textOf(data->objectForKey("txt"))) {
        button->setTitleText(title->getString());
    }
    // One type covers all three state images, so they must come from the same kind of source.
    // States without a key keep their present image.
    const engine::ui::TextureResType type = textureType(data);
    if (const engine::String* normal = textOf(data->objectForKey("img_n"))) {
        button->loadTextureNormal(normal->getString(), type);
    }
    if (const engine::String* pressed = textOf(data->objectForKey("img_s"))) {
        button->loadTexturePressed(pressed->getString(), type);
    }
    if (const engine::String* disabled = textOf(data->objectForKey("img_d"))) {
        button->loadTextureDisabled(disabled->getString(), type);
    }
}

void attachBar(engine::ui::Widget* widget, engine::Ref* value)
{
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(widget);
    auto* percent = dynamic_cast<engine::Integer*>(value);
    // Takes an Integer object only; a number given as text leaves the bar as it is.
    if (bar && percent) {
        bar->setPercent(percent->getValue());
    }
}

bool readGridSpec(const std::vector<int>& spec, GridSpec& grid)
{
    // The length test must come first, as it guards spec[9]. That number must be positive because
    // attachGrid divides by it.
    if (spec.size() < kSpecLength || spec[9] <= 0) {
        Log::sharedLog()->logInfo(3, "WidgetUtils: grid spec needs ten numbers and at least one item per line");
        return false;
    }
    grid = GridSpec{float(spec[1]), float(spec[2]), float(spec[3]), float(spec[4]), float(spec[5]), float(spec[6]),
        float(spec[7]), float(spec[8]), spec[9]};
    return true;
}

// Sizes the container through resize, then lays the accepted elements out in `parent` (a
// scroll view adds them to its inner container).
void attachGrid(engine::Node* parent, const engine::Size& current, int direction, engine::Array* elements,
    const GridSpec& grid, UIItemDelegate* delegate, const std::function<void(const engine::Size&)>& resize)
{
    std::vector<engine::Ref*> kept;
    for (unsigned int i = 0; i < (elements ? elements->count() : 0); ++i) {
        engine::Ref* element = elements->objectAtIndex(i);
        // The delegate sees the index in the full array here, but createItem below gets the index
        // among the accepted elements. With element 1 of three rejected, element 2 is created as
        // item 1.
        if (delegate->checkData(static_cast<int>(i), element)) {
            kept.push_back(element);
        }
    }
    const int count = static_cast<int>(kept.size());
    // Rounds up: 7 items at 3 per line give (7 + 2) / 3 = 3 lines, and no items give 0. An empty
    // or null array therefore still resizes the container.
    const int lines = (count + grid.perLine - 1) / grid.perLine;
    float width = current.width;
    float height = current.height;
    if (direction == engine::ui::SCROLLVIEW_DIR_VERTICAL) {
        height = grid.bottom + grid.top + lines * grid.itemHeight + (lines > 1 ? (lines - 1) * grid.hGap : 0);
    } else if (direction == engine::ui::SCROLLVIEW_DIR_HORIZONTAL) {
        width = grid.left + grid.right + lines * grid.itemWidth + (lines > 1 ? (lines - 1) * grid.vGap : 0);
    }
    // The height never drops below the whole part of the current one: with 320.5 now, a need of
    // 180 gives 320 and a need of 500 gives 500. Since y is measured down from this height, a
    // short list stays at the top.
    height = std::max(height, static_cast<float>(static_cast<int>(current.height)));
    resize(engine::Size(width, height));
    for (int j = 0; j < count; ++j) {
        engine::ui::Widget* item = delegate->createItem(j, kept[j]);
        if (!item) {
            // The cell stays empty, since positions follow j and the later items do not move up.
            continue;
        }
        int row = 0;
        int column = 0;
        // Vertical scrolling fills row by row, horizontal scrolling column by column. At 3 per
        // line, item 5 is in row 1, column 2 when vertical, and in column 1, row 2 when
        // horizontal.
        if (direction == engine::ui::SCROLLVIEW_DIR_VERTICAL) {
            row = j / grid.perLine;
            column = j % grid.perLine;
        } else if (direction == engine::ui::SCROLLVIEW_DIR_HORIZONTAL) {
            column = j / grid.perLine;
            row = j % grid.perLine;
        }
        // y grows upwards, so one whole item height is taken off for row 0 already. With height
        // 400, top margin 10, item height 50 and gap 5, row 0 is at 340 and row 1 at 285.
        item->setPosition(grid.left + column * (grid.itemWidth + grid.hGap),
            height - grid.top - (row + 1) * grid.itemHeight - row * grid.vGap);
        parent->addChild(item);
    }
}

} // namespace

WidgetTypeAndName WidgetUtils::getTypeByName(const std::string& name)
{
    // "txt_hp" gives "txt" and "hp". The length test keeps substr(4) from throwing on names
    // shorter than four characters; the fourth character is skipped without checking that it is an
    // underscore.
    return WidgetTypeAndName{name.substr(0, 3), name.size() < 5 ? std::string() : name.substr(4)};
}

void WidgetUtils::attachChildData(engine::ui::Widget* widget, engine::Dictionary* data, engine::Dictionary*)
{
    if (!widget || !data) {
        return;
    }
    // Goes one level deep only; the children of a nested panel need a call of their own with that
    // panel.
    for (engine::ui::Widget* child : widget->getWidgetChildren()) {
        engine::Ref* value = data->objectForKey(child->getName());
        if (!value) {
            continue;
        }
        const std::string type = getTypeByName(child->getName()).type;
        if (type == "txt") {
            attachLabel(child, value);
        } else if (type == "img") {
            attachImage(child, value);
        } else if (type == "btn") {
            attachButton(child, value);
        } else if (type == "pro") {
            attachBar(child, value);
        }
    }
}

void WidgetUtils::attachScrollViewData(engine::ui::ScrollView* scrollView, engine::Array* elements,
    const std::vector<int>& spec, UIItemDelegate* delegate)
{
    GridSpec grid;
    if (!scrollView || !delegate || !readGridSpec(spec, grid)) {
        return;
    }
    // The current size is that of the inner container, not of the visible view, and the direction
    // is the scroll view's own.
    attachGrid(scrollView, scrollView->getInnerContainerSize(), scrollView->getDirection(), elements, grid, delegate,
        [scrollView](const engine::Size& size) { scrollView->setInnerContainerSize(size); });
}

void WidgetUtils::attachWidgetData(engine::ui::Widget* widget, int direction, engine::Array* elements,
    const std::vector<int>& spec, UIItemDelegate* delegate)
{
    GridSpec grid;
    if (!widget || !delegate || !readGridSpec(spec, grid)) {
        return;
    }
    // Here the widget itself is resized, as it has no inner container.
    attachGrid(widget, widget->getContentSize(), direction, elements, grid, delegate,
        [widget](const engine::Size& size) { widget->setSize(size); });
}

bool WidgetUtils::translateText(engine::ui::Widget* widget)
{
    auto* label = dynamic_cast<engine::ui::Label*>(widget);
    if (!label || !hasEnding(label->getName(), "_tip")) {
        return false;
    }
    // The label's present text is the key and gets overwritten, so a second run would look up the
    // translated text instead.
    label->setText(VZLanguage::share()->getString(label->getStringValue()));
    return true;
}

void WidgetUtils::translateChild(engine::ui::Widget* widget)
{
    if (!widget) {
        return;
    }
    for (engine::ui::Widget* child : widget->getWidgetChildren()) {
        // A "txt" child ends the descent, whether or not it was translated; any other child is
        // searched to full depth.
        if (getTypeByName(child->getName()).type == "txt") {
            translateText(child);
        } else {
            translateChild(child);
        }
    }
}

void WidgetUtils::translateWidget(engine::ui::Widget* widget)
{
    if (!widget) {
        return;
    }
    // translateChild starts below the widget it is given, so the widget's own label has to be
    // handled here.
    if (getTypeByName(widget->getName()).type == "txt") {
        translateText(widget);
    }
    translateChild(widget);
}

void WidgetUtils::btnAddTouchEventListener(engine::ui::Widget* widget, const std::string& name, bool pressedZoom,
    engine::Ref* target, engine::ui::SEL_TouchEvent handler)
{
    engine::ui::Widget* child = widget ? widget->getChildByName(name) : nullptr;
    if (!child) {
        return;
    }
    // Any kind of child gets the handler; only the zoom needs a real button.
    child->addTouchEventListener(target, handler);
    if (auto* button = dynamic_cast<engine::ui::Button*>(child)) {
        button->setPressedActionEnabled(pressedZoom);
    }
}

bool WidgetUtils::setButtonVisible(engine::ui::Button* button, bool visible)
{
    return setShownAndEnabled(button, visible);
}

bool WidgetUtils::setButtonVisible(engine::ui::Widget* widget, const std::string& name, bool visible)
{
    engine::ui::Widget* child = widget ? widget->getChildByName(name) : nullptr;
    // A missing child and a child that is no button both arrive as null, which makes the result
    // false.
    return setButtonVisible(dynamic_cast<engine::ui::Button*>(child), visible);
}

void WidgetUtils::setButtonEnable(engine::Node* node, bool enabled)
{
    // The flag is passed on as it is: true turns touches on, in setChildButtonDisable too.
    setChildButtonDisable(node, enabled);
}

void WidgetUtils::setChildButtonDisable(engine::Node* node, bool enabled)
{
    if (!node) {
        return;
    }
    for (engine::Node* child : node->getChildren()) {
        // The node passed in is not switched itself, only what lies below it. Toolkit buttons
        // (engine::ui::Button) are not matched; setButtonVisible is for those.
        if (auto* button = dynamic_cast<engine::ControlButton*>(child)) {
            button->setTouchEnabled(enabled);
        }
        // Descends through every child, including buttons, so nesting depth does not matter.
        setChildButtonDisable(child, enabled);
    }
}

void WidgetUtils::copyNode(engine::Node* target, engine::Node* source, bool withSize)
{
    // Both nodes must exist. The position is copied as a plain number pair, without conversion
    // between the coordinate spaces of different parents.
    target->setAnchorPoint(source->getAnchorPoint());
    target->setPosition(source->getPosition());
    target->setZOrder(source->getZOrder());
    if (withSize) {
        target->setContentSize(source->getContentSize());
    }
}

void WidgetUtils::dumpNode(engine::Node*, const std::string&) {}

bool hasEnding(const std::string& text, const std::string& ending)
{
    // The length test comes first because the unsigned subtraction would wrap for a text shorter
    // than the ending. For "txt_tip" and "_tip" the comparison starts at 7 - 4 = 3.
    return ending.size() <= text.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::pair<std::string, std::string> getKeyAndAppend(const std::string& text)
{
    if (hasEnding(text, ":")) {
        // Only one colon is taken off: "Level:" gives "Level" and ":", while "a::" gives "a:" and
        // ":". Joining the two parts restores the text in either case.
        return {text.substr(0, text.size() - 1), ":"};
    }
    return {text, ""};
}
