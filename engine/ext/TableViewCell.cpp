/*
 * Creates table cells anchored at their bottom-left corner, the corner the table positions them
 * by.
 */
#include "engine/ext/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create()
{
    return createWithInit<TableViewCell>();
}

bool TableViewCell::init()
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Point(0, 0));
    return true;
}

} // namespace engine
