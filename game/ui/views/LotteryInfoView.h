#pragma once

#include "engine/base/Point.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class LabelTTF;
namespace ui {
class TouchGroup;
class Widget;
} // namespace ui
} // namespace engine

// The item info box that follows a finger on an item (the lucky wheel's cells, the item detail
// screen): a touch group holding an info layout whose box "shuomingkuang" carries the item's
// "name", "icon" and the description label "shuoming". Fill it with setName, setIcon and setInfo
// (texts as shown), then reloadData; the owner shows and moves the box.
//
// The view's name is the item name shown, so getName/setName stand for it.
class LotteryInfoView : public engine::Node {
public:
    static LotteryInfoView* create();

    LotteryInfoView();
    ~LotteryInfoView() override;
    bool init() override;

    virtual engine::ui::TouchGroup* getLayer() const { return m_layer; }
    const std::string& getName() const override { return m_itemName; }
    void setName(const std::string& name) override { m_itemName = name; }
    virtual std::string getIcon() const { return m_icon; }
    virtual void setIcon(const std::string& icon) { m_icon = icon; }
    virtual std::string getInfo() const { return m_info; }
    virtual void setInfo(const std::string& info) { m_info = info; }
    virtual engine::LabelTTF* getLabelInfo() const { return m_labelInfo; }
    virtual void setLabelInfo(engine::LabelTTF* label) { m_labelInfo = label; }

    // Attaches the info layout (once): the box starts hidden and the view takes its size.
    void PushUi(engine::ui::Widget* layout);
    // Shows the texts: the description (a single " " for one that begins with "0"), the name and
    // the icon (its sprite frame, else "default/item_default.png"); the box fits the description.
    void reloadData();
    // The box "shuomingkuang", or nothing before a layout is attached.
    engine::ui::Widget* getBox() const { return m_box; }

private:
    void showIcon();

    engine::ui::TouchGroup* m_layer = nullptr;
    engine::ui::Widget* m_box = nullptr;
    engine::LabelTTF* m_labelInfo = nullptr;
    engine::Point m_labelHome;
    std::string m_itemName;
    std::string m_icon;
    std::string m_info;
};
