#pragma once

namespace engine {
class Ref;
namespace ui {
class Widget;
}
}

// Fills a grid of items from a list of elements (WidgetUtils::attachScrollViewData).
class UIItemDelegate {
public:
    virtual ~UIItemDelegate() = default;

    // Whether the element gets an item at all.
    virtual bool checkData(int index, engine::Ref* element)
    {
        (void)index;
        (void)element;
        return true;
    }
    // The item for the element, or nothing to leave its place empty.
    virtual engine::ui::Widget* createItem(int index, engine::Ref* element)
    {
        (void)index;
        (void)element;
        return nullptr;
    }
};
