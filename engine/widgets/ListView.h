#pragma once

#include "engine/widgets/ScrollView.h"

#include <vector>

namespace engine {
namespace ui {

enum ListViewGravity {
    LISTVIEW_GRAVITY_LEFT = 0,
    LISTVIEW_GRAVITY_RIGHT = 1,
    LISTVIEW_GRAVITY_CENTER_HORIZONTAL = 2,
    LISTVIEW_GRAVITY_TOP = 3,
    LISTVIEW_GRAVITY_BOTTOM = 4,
    LISTVIEW_GRAVITY_CENTER_VERTICAL = 5
};

// A scroll view that lines its items up: from the top down (vertical) or from the left
// (horizontal), a margin apart, aligned across by the gravity. The inner container grows to hold
// them. Items can be clones of a model item.
class ListView : public ScrollView {
public:
    static ListView* create();

    ~ListView() override;

    void setItemModel(Widget* model);
    void pushBackDefaultItem();
    void insertDefaultItem(int index);
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, int index);
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(int index) const;
    const std::vector<Widget*>& getItems() const { return m_items; }
    int getIndex(Widget* item) const;
    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_margin; }
    void setGravity(ListViewGravity gravity);
    // Places the items again (after an item changed its size).
    void refreshView();

    void removeAllChildrenWithCleanup(bool cleanup) override;
    std::string getDescription() const override { return "ListView"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;
    void onSizeChanged() override;

private:
    bool isVertical() const { return getDirection() != SCROLLVIEW_DIR_HORIZONTAL; }
    void placeItem(Widget* item, float start);

    Widget* m_model = nullptr;
    std::vector<Widget*> m_items;
    float m_margin = 0;
    ListViewGravity m_gravity = LISTVIEW_GRAVITY_CENTER_HORIZONTAL;
};

} // namespace ui
} // namespace engine
