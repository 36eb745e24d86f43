#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
namespace ui {
class TouchGroup;
class Widget;
} // namespace ui
} // namespace engine

// One prize cell of the lucky wheel: a touch group holding a copy of the cell template, and the
// prize of a wheel-text cell "type,highlight,item id,...,count" (type 1 common, 2 rare, 3
// special) with the item's icon, name key and description key. The cell's name is the item's
// name key, so getName/setName stand for it.
class LotteryCell : public engine::Node {
public:
    static LotteryCell* create();

    LotteryCell();
    ~LotteryCell() override;
    bool init() override;

    virtual std::string getInfo() const { return m_info; }
    virtual void setInfo(const std::string& info) { m_info = info; }
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual int getNum() const { return m_num; }
    virtual void setNum(int num) { m_num = num; }
    const std::string& getName() const override { return m_itemName; }
    void setName(const std::string& name) override { m_itemName = name; }
    virtual std::string getIcon() const { return m_icon; }
    virtual void setIcon(const std::string& icon) { m_icon = icon; }
    virtual int getID() const { return m_id; }
    virtual void setID(int id) { m_id = id; }
    virtual engine::ui::TouchGroup* getLayer() const { return m_layer; }

    // Reads a wheel-text cell and shows its prize on a copy of the template: the item's icon in
    // "daoju" (its sprite frame, else the default icon) and the count in "Label_6" (blank for 1).
    // False, with a log line, for a cell of fewer than four fields, an item the catalogue lacks
    // or a count below 1.
    bool initWith(const std::string& field, engine::ui::Widget* cellTemplate);
    bool isHighlighted() const { return m_highlighted; }

private:
    void showPrize(engine::ui::Widget* cell);

    engine::ui::TouchGroup* m_layer = nullptr;
    std::string m_info;
    int m_type = 0;
    int m_num = 0;
    std::string m_itemName;
    std::string m_icon;
    int m_id = 0;
    bool m_highlighted = false;
};
