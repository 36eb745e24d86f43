/*
 * Builds one side's dialogue panel and switches it between speaking and listening. The text is
 * held twice, in two identical labels at the same place, each under its own clipping node: one
 * node shows the rows already finished, the other the row being uncovered. Revealing text
 * therefore only moves the two clipping regions, both measured from m_textArea, and never changes
 * the strings. showSpeaker covers the text again for each new line, after which the owner calls
 * setRevealed with a growing row count.
 */
#include "game/city/GuideMessageUI.h"

#include "engine/assets/ShaderCache.h"
#include "engine/core/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/guide/GuideMessageStep.h"
#include "game/ui/widgets/CodeViewNodes.h"

#include <algorithm>
#include <cmath>

namespace {

// Used for the label, the text area and the clipping regions alike, so a full row is uncovered
// exactly to the label's edge.
const float kTextWidth = 395;
const float kTextFont = 25;
const float kNameFont = 36;
const engine::Color3B kNameColour(37, 204, 236);
const char* const kDarkProgram = "ShaderCustomActorDark";

engine::LabelTTF* textLabel(float lineHeight)
{
    // The label is exactly kTextLines rows high and aligned to the top, so row n begins n line
    // heights below the top edge, as setRevealed assumes.
    return engine::LabelTTF::create("", "Arial", kTextFont,
                                    engine::Size(kTextWidth, lineHeight * GuideMessageUI::kTextLines),
                                    engine::TextHAlign::Left, engine::TextVAlign::Top);
}

engine::ShaderProgram* program(const char* name)
{
    engine::ShaderCache* cache = engine::ShaderCache::getInstance();
    // The dark program is loaded on first use if the cache lacks it, then looked up again. Other
    // names are only looked up.
    if (!cache->programForKey(name) && std::string(name) == kDarkProgram) {
        loadCustomShaders(0);
    }
    return cache->programForKey(name);
}

} // namespace

GuideMessageUI* GuideMessageUI::create(bool right, float lineHeight)
{
    auto* panel = new GuideMessageUI();
    if (!panel->initWithSide(right, lineHeight)) {
        delete panel;
        return nullptr;
    }
    // The caller gets an autoreleased panel and must add it to a parent or retain it to keep it.
    panel->autorelease();
    return panel;
}

GuideMessageUI::GuideMessageUI()
{
    VZLeakUtils::share()->addClass("GuideMessageUI");
}

GuideMessageUI::~GuideMessageUI()
{
    VZLeakUtils::share()->removeClass("GuideMessageUI");
}

bool GuideMessageUI::initWithSide(bool right, float lineHeight)
{
    if (!engine::Node::init()) {
        return false;
    }
    // Both values are stored before the layout starts, because addText and addPlateAndPortrait
    // read them.
    m_right = right;
    m_lineHeight = lineHeight;
    const float w = engine::Director::getInstance()->getWinSize().width;
    m_box = pictureSprite("guide/UI_guide_BG01.png");
    // The right panel's positions are counted back from the window width, so it follows the right
    // edge: in a window 960 wide its box is centred at x 511.
    m_box->setPosition(right ? engine::Point(w - 449, 420) : engine::Point(521, 420));
    m_box->setFlipX(right);
    addChild(m_box, 5);
    addText(right ? engine::Point(w - 444, 454) : engine::Point(512, 454));
    addPlateAndPortrait(w);
    return true;
}

void GuideMessageUI::addText(const engine::Point& position)
{
    const float height = m_lineHeight * kTextLines;
    // The position is the centre of the text, while the rectangle starts at its lower left corner.
    // With rows of 30 and centre (512, 454) it runs from x 314.5 to 709.5 and from y 394 to 514.
    m_textArea = engine::Rect(position.x - kTextWidth / 2, position.y - height / 2, kTextWidth, height);
    m_text = textLabel(m_lineHeight);
    m_lineText = textLabel(m_lineHeight);
    m_shownLines = engine::ClippingNode::create(engine::Rect());
    m_movingLine = engine::ClippingNode::create(engine::Rect());
    for (engine::LabelTTF* label : {m_text, m_lineText}) {
        label->setPosition(position);
    }
    m_shownLines->addChild(m_text);
    m_movingLine->addChild(m_lineText);
    addChild(m_shownLines, 6);
    addChild(m_movingLine, 6);
}

