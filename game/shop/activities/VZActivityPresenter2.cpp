/*
 * Feeds a page layer with slices of one wide picture, whose file name and page count come from the
 * view. initWithView registers this object as data source and delegate and then triggers the load,
 * during which the layer can ask for the page count and the nodes. The view is kept as a plain
 * pointer without a reference.
 */
#include "game/shop/activities/VZActivityPresenter2.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/shop/activities/ActivityPageLayer2.h"
#include "game/ui/views/VZPageLayer.h"

VZActivityPresenter2* VZActivityPresenter2::create()
{
    return engine::createWithInit<VZActivityPresenter2>();
}

VZActivityPresenter2::VZActivityPresenter2()
{
    VZLeakUtils::share()->addClass("VZActivityPresenter2");
}

VZActivityPresenter2::~VZActivityPresenter2()
{
    VZLeakUtils::share()->removeClass("VZActivityPresenter2");
}

bool VZActivityPresenter2::initWithView(ActivityPageLayer2* view)
{
    // Set before reloadData, because numOfPages and nodeOfPageAtIndex read the view and would
    // report no pages without it.
    m_view = view;
    VZPageLayer* pages = view->getPageLayer();
    pages->setDataSource(this);
    pages->setDelegate(this);
    pages->setCurrentPage(0);
    pages->reloadData();
    return true;
}

void VZActivityPresenter2::tick(float)
{
}

int VZActivityPresenter2::numOfPages(VZPageLayer*)
{
    return m_view ? m_view->getPageNum() : 0;
}

engine::Node* VZActivityPresenter2::nodeOfPageAtIndex(VZPageLayer*, int index)
{
    engine::Layer* page = engine::Layer::create();
    const std::string file = m_view ? m_view->getFileName() : "";
    // Page 2 starts at x = 2 * 641 = 1282 and covers the picture up to x = 1923.
    engine::Sprite* slice =
        engine::Sprite::create(file, engine::Rect(static_cast<float>(index * kPageWidth), 0, kPageWidth, kPageHeight));
    // A slice that cannot be made is logged and its page stays blank, so the layer still receives
    // a node for the index.
    if (!slice) {
        Log::sharedLog()->logInfo(3, "VZActivityPresenter2::nodeOfPageAtIndex() - %s error.", file.c_str());
        return page;
    }
    slice->setAnchorPoint(engine::Point(0, 0));
    page->addChild(slice);
    return page;
}

void VZActivityPresenter2::pageChange(VZPageLayer*, int)
{
}
