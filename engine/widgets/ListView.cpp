/*
 * Keeps an ordered array of items and lines them up in the scroll view's inner container,
 * downwards or from left to right. The array holds a reference of its own to each item, and its
 * order decides the positions. Insertion, removal, resizing and the margin and gravity setters
 * lead to refreshView, which sizes the container and has placeItem position each item.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace engine {
namespace ui {

ListView* ListView::create()
{
    return createWithInit<ListView>();
}

ListView::~ListView()
{
    if (m_model) {
        m_model->release();
    }
    for (Widget* item : m_items) {
        item->release();
    }
}

void ListView::setItemModel(Widget* model)
{
    // The list holds the model itself and clones it at each insertion, so later changes to the
    // model show only in items added afterwards.
    assignRetained(m_model, model);
}

void ListView::pushBackDefaultItem()
{
    insertDefaultItem(static_cast<int>(m_items.size()));
}

void ListView::insertDefaultItem(int index)
{
    if (m_model) {
        insertCustomItem(m_model->clone(), index);
    }
}

void ListView::pushBackCustomItem(Widget* item)
{
    insertCustomItem(item, static_cast<int>(m_items.size()));
}

void ListView::insertCustomItem(Widget* item, int index)
{
    // An item that already has a parent is refused, as a node can hang in one place only.
    if (!item || item->getParent()) {
        return;
    }
    // Out-of-range positions are clamped: in a list of 3, index 10 appends and -2 inserts at the
    // front.
    index = std::max(0, std::min(index, static_cast<int>(m_items.size())));
    item->retain();
    m_items.insert(m_items.begin() + index, item);
    m_inner->addChild(item);
    refreshView();
}

void ListView::removeItem(int index)
{
    Widget* item = getItem(index);
    if (!item) {
        return;
    }
    m_items.erase(m_items.begin() + index);
    // The list's own reference keeps the item alive through this call, hence the release after it.
    m_inner->removeChild(item);
    item->release();
    refreshView();
}

void ListView::removeLastItem()
{
    // An empty list passes -1, which getItem turns into null, so nothing happens.
    removeItem(static_cast<int>(m_items.size()) - 1);
}

void ListView::removeAllItems()
{
    removeAllChildrenWithCleanup(true);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup)
{
    // Items leave the container first, while the list still holds them; then the array is emptied
    // to match.
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    for (Widget* item : m_items) {
        item->release();
    }
    m_items.clear();
    refreshView();
}

Widget* ListView::getItem(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_items.size())) {
        return nullptr;
    }
    return m_items[static_cast<size_t>(index)];
}

int ListView::getIndex(Widget* item) const
{
    auto it = std::find(m_items.begin(), m_items.end(), item);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

void ListView::setItemsMargin(float margin)
{
    m_margin = margin;
    refreshView();
}

void ListView::setGravity(ListViewGravity gravity)
{
    m_gravity = gravity;
    refreshView();
}

void ListView::onSizeChanged()
{
    ScrollView::onSizeChanged();
    refreshView();
}

void ListView::refreshView()
{
    if (!m_inner) {
        return;
    }
    float length = 0;
    for (Widget* item : m_items) {
        length += isVertical() ? item->getSize().height : item->getSize().width;
    }
    // Margins lie only between items: three of 40 with margin 10 need 3 * 40 + 2 * 10 = 140. The
    // empty test also keeps the unsigned size() - 1 from wrapping.
    length += m_items.empty() ? 0 : m_margin * static_cast<float>(m_items.size() - 1);
    const Size& view = getContentSize();
    setInnerContainerSize(isVertical() ? Size(view.width, length) : Size(length, view.height));
    // Since y grows upwards, a vertical list starts at the top: in a container of 140, those three
    // items get their bottoms at 100, 50 and 0.
    float cursor = isVertical() ? getInnerContainerSize().height : 0;
    for (Widget* item : m_items) {
        const Size& size = item->getSize();
        if (isVertical()) {
            cursor -= size.height;
            placeItem(item, cursor);
            cursor -= m_margin;
        } else {
            placeItem(item, cursor);
            cursor += size.width + m_margin;
        }
    }
}

// start: the item's bottom (vertical) or left edge (horizontal) in the inner container.
void ListView::placeItem(Widget* item, float start)
{
    const Size& inner = getInnerContainerSize();
    const Size& size = item->getSize();
    Point anchor = item->getAnchorPoint();
    if (isVertical()) {
        float left = 0;
        if (m_gravity == LISTVIEW_GRAVITY_RIGHT) {
            left = inner.width - size.width;
        } else if (m_gravity == LISTVIEW_GRAVITY_CENTER_HORIZONTAL) {
            left = (inner.width - size.width) / 2;
        }
        // A position refers to the anchor point, so the offset is added: left 30, width 100 and
        // anchor 0.5 give x = 80.
        item->setPosition(Point(left + anchor.x * size.width, start + anchor.y * size.height));
        return;
    }
    float bottom = inner.height - size.height;
    if (m_gravity == LISTVIEW_GRAVITY_BOTTOM) {
        bottom = 0;
    } else if (m_gravity == LISTVIEW_GRAVITY_CENTER_VERTICAL) {
        bottom = (inner.height - size.height) / 2;
    }
    item->setPosition(Point(start + anchor.x * size.width, bottom + anchor.y * size.height));
}

Widget* ListView::createCloneInstance() const
{
    return ListView::create();
}

void ListView::copySpecialProperties(const Widget* model)
{
    ScrollView::copySpecialProperties(model);
    if (auto* list = dynamic_cast<const ListView*>(model)) {
        // The copy shares the model instead of cloning it.
        setItemModel(list->m_model);
        m_margin = list->m_margin;
        m_gravity = list->m_gravity;
    }
}

void ListView::copyClonedWidgetChildren(const Widget* model)
{
    if (auto* list = dynamic_cast<const ListView*>(model)) {
        for (Widget* item : list->m_items) {
            // Going through the normal insertion gives the copy its own references and layout.
            pushBackCustomItem(item->clone());
        }
    }
}

} // namespace ui
} // namespace engine