void GuideMessageUI::addPlateAndPortrait(float windowWidth)
{
    // Anchoring at the lower corner on the panel's own side keeps plate and portrait flush with
    // the window edge whatever their width.
    const engine::Point corner(m_right ? 1.0f : 0.0f, 0.0f);
    const float edge = m_right ? windowWidth : 0;
    m_plate = pictureSprite("guide/UI_guide_BG02.png");
    m_plate->setAnchorPoint(corner);
    m_plate->setPosition(engine::Point(edge, 0));
    addChild(m_plate, 4);
    // The plate's size sets the name label's box and the height at which the portrait stands, so
    // the plate has to exist first.
    const engine::Size plate = m_plate->getContentSize();
    m_name = engine::LabelTTF::create("", "Arial", kNameFont, plate, engine::TextHAlign::Center,
                                      engine::TextVAlign::Center);
    m_name->setColor(kNameColour);
    m_name->setPosition(engine::Point(plate.width / 2, plate.height / 2));
    m_plate->addChild(m_name);
    m_portrait = engine::Sprite::create();
    m_portrait->setContentSize(engine::Size(351, 457));
    m_portrait->setAnchorPoint(corner);
    m_portrait->setPosition(engine::Point(edge, plate.height));
    m_portrait->setFlipX(m_right);
    addChild(m_portrait, 3);
}

void GuideMessageUI::showSpeaker(const GuideMessageStep* line, const std::string& name, const std::string& text)
{
    showHero(line, name, engine::ShaderCache::kPositionTextureColor);
    m_text->setString(text);
    // Both labels need the same text, or the row being uncovered would differ from the finished
    // rows.
    m_lineText->setString(text);
    setTextShown(true);
    // Without this the new text would appear under the clipping left by the previous line, already
    // uncovered.
    setRevealed(0);
}

void GuideMessageUI::showListener(const GuideMessageStep* line, const std::string& name)
{
    if (line) {
        showHero(line, name, kDarkProgram);
    } else {
        // With no line the last portrait and name stay, and the name argument is not used.
        m_portrait->setShaderProgram(program(kDarkProgram));
    }
    setTextShown(false);
}

void GuideMessageUI::showHero(const GuideMessageStep* line, const std::string& name, const char* shader)
{
    // The picture is chosen by hero ID: 1011 gives "guide/1011__e.png". The program is set on
    // every call, so a portrait darkened while listening turns plain again when its hero speaks.
    setSpriteImage(m_portrait, "guide/" + std::to_string(line->getHeroID()) + "__e.png");
    m_portrait->setShaderProgram(program(shader));
    m_name->setString(name);
}

void GuideMessageUI::setTextShown(bool shown)
{
    // Plate, name and portrait are left alone, since a listening panel still shows them.
    m_box->setVisible(shown);
    m_shownLines->setVisible(shown);
    m_movingLine->setVisible(shown);
}

void GuideMessageUI::setRevealed(float lines)
{
    // Splits the count into whole rows and a fraction. For 2.5 with rows of 30 and the top at y
    // 514, the finished region covers y 454 to 514 at full width, and the moving one covers y 424
    // to 454 at 197.5 wide. Counts outside 0 to kTextLines are clamped; at 4 the moving region has
    // no width.
    const float clamped = std::clamp(lines, 0.0f, static_cast<float>(kTextLines));
    const float whole = std::floor(clamped);
    const float top = m_textArea.getMaxY();
    m_shownLines->setClippingRegion(
        engine::Rect(m_textArea.getMinX(), top - whole * m_lineHeight, kTextWidth, whole * m_lineHeight));
    m_movingLine->setClippingRegion(engine::Rect(m_textArea.getMinX(), top - (whole + 1) * m_lineHeight,
                                                 (clamped - whole) * kTextWidth, m_lineHeight));
}
