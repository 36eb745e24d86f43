/*
 * Draws a row of identical stars through one sprite batch and keeps the row centred as the count
 * changes. initWith must succeed before setNum has any effect, because it supplies the image and
 * the batch. The batch draws the sprites, while the retained m_stars lists them in order and gives
 * the count.
 */
#include "game/ui/views/RoleStarItem.h"

#include "engine/base/Array.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"

#include <algorithm>

namespace {

const unsigned int kStarCapacity = 29;

} // namespace

RoleStarItem::RoleStarItem()
{
    VZLeakUtils::share()->addClass("RoleStarItem");
}

RoleStarItem::~RoleStarItem()
{
    if (m_stars) {
        m_stars->release();
    }
    VZLeakUtils::share()->removeClass("RoleStarItem");
}

RoleStarItem* RoleStarItem::create()
{
    return engine::createWithInit<RoleStarItem>();
}

bool RoleStarItem::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_stars = engine::Array::create();
    m_stars->retain();
    return true;
}

bool RoleStarItem::initWith(const std::string& image)
{
    // This sprite only supplies the texture and never joins the row. It is tried before the old
    // row is touched, so a bad image leaves the current stars in place.
    engine::Sprite* star = createSpriteByFileName(image);
    // Batched on the texture the stars really use, which may be an atlas of a sprite frame.
    engine::Node* batch = star ? engine::SpriteBatchNode::createWithTexture(star->getTexture(), kStarCapacity) : nullptr;
    if (!batch) {
        Log::sharedLog()->logInfo(3, "RoleStarItem: no star image %s", image.c_str());
        return false;
    }
    // Changing the image empties the row, so setNum must be called again.
    if (m_batch) {
        m_batch->removeFromParent();
        m_stars->removeAllObjects();
    }
    m_image = image;
    m_batch = batch;
    addChild(m_batch);
    return true;
}

int RoleStarItem::getNum() const
{
    return static_cast<int>(m_stars->count());
}

void RoleStarItem::setNum(int n)
{
    if (!m_batch) {
        return;
    }
    n = std::max(0, n);
    while (getNum() > n) {
        static_cast<engine::Node*>(m_stars->lastObject())->removeFromParent();
        m_stars->removeLastObject();
    }
    while (getNum() < n) {
        engine::Sprite* star = createSpriteByFileName(m_image);
        // Without a sprite the loop could never reach n, so the row stays shorter.
        if (!star) {
            break;
        }
        star->setAnchorPoint(engine::Point(0, 0.5f));
        star->setPosition(engine::Point(getNum() * star->getContentSize().width, 0));
        m_batch->addChild(star);
        m_stars->addObject(star);
    }
    float width = m_stars->empty() ? 0 : static_cast<engine::Node*>(m_stars->objectAtIndex(0))->getContentSize().width;
    // Three stars 20 wide stand at 0, 20 and 40; moving the batch to -30 makes them span -30 to
    // 30.
    m_batch->setPositionX(-getNum() * width / 2);
}
