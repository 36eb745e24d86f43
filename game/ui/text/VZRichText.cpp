/*
 * Lays the runs out once, inside init, by moving a pen (m_x, m_y) that starts at 0, 0: each placed
 * run moves it right, and startLine sends it back to the left and one line down. The y of the pen
 * is the middle of a line and runs negative, so everything goes into a holder layer that init
 * finally lifts into the node's box. Links become buttons whose touches are matched to their
 * invocation in m_links.
 */
#include "game/ui/text/VZRichText.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Array.h"
#include "engine/base/Invocation.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/text/RichTextData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

const char* const kFacePlist = "image/biaoqing/face.plist";
const char* const kFaceTexture = "image/biaoqing/face.pvr.ccz";
const unsigned int kFaceCapacity = 29;

int measure(const std::string& piece, RichTextData* data)
{
    return static_cast<int>(engine::LabelTTF::create(piece, data->fontName, static_cast<float>(data->fontSize))
                                ->getContentSize()
                                .width);
}

// Byte index after the character at start, never past the end of the text.
size_t nextCharacter(const std::string& text, size_t start)
{
    const size_t length = static_cast<size_t>(utf8CharLength(static_cast<unsigned char>(text[start])));
    // A lead byte cut off from its followers at the end would point too far: a 3 byte lead at
    // index 5 of 6 bytes gives 6, not 8.
    return std::min(text.size(), start + length);
}

// The end of the longest piece from start whose label fits into space.
size_t fittingEnd(const std::string& text, size_t start, int space, RichTextData* data)
{
    // Each round measures the whole piece from start, not just the added character. With
    // characters 12 wide and a space of 30, 24 fits and 36 does not, so the end falls after two.
    // The result equals start when even the first character is too wide.
    size_t end = start;
    while (end < text.size()) {
        const size_t next = nextCharacter(text, end);
        if (measure(text.substr(start, next - start), data) > space) {
            break;
        }
        end = next;
    }
    return end;
}

} // namespace

VZRichText* VZRichText::create(engine::Array* items, int width, int lineHeight)
{
    return engine::createWithInit<VZRichText>(items, width, lineHeight);
}

engine::Array* VZRichText::parseNewLine(const std::string& text, RichTextData* tmpl)
{
    engine::Array* runs = engine::Array::create();
    // Two pieces give four runs, text, break, text, break, so a layout of them ends with its pen
    // on a further, empty line.
    for (const std::string& piece : split(text, "\n")) {
        RichTextData* run = RichTextData::create();
        if (tmpl) {
            run->type = tmpl->type;
            run->color = tmpl->color;
            run->fontSize = tmpl->fontSize;
            run->setUserObject(tmpl->getUserObject());
            run->setInvocation(tmpl->getInvocation());
            run->stroke = tmpl->stroke;
        }
        run->text = piece;
        runs->addObject(run);
        RichTextData* lineBreak = RichTextData::create();
        lineBreak->type = RichTextData::kLineBreak;
        runs->addObject(lineBreak);
    }
    return runs;
}

engine::Array* VZRichText::parseContent(const std::string&, RichTextData*)
{
    return engine::Array::create();
}

VZRichText::VZRichText()
{
    VZLeakUtils::share()->addClass("VZRichText");
}

VZRichText::~VZRichText()
{
    for (auto& link : m_links) {
        link.second->release();
    }
    VZLeakUtils::share()->removeClass("VZRichText");
}

bool VZRichText::init(engine::Array* items, int width, int lineHeight)
{
    if (!engine::Node::init()) {
        return false;
    }
    m_width = width;
    // The line height and the holder must be set before the loop, because placing a run can use
    // both.
    m_distanceHeight = lineHeight;
    m_holder = engine::Layer::create();
    if (items) {
        for (engine::Ref* item : *items) {
            if (auto* data = dynamic_cast<RichTextData*>(item)) {
                addRun(data);
            }
        }
    }
    // With a line height of 30 and two breaks m_y is -60: the box is 90 high and the holder sits
    // at 75, so the first line's middle is 15 below the top. A layout that never started a new
    // line is only as wide as its content.
    const int height = std::abs(m_y) + lineHeight;
    setContentSize(engine::Size(static_cast<float>(m_lineStarted ? width : m_x), static_cast<float>(height)));
    addChild(m_holder);
    m_holder->setPosition(0, static_cast<float>(std::abs(m_y) + lineHeight / 2));
    return true;
}

int VZRichText::getDistanceHeight()
{
    return m_distanceHeight;
}

// Everything was placed in init, so a value set afterwards moves nothing.
void VZRichText::setDistanceHeight(int height)
{
    m_distanceHeight = height;
}

