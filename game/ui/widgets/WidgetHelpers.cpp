/*
 * Parses comma-separated text into points, sizes and colours, shifts nodes and scroll containers,
 * and builds small dictionaries that are read back by key. The parsers report no error: they check
 * the number of pieces before indexing and fall back to a default value. The label dictionaries
 * carry the keys that WidgetUtils::attachChildData reads for a "txt" widget, so a key has to be
 * changed on both sides together.
 */
#include "game/ui/widgets/WidgetHelpers.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "game/common/StringUtils.h"

#include <cstdlib>

engine::Point pointFromString(const std::string& text)
{
    const std::vector<std::string> pieces = split(text, ",");
    if (pieces.size() != 2) {
        return engine::Point(0, 0);
    }
    // atof yields 0 for a piece that does not start with a number, so "12,x" becomes (12, 0).
    return engine::Point(std::atof(pieces[0].c_str()), std::atof(pieces[1].c_str()));
}

engine::Size sizeFromString(const std::string& text)
{
    const std::vector<std::string> pieces = split(text, ",");
    if (pieces.size() != 2) {
        return engine::Size(0, 0);
    }
    return engine::Size(std::atof(pieces[0].c_str()), std::atof(pieces[1].c_str()));
}

engine::Color3B stringToColor(const std::string& text)
{
    const std::vector<std::string> pieces = split(text, ",");
    if (pieces.size() != 3) {
        return engine::Color3B(255, 255, 255);
    }
    // atoi drops fractions and yields 0 for non-numeric text: "255,x,0" gives (255, 0, 0).
    return engine::Color3B(std::atoi(pieces[0].c_str()), std::atoi(pieces[1].c_str()), std::atoi(pieces[2].c_str()));
}

void widgetMoveX(engine::Node* widget, float dx)
{
    // Relative to the current position, so repeated calls add up; scrollToX sets an absolute one.
    widget->setPositionX(widget->getPositionX() + dx);
}

void widgetMoveY(engine::Node* widget, float dy)
{
    widget->setPositionY(widget->getPositionY() + dy);
}

void scrollToX(engine::ui::ScrollView* scrollView, int x)
{
    scrollView->getInnerContainer()->setPositionX(static_cast<float>(x));
}

void scrollToY(engine::ui::ScrollView* scrollView, int y)
{
    scrollView->getInnerContainer()->setPositionY(static_cast<float>(y));
}

engine::Array* widgetNames(std::initializer_list<const char*> names)
{
    engine::Array* array = engine::Array::create();
    // The order is kept and matters for listScaleX, where the first widget found is also scaled in
    // y.
    for (const char* name : names) {
        array->addObject(engine::String::create(name));
    }
    return array;
}

engine::Dictionary* dictBuyHeroData(const std::string& heroId, engine::Ref* sender)
{
    if (heroId.empty()) {
        return nullptr;
    }
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(heroId), "hero");
    if (sender) {
        data->setObject(sender, "post_obj");
    }
    return data;
}

engine::Dictionary* createLabelStroke(engine::String* text, const std::string& colour, const std::string& size)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(colour), "clr");
    // The size travels as text because attachLabel accepts only a String here and converts it with
    // floatValue.
    data->setObject(engine::String::create(size), "size");
    data->setObject(text, "txt");
    return data;
}

engine::Dictionary* createLabelStroke(const std::string& text, const std::string& colour, const std::string& size)
{
    return createLabelStroke(engine::String::create(text), colour, size);
}

engine::Dictionary* createLabelStroke(int text, const std::string& colour, const std::string& size)
{
    return createLabelStroke(engine::String::createWithFormat("%d", text), colour, size);
}

bool loadItemIcon(engine::ui::ImageView* image, const std::string& icon)
{
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(icon);
    // A frame without a texture counts as missing. The one flag picks both name and texture type,
    // so a frame name is never loaded as a file path.
    const bool cached = frame && frame->getTexture();
    image->loadTexture(cached ? icon : "default/item_default.png",
                       cached ? engine::ui::UI_TEX_TYPE_PLIST : engine::ui::UI_TEX_TYPE_LOCAL);
    return cached;
}
