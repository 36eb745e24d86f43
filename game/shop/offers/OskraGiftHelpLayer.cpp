/*
 * Builds a static rules popup: the base class loads the layout, and init only fills in the title
 * and the rules text once that has succeeded.
 */
#include "game/shop/offers/OskraGiftHelpLayer.h"

#include "game/shop/offers/OskraGiftWidgets.h"

OskraGiftHelpLayer* OskraGiftHelpLayer::create()
{
    return engine::createWithInit<OskraGiftHelpLayer>();
}

OskraGiftHelpLayer::OskraGiftHelpLayer()
    : OskraGiftPopup("OskraGiftHelpLayer", "testRes/oskra_gift_help.json", kUiId)
{
}

bool OskraGiftHelpLayer::init()
{
    if (!OskraGiftPopup::init()) {
        return false;
    }
    setTextString(m_rootWidget, "txt_title", "万圣节活动规则");
    setTextString(m_rootWidget, "txt_msg", "大礼包规则详细说明");
    return true;
}