void VZRichText::addRun(RichTextData* data)
{
    switch (data->type) {
    case RichTextData::kText:
        addText(data, false);
        break;
    case RichTextData::kLink:
        addText(data, true);
        break;
    case RichTextData::kImage:
        addImage(data);
        break;
    case RichTextData::kLineBreak:
        startLine();
        break;
    default:
        break;
    }
}

void VZRichText::addText(RichTextData* data, bool link)
{
    const std::string& text = data->text;
    const engine::Size whole = getLabStringWidth(text, data->fontName, static_cast<float>(data->fontSize));
    // A text that fills the rest exactly takes the loop below, where it still fits in one piece.
    if (whole.width < m_width - m_x) {
        m_x += placePiece(data, text, link);
        return;
    }
    size_t start = 0;
    // For a width of 100, the pen at 70 and twelve characters 12 wide, the lines take 2, 8 and 2
    // characters and the pen ends at 24.
    while (start < text.size()) {
        size_t end = fittingEnd(text, start, m_width - m_x, data);
        if (end == start) {
            if (m_x > 0) {
                startLine();
                continue;
            }
            // Not even one character fits an empty line: place it anyway, or the lines never end.
            end = nextCharacter(text, start);
        }
        const int pieceWidth = placePiece(data, text.substr(start, end - start), link);
        start = end;
        if (start < text.size()) {
            startLine();
        } else {
            m_x += pieceWidth;
        }
    }
}

int VZRichText::placePiece(RichTextData* data, const std::string& piece, bool link)
{
    if (link) {
        return placeLink(data, piece);
    }
    engine::LabelTTF* label = engine::LabelTTF::create(piece, data->fontName, static_cast<float>(data->fontSize));
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(static_cast<float>(m_x), static_cast<float>(m_y));
    label->setColor(data->color);
    if (data->stroke) {
        label->enableStroke(engine::Color3B(0, 0, 0), 1);
    }
    m_holder->addChild(label);
    return static_cast<int>(label->getContentSize().width);
}

int VZRichText::placeLink(RichTextData* data, const std::string& piece)
{
    engine::ControlButton* button =
        createLineButton(piece.c_str(), data->fontName.c_str(), data->fontSize, data->color);
    const engine::Size size = button->getContentSize();
    button->setPosition(static_cast<float>(m_x), m_y - size.height * 0.5f);
    button->setUserObject(data->getUserObject());
    // The number itself is stored in the pointer, so a handler casts it back and must not follow
    // it.
    button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(data->userData)));
    if (engine::Invocation* invocation = data->getInvocation()) {
        // A link broken over several lines makes one button per piece, each with its own entry and
        // its own reference to the shared invocation, which the destructor gives back.
        invocation->retain();
        m_links.emplace_back(button, invocation);
        button->addTargetWithActionForControlEvents(
            this, cccontrol_selector(VZRichText::onLinkTouched), invocation->getControlEvents());
    }
    m_holder->addChild(button);
    return static_cast<int>(size.width);
}

void VZRichText::onLinkTouched(engine::Ref* sender, engine::ControlEvent)
{
    for (auto& link : m_links) {
        if (link.first == sender) {
            link.second->invoke(sender);
        }
    }
}

void VZRichText::addImage(RichTextData* data)
{
    engine::Sprite* sprite = createSpriteByFileName(data->text);
    if (!sprite) {
        return;
    }
    // The scale comes first, because the bounding box read next includes it.
    sprite->setScale(data->scale);
    const float width = sprite->boundingBox().size.width;
    if (width >= m_width - m_x) {
        startLine();
    }
    sprite->setAnchorPoint(engine::Point(0, 0.5f));
    sprite->setPosition(static_cast<float>(m_x), static_cast<float>(m_y));
    imageParent(data)->addChild(sprite);
    m_x += static_cast<int>(width);
}

engine::Node* VZRichText::imageParent(RichTextData* data)
{
    if (!data->faceBatch) {
        return m_holder;
    }
    // The batch is made once and reused by later emoticons. It stays at the holder's origin, so
    // pen positions mean the same under either parent.
    if (!m_faceBatch) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kFacePlist);
        m_faceBatch = engine::SpriteBatchNode::create(kFaceTexture, kFaceCapacity);
        if (!m_faceBatch) {
            Log::sharedLog()->logInfo(3, "rich text: no emoticon sheet %s", kFaceTexture);
            return m_holder;
        }
        m_holder->addChild(m_faceBatch);
    }
    return m_faceBatch;
}

void VZRichText::startLine()
{
    m_x = 0;
    m_y -= m_distanceHeight;
    // Makes init report the full width instead of the pen's x.
    m_lineStarted = true;
}
