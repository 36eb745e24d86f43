/*
 * Draws a row of equal marks with one highlight sprite above them. The image, count and distance
 * setters only store values; reload turns them into nodes by replacing the marks, creating or
 * re-skinning the highlight, and then shifting the content layer. Marks and highlight both hang
 * under that layer, so alignment moves them together and setCurrentPage needs only the mark
 * spacing.
 */
#include "game/ui/views/VZPageControl.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"

namespace {

const unsigned int kMarkCapacity = 29;

} // namespace

VZPageControl::VZPageControl()
{
    VZLeakUtils::share()->addClass("VZPageControl");
}

VZPageControl::~VZPageControl()
{
    VZLeakUtils::share()->removeClass("VZPageControl");
}

VZPageControl* VZPageControl::create()
{
    return engine::createWithInit<VZPageControl>();
}

bool VZPageControl::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_content = engine::Layer::create();
    addChild(m_content);
    return true;
}

void VZPageControl::setPageControlAlignment(EnumPageControlAlignment alignment)
{
    m_alignment = alignment;
    reload();
}

void VZPageControl::reload()
{
    // The old marks go first, since image, count and spacing may all have changed. The highlight
    // sprite survives reloads and only gets a new picture.
    if (m_marks) {
        m_marks->removeFromParentAndCleanup(true);
        m_marks = nullptr;
    }
    addMarks();
    placeCurrentSprite();
    float markWidth = m_marks && !m_marks->getChildren().empty() ? m_marks->getChildren()[0]->getContentSize().width : 0;
    align(markWidth);
}

void VZPageControl::addMarks()
{
    engine::Sprite* first = createSpriteByFileName(m_tintImage);
    // Batched on the texture the marks really use, which may be an atlas of a sprite frame.
    m_marks = first ? engine::SpriteBatchNode::createWithTexture(first->getTexture(), kMarkCapacity) : nullptr;
    if (!m_marks) {
        Log::sharedLog()->logInfo(3, "VZPageControl: no texture for %s", m_tintImage.c_str());
        m_marks = engine::Node::create();
    }
    m_content->addChild(m_marks);
    for (int i = 0; i < m_PageNum; ++i) {
        engine::Sprite* mark = i == 0 ? first : createSpriteByFileName(m_tintImage);
        if (!mark) {
            break;
        }
        mark->setAnchorPoint(engine::Point(0, 0.5f));
        mark->setPosition(engine::Point(i * spacing(), 0));
        m_marks->addChild(mark);
    }
}

void VZPageControl::placeCurrentSprite()
{
    engine::Sprite* image = createSpriteByFileName(m_currentImage);
    if (!image) {
        return;
    }
    if (!m_currentSprite) {
        m_currentSprite = image;
        m_content->addChild(m_currentSprite, 1);
    } else {
        m_currentSprite->setDisplayFrame(image->displayFrame());
    }
    m_currentSprite->setAnchorPoint(engine::Point(0, 0.5f));
    setCurrentPage(m_currentPage);
}

void VZPageControl::align(float markWidth)
{
    // Five marks 10 wide with a distance of 5 stand 20 apart, so width is 4 * 20 + 10 = 90.
    // Centring then shifts the content to -45, and ending at the origin shifts it to -90.
    float width = (m_PageNum - 1) * spacing() + markWidth;
    if (m_alignment == 1) {
        m_content->setPositionX(0);
    } else if (m_alignment == 2) {
        m_content->setPositionX(-width / 2);
    } else if (m_alignment == 3) {
        m_content->setPositionX(-width);
    }
}

void VZPageControl::setCurrentPage(int page)
{
    // Before the first reload there is no sprite, so the page is only stored and
    // placeCurrentSprite applies it later. The value is not checked against m_PageNum.
    m_currentPage = page;
    if (m_currentSprite) {
        m_currentSprite->setPositionX(page * spacing());
    }
}
