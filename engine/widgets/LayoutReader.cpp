/*
 * Builds a widget tree from a JSON layout file. widgetFromJsonFile parses the text, records the
 * design size, loads the listed atlases and hands the root to readNode, which calls itself for the
 * children. For each node createWidget picks the class by name, make applies the common fields and
 * then those of the class, and attach joins the finished child to its parent. The readers get
 * their values through Options, a view onto one JSON object that borrows from the parsed document
 * and so must not outlive it.
 */
#include "engine/widgets/LayoutReader.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/WholeNumber.h"
#include "engine/platform/ConsoleLog.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelAtlas.h"
#include "engine/widgets/LabelBMFont.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TextField.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <functional>

namespace engine {
namespace ui {

namespace {

using Json = rapidjson::Value;

// Typed reads of an options object; a missing field or one of another type gives the default.
class Options {
public:
    Options(const Json& options, const std::string& folder) : m_options(options), m_folder(folder) {}

    // The object test has to come first, since RapidJSON asserts when a member is looked up in
    // anything else.
    bool has(const char* key) const { return m_options.IsObject() && m_options.HasMember(key); }

    float number(const char* key, float fallback) const
    {
        const Json* value = find(key);
        return value && value->IsNumber() ? value->GetFloat() : fallback;
    }

    int integer(const char* key, int fallback) const
    {
        const Json* value = find(key);
        if (!value || !value->IsNumber()) {
            return fallback;
        }
        // Reading as a double lets every JSON number form through, whether written as 3 or 3.0;
        // the fallback applies when the conversion yields no int.
        return WholeNumber::toInt(value->GetDouble(), (std::string("LayoutReader: ") + key).c_str()).value_or(fallback);
    }

    // 0..2 (left, centre, right or top, middle, bottom); anything else is logged and reads as 0.
    int alignment(const char* key) const
    {
        const int value = integer(key, 0);
        if (value < 0 || value > 2) {
            consoleLog("LayoutReader: %s %d is not an alignment, 0 used", key, value);
            return 0;
        }
        return value;
    }

    bool flag(const char* key, bool fallback) const
    {
        const Json* value = find(key);
        return value && value->IsBool() ? value->GetBool() : fallback;
    }

    std::string text(const char* key, const std::string& fallback = std::string()) const
    {
        const Json* value = find(key);
        // Passing the length keeps a text with an embedded NUL whole.
        return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : fallback;
    }

    Color3B color(const char* prefix, const Color3B& fallback) const
    {
        std::string name(prefix);
        // Each channel is a field of its own and falls back on its own: with prefix "color", a
        // fallback of (255, 255, 255) and only colorG given as 10, the result is (255, 10, 255).
        return Color3B(channel((name + "R").c_str(), fallback.r), channel((name + "G").c_str(), fallback.g),
            channel((name + "B").c_str(), fallback.b));
    }

    Rect capInsets() const
    {
        return Rect(number("capInsetsX", 0), number("capInsetsY", 0), number("capInsetsWidth", 0),
            number("capInsetsHeight", 0));
    }

    // A resource object {"path", "resourceType"}: a file is looked for beside the layout file
    // first, then through the search paths; a frame name is taken as it is.
    bool resource(const char* key, std::string& name, TextureResType& type) const
    {
        const Json* value = find(key);
        // These exits leave name and type untouched, so a caller's initial values survive a
        // missing resource.
        if (!value || !value->IsObject() || !value->HasMember("path") || !(*value)["path"].IsString()) {
            return false;
        }
        name = (*value)["path"].GetString();
        if (name.empty()) {
            return false;
        }
        const Json* kind = value->HasMember("resourceType") ? &(*value)["resourceType"] : nullptr;
        // Only the integer 1 selects a frame name; a missing kind, another number or another JSON
        // type counts as a file.
        type = kind && kind->IsInt() && kind->GetInt() == 1 ? UI_TEX_TYPE_PLIST : UI_TEX_TYPE_LOCAL;
        // The folder ends in a slash, so "ui/" and "a.png" join to "ui/a.png". When no such file
        // exists the name stays as written, for the search paths to resolve.
        if (type == UI_TEX_TYPE_LOCAL && !m_folder.empty() && FileUtils::getInstance()->isFileExist(m_folder + name)) {
            name = m_folder + name;
        }
        return true;
    }

