/*
 * Fills and sizes an info box for one item inside a layout that the owner supplies. init makes the
 * touch group, PushUi finds the box and gives it a text label, and reloadData copies the stored
 * name, icon and description into it. The setters only store values, so the screen changes when
 * reloadData runs, and that does nothing until PushUi has found a box.
 */
#include "game/ui/views/LotteryInfoView.h"

#include "engine/scene/LabelTTF.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchGroup.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/WidgetHelpers.h"

namespace {

const float kLabelFontSize = 15;
const float kTextFontSize = 20;
const float kTextWidth = 240;
const float kBoxWidth = 250;

} // namespace

LotteryInfoView* LotteryInfoView::create()
{
    return engine::createWithInit<LotteryInfoView>();
}

LotteryInfoView::LotteryInfoView()
{
    VZLeakUtils::share()->addClass("LotteryInfoView");
}

LotteryInfoView::~LotteryInfoView()
{
    VZLeakUtils::share()->removeClass("LotteryInfoView");
}

bool LotteryInfoView::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    m_layer = engine::ui::TouchGroup::create();
    addChild(m_layer);
    return true;
}

void LotteryInfoView::PushUi(engine::ui::Widget* layout)
{
    // Once a box is held, later layouts are ignored, since the label and its home position belong
    // to the first.
    if (!layout || m_box) {
        return;
    }
    m_layer->addWidget(layout);
    m_box = layout->seekWidgetByName("shuomingkuang");
    if (!m_box) {
        return;
    }
    m_box->setVisible(false);
    setContentSize(m_box->getContentSize());
    auto* label = dynamic_cast<engine::ui::Label*>(m_box->seekWidgetByName("shuoming"));
    if (!label) {
        return;
    }
    label->setFontName("Arial");
    label->setFontSize(static_cast<int>(byContentScale(kLabelFontSize)));
    m_labelInfo = engine::LabelTTF::create("", "Arial", byContentScale(kTextFontSize),
                                           engine::Size(m_box->getContentSize().width, 0), engine::TextHAlign::Left);
    m_labelInfo->setAnchorPoint(engine::Point(0, 0.5f));
    label->addChild(m_labelInfo);
    // Kept so that reloadData offsets from a fixed spot; starting from the current position would
    // shift the label further on each reload.
    m_labelHome = m_labelInfo->getPosition();
}

void LotteryInfoView::reloadData()
{
    if (!m_box) {
        return;
    }
    if (auto* name = dynamic_cast<engine::ui::Label*>(m_box->seekWidgetByName("name"))) {
        name->setText(m_itemName);
    }
    showIcon();
    if (!m_labelInfo) {
        return;
    }
    m_labelInfo->setString(!m_info.empty() && m_info[0] == '0' ? " " : m_info);
    m_labelInfo->setDimensions(engine::Size(kTextWidth, 0));
    // Read after the text and width are set, as both decide it. A height of 40 lowers the label by
    // 12.8 and makes the box 1.5 * 40 + 30 = 90 high.
    const float height = m_labelInfo->getContentSize().height;
    m_labelInfo->setPosition(m_labelHome.x + 30, m_labelHome.y - 0.32f * height);
    m_box->setSize(engine::Size(kBoxWidth, 1.5f * height + 30));
}

void LotteryInfoView::showIcon()
{
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(m_box->seekWidgetByName("icon"))) {
        loadItemIcon(icon, m_icon);
    }
}