    uint8_t channel(const char* key, uint8_t fallback) const
    {
        int value = integer(key, fallback);
        // Clamped before the cast, which would otherwise wrap: 300 becomes 255 instead of 44, and
        // -5 becomes 0.
        return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
    }

private:
    // Gives null both for a missing key and for options that are not an object, so the typed reads
    // need one test only. The pointer leads into the document and is valid as long as that is.
    const Json* find(const char* key) const
    {
        if (!m_options.IsObject()) {
            return nullptr;
        }
        auto it = m_options.FindMember(key);
        return it == m_options.MemberEnd() ? nullptr : &it->value;
    }

    const Json& m_options;
    const std::string& m_folder;
};

// Applies the fields that all widget classes share. Tag, anchor and touch fall back on the
// widget's current value, so a class default survives a missing field; the others are reset to
// fixed values such as scale 1 and opacity 255.
void readCommon(Widget* widget, const Options& options)
{
    widget->setName(options.text("name"));
    widget->setTag(options.integer("tag", widget->getTag()));
    widget->ignoreContentAdaptWithSize(options.flag("ignoreSize", false));
    // With neither field the widget keeps the size it was created with; with only one of them, the
    // other side becomes 0.
    if (options.has("width") || options.has("height")) {
        widget->setSize(Size(options.number("width", 0), options.number("height", 0)));
    }
    Point anchor = widget->getAnchorPoint();
    widget->setAnchorPoint(Point(options.number("anchorPointX", anchor.x), options.number("anchorPointY", anchor.y)));
    widget->setPosition(Point(options.number("x", 0), options.number("y", 0)));
    widget->setScaleX(options.number("scaleX", 1));
    widget->setScaleY(options.number("scaleY", 1));
    widget->setRotation(options.number("rotation", 0));
    widget->setVisible(options.flag("visible", true));
    widget->setTouchEnabled(options.flag("touchAble", widget->isTouchEnabled()));
    // attach reads this value back when it adds the widget to an ordinary parent, so it must be
    // set before then.
    widget->setZOrder(options.integer("ZOrder", 0));
    widget->setColor(options.color("color", Color3B::WHITE));
    widget->setOpacity(options.channel("opacity", 255));
}

// Serves plain panels and page views directly, and scroll and list views through readScrollView.
void readLayout(Layout* layout, const Options& options)
{
    layout->setClippingEnabled(options.flag("clipAble", layout->isClippingEnabled()));
    int colorType = options.integer("colorType", LAYOUT_COLOR_NONE);
    if (colorType == LAYOUT_COLOR_GRADIENT) {
        layout->setBackGroundColor(options.color("bgStartColor", Color3B::WHITE), options.color("bgEndColor", Color3B::WHITE));
    } else {
        layout->setBackGroundColor(options.color("bgColor", Color3B::WHITE));
    }
    layout->setBackGroundColorOpacity(options.integer("bgColorOpacity", 255));
    // A number outside 0 to 2 is not cast, and the panel keeps the colour type it had.
    if (colorType >= LAYOUT_COLOR_NONE && colorType <= LAYOUT_COLOR_GRADIENT) {
        layout->setBackGroundColorType(static_cast<LayoutBackGroundColorType>(colorType));
    }
    // The scale-9 flag and insets go in before the file name. Each of these setters rebuilds the
    // picture, so on a new panel the earlier rebuilds have no file to work on and the last one
    // already has the right settings.
    layout->setBackGroundImageScale9Enabled(options.flag("backGroundScale9Enable", false));
    layout->setBackGroundImageCapInsets(options.capInsets());
    std::string name;
    TextureResType type = UI_TEX_TYPE_LOCAL;
    if (options.resource("backGroundImageData", name, type)) {
        layout->setBackGroundImage(name, type);
    }
}

void readScrollView(ScrollView* view, const Options& options)
{
    readLayout(view, options);
    int direction = options.integer("direction", view->getDirection());
    // The check guards the cast below; a direction outside the enum leaves the view's own in
    // place.
    if (direction >= SCROLLVIEW_DIR_NONE && direction <= SCROLLVIEW_DIR_BOTH) {
        view->setDirection(static_cast<SCROLLVIEW_DIR>(direction));
    }
    view->setBounceEnabled(options.flag("bounceEnable", false));
    // For a list view this is provisional: refreshView later replaces it with a size computed from
    // the items.
    view->setInnerContainerSize(Size(options.number("innerWidth", 0), options.number("innerHeight", 0)));
}

void readButton(Button* button, const Options& options)
{
    button->setScale9Enabled(options.flag("scale9Enable", false));
    button->setCapInsets(options.capInsets());
    // The three reads share these variables. That works because both are written whenever resource
    // returns true, and they are used only then.
    std::string name;
    TextureResType type = UI_TEX_TYPE_LOCAL;
    if (options.resource("normalData", name, type)) {
        button->loadTextureNormal(name, type);
    }
    if (options.resource("pressedData", name, type)) {
        button->loadTexturePressed(name, type);
    }
    if (options.resource("disabledData", name, type)) {
        button->loadTextureDisabled(name, type);
    }
    button->setTitleText(options.text("text"));
    button->setTitleFontName(options.text("fontName", button->getTitleFontName()));
    button->setTitleFontSize(options.number("fontSize", button->getTitleFontSize()));
    button->setTitleColor(options.color("textColor", Color3B::WHITE));
}

void readLabel(Label* label, const Options& options)
{
    label->setFontName(options.text("fontName", label->getFontName()));
    label->setFontSize(options.integer("fontSize", label->getFontSize()));
    // alignment returns nothing but 0, 1 or 2, so the two casts need no range check here.
    label->setTextHorizontalAlignment(static_cast<TextHAlignment>(options.alignment("hAlignment")));
    label->setTextVerticalAlignment(static_cast<TextVAlignment>(options.alignment("vAlignment")));
    label->setTextAreaSize(Size(options.number("areaWidth", 0), options.number("areaHeight", 0)));
    if (options.flag("strokeEnable", false)) {
        label->enableStroke(options.color("strokeColor", Color3B::BLACK), options.number("strokeSize", 1));
    }
    label->setText(options.text("text"));
}

void readImageView(ImageView* image, const Options& options)
{
    image->setScale9Enabled(options.flag("scale9Enable", false));
    image->setCapInsets(options.capInsets());
    std::string name;
    TextureResType type = UI_TEX_TYPE_LOCAL;
    if (options.resource("fileNameData", name, type)) {
        image->loadTexture(name, type);
    }
}

void readLoadingBar(LoadingBar* bar, const Options& options)
{
    bar->setScale9Enabled(options.flag("scale9Enable", false));
    std::string name;
    TextureResType type = UI_TEX_TYPE_LOCAL;
    if (options.resource("textureData", name, type)) {
        bar->loadTexture(name, type);
    }
    // Only 1 means right; a missing field or any other number fills from the left.
    bar->setDirection(options.integer("direction", 0) == 1 ? LoadingBarTypeRight : LoadingBarTypeLeft);
    bar->setPercent(options.integer("percent", 100));
}

void readCheckBox(CheckBox* box, const Options& options)
{
    const char* keys[] = {"backGroundBoxData", "backGroundBoxSelectedData", "frontCrossData",
        "backGroundBoxDisabledData", "frontCrossDisabledData"};
    std::string names[5];
    TextureResType type = UI_TEX_TYPE_LOCAL;
    for (int i = 0; i < 5; ++i) {
        // The result can be ignored because a missing picture leaves its name empty. The keys must
        // stay in the argument order of loadTextures, which receives the names by position.
        options.resource(keys[i], names[i], type);
    }
    box->loadTextures(names[0], names[1], names[2], names[3], names[4], type);
    box->setSelectedState(options.flag("selectedState", false));
}

void readTextField(TextField* field, const Options& options)
{
    field->setPlaceHolder(options.text("placeHolder"));
    field->setFontName(options.text("fontName", field->getFontName()));
    field->setFontSize(options.integer("fontSize", field->getFontSize()));
    // The length limit and password mode are set before the text, so setText already runs under
    // them.
    field->setMaxLengthEnabled(options.flag("maxLengthEnable", false));
    field->setMaxLength(options.integer("maxLength", 0));
    field->setPasswordEnabled(options.flag("passwordEnable", false));
    field->setText(options.text("text"));
}

void readLabelAtlas(LabelAtlas* atlas, const Options& options)
{
    std::string name;
    TextureResType type = UI_TEX_TYPE_LOCAL;
    // Without an image the name stays empty. setProperty is called all the same: it then builds no
    // renderer but still stores the text and sets the size.
    options.resource("charMapFileData", name, type);
    atlas->setProperty(options.text("stringValue"), name, options.integer("itemWidth", 0),
        options.integer("itemHeight", 0), options.text("startCharMap"));
}

void readLabelBMFont(LabelBMFont* label, const Options& options)
{
    std::string name;
    TextureResType type = UI_TEX_TYPE_LOCAL;
    if (options.resource("fileNameData", name, type)) {
        // The font goes first because setText can size the widget only once a renderer exists.
        label->setFntFile(name);
    }
    label->setText(options.text("text"));
}

// Creates the widget, then runs readCommon before the class's reader, so that the reader can
// override common values such as the size. Callers name T explicitly; it could not be deduced from
// a plain function or lambda, which has to be converted to std::function first.
template <typename T>
Widget* make(const std::function<void(T*, const Options&)>& readSpecial, const Options& options)
{
    T* widget = T::create();
    readCommon(widget, options);
    readSpecial(widget, options);
    return widget;
}

// Maps the file's class name, compared exactly and with case, to a widget type and its reader.
// Null means that the name is unknown, and readNode then skips the node. A new widget class needs
// a branch here.
Widget* createWidget(const std::string& className, const Options& options)
{
    if (className == "Panel" || className == "Layout") {
        return make<Layout>(readLayout, options);
    }
    if (className == "ScrollView") {
        return make<ScrollView>(readScrollView, options);
    }
    if (className == "ListView") {
        return make<ListView>([](ListView* list, const Options& o) {
            readScrollView(list, o);
            // Margin and gravity are set before any child is attached, so each item added later is
            // laid out with them.
            list->setItemsMargin(o.number("itemMargin", 0));
            int gravity = o.integer("gravity", LISTVIEW_GRAVITY_CENTER_HORIZONTAL);
            if (gravity >= LISTVIEW_GRAVITY_LEFT && gravity <= LISTVIEW_GRAVITY_CENTER_VERTICAL) {
                list->setGravity(static_cast<ListViewGravity>(gravity));
            }
        }, options);
    }
    if (className == "PageView") {
        // A reader taking a Layout pointer fits here because a PageView pointer converts to it.
        return make<PageView>(readLayout, options);
    }
    if (className == "Button") {
        return make<Button>(readButton, options);
    }
    if (className == "Label") {
        return make<Label>(readLabel, options);
    }
    if (className == "ImageView") {
        return make<ImageView>(readImageView, options);
    }
    if (className == "LoadingBar") {
        return make<LoadingBar>(readLoadingBar, options);
    }
    if (className == "CheckBox") {
        return make<CheckBox>(readCheckBox, options);
    }
    if (className == "TextField") {
        return make<TextField>(readTextField, options);
    }
    if (className == "LabelAtlas") {
        return make<LabelAtlas>(readLabelAtlas, options);
    }
    if (className == "LabelBMFont") {
        return make<LabelBMFont>(readLabelBMFont, options);
    }
    if (className == "Widget") {
        return make<Widget>([](Widget*, const Options&) {}, options);
    }
    return nullptr;
}

// Picks the way of adding by the parent's type. A page view takes a child as a page only if that
// child is a Layout; otherwise the later branches decide. List items have to go through
// pushBackCustomItem, since a bare addChild would leave them out of the list's item array and thus
// out of its layout.
void attach(Widget* parent, Widget* child)
{
    auto* page = dynamic_cast<Layout*>(child);
    if (auto* pages = dynamic_cast<PageView*>(parent); pages && page) {
        pages->addPage(page);
    } else if (auto* list = dynamic_cast<ListView*>(parent)) {
        list->pushBackCustomItem(child);
    } else {
        parent->addChild(child, child->getZOrder());
    }
}

// Works depth first: a child is complete with its own subtree before it is attached. A null result
// drops that node alone, and its siblings are still read. The file name serves only the log lines.
Widget* readNode(const Json& node, const std::string& folder, const std::string& fileName)
{
    if (!node.IsObject()) {
        consoleLog("LayoutReader: a widget of %s is not an object", fileName.c_str());
        return nullptr;
    }
    // Static because Options keeps a reference to the value it is given, so the stand-by for
    // missing options must outlive this call's expressions.
    static const Json kEmpty(rapidjson::kObjectType);
    auto classIt = node.FindMember("classname");
    std::string className = classIt != node.MemberEnd() && classIt->value.IsString() ? classIt->value.GetString() : "";
    auto optionsIt = node.FindMember("options");
    Options options(optionsIt != node.MemberEnd() ? optionsIt->value : kEmpty, folder);
    Widget* widget = createWidget(className, options);
    if (!widget) {
        consoleLog("LayoutReader: unknown widget class \"%s\" in %s, skipped", className.c_str(), fileName.c_str());
        return nullptr;
    }
    auto childrenIt = node.FindMember("children");
    if (childrenIt != node.MemberEnd() && childrenIt->value.IsArray()) {
        // Array order is the order of attaching, which for a list view is also the order of its
        // items.
        for (const Json& childNode : childrenIt->value.GetArray()) {
            if (Widget* child = readNode(childNode, folder, fileName)) {
                attach(widget, child);
            }
        }
    }
    return widget;
}

std::string folderOf(const std::string& fileName)
{
    size_t slash = fileName.find_last_of('/');
    // The slash is kept so that names can be appended directly: "ui/menu/main.json" gives
    // "ui/menu/". A name without a slash gives an empty folder.
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

// The atlases the layout's frames come from, beside the layout file or through the search paths.
void loadTextures(const Json& document, const std::string& folder)
{
    auto it = document.FindMember("textures");
    if (it == document.MemberEnd() || !it->value.IsArray()) {
        return;
    }
    for (const Json& entry : it->value.GetArray()) {
        if (!entry.IsString()) {
            continue;
        }
        std::string plist = entry.GetString();
        // An atlas found in neither place is logged and skipped, and the remaining ones still
        // load.
        if (FileUtils::getInstance()->isFileExist(folder + plist)) {
            plist = folder + plist;
        } else if (!FileUtils::getInstance()->isFileExist(plist)) {
            consoleLog("LayoutReader: atlas %s not found", plist.c_str());
            continue;
        }
        size_t dot = plist.find_last_of('.');
        // The image must bear the plist's name: "ui/icons.plist" goes with "ui/icons.png". Without
        // a dot, substr takes the whole name and the ending is simply appended.
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, plist.substr(0, dot) + ".png");
    }
}

} // namespace

LayoutReader* LayoutReader::getInstance()
{
    // A local static is initialised once, on the first call, even when several threads arrive
    // together.
    static LayoutReader* instance = new LayoutReader();
    return instance;
}

Widget* LayoutReader::widgetFromJsonFile(const std::string& fileName)
{
    std::string text = FileUtils::getInstance()->getStringFromFile(fileName);
    // An empty file cannot be told from an unreadable one here, so both end with this message.
    if (text.empty()) {
        consoleLog("LayoutReader: cannot read layout file %s", fileName.c_str());
        return nullptr;
    }
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) {
        consoleLog("LayoutReader: %s is not valid JSON (%s at offset %zu)", fileName.c_str(),
            rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return nullptr;
    }
    // The object test guards the member lookups after it, which RapidJSON allows on objects only.
    if (!document.IsObject() || !document.HasMember("widgetTree") || !document["widgetTree"].IsObject()) {
        consoleLog("LayoutReader: %s has no widget tree", fileName.c_str());
        return nullptr;
    }
    Options top(document, std::string());
    // Stored under the name as passed in, not the resolved path, so getFileDesignSize must be
    // asked with the same spelling. It is recorded before the tree is read and therefore stays
    // even if the root widget turns out to be of an unknown class.
    m_designSizes[fileName] = Size(top.number("designWidth", 0), top.number("designHeight", 0));
    // Uses the resolved path, so that resources are looked for where the layout file was really
    // found.
    std::string folder = folderOf(FileUtils::getInstance()->fullPathForFilename(fileName));
    // Must precede readNode, because the widgets refer to atlas frames by name while they are
    // being read.
    loadTextures(document, folder);
    return readNode(document["widgetTree"], folder, fileName);
}

Size LayoutReader::getFileDesignSize(const std::string& fileName) const
{
    auto it = m_designSizes.find(fileName);
    return it == m_designSizes.end() ? Size() : it->second;
}

} // namespace ui
} // namespace engine
