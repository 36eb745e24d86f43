/*
 * Joins a tab header to a stack of pages: it is the header's delegate, finds the page stored on
 * the button and passes each question and notice on to it. A button without a page agrees to
 * everything. Selection goes from selectTab to the header and comes back through onSelectTab,
 * which swaps the visible page. Header and stack share one numbering, so buttons and pages must be
 * added in pairs through addLayer.
 */
#include "game/ui/tabs/TabMultiplex.h"

#include "engine/storage/UserDefault.h"
#include "engine/widgets/Button.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/tabs/TabHeader.h"
#include "game/ui/tabs/TabLayer.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

TabLayer* pageOf(engine::ui::Button* button)
{
    return button ? dynamic_cast<TabLayer*>(button->getUserObject()) : nullptr;
}

} // namespace

TabMultiplex* TabMultiplex::create(const std::string& uiName, bool touchLog, engine::Node* placeholder)
{
    auto* multiplex = new TabMultiplex(uiName, touchLog);
    // Not autoreleased yet, so a failed init has to be undone with a plain delete.
    if (!multiplex->init(placeholder)) {
        delete multiplex;
        return nullptr;
    }
    multiplex->autorelease();
    return multiplex;
}

TabMultiplex::TabMultiplex(const std::string& uiName, bool touchLog)
    : LayerMultiplexEx(uiName, touchLog), m_header(TabHeader::create())
{
    m_header->retain();
    VZLeakUtils::share()->addClass("TabMultiplex");
}

TabMultiplex::~TabMultiplex()
{
    m_header->release();
    VZLeakUtils::share()->removeClass("TabMultiplex");
}

bool TabMultiplex::init(engine::Node* placeholder)
{
    if (!engine::LayerMultiplex::init()) {
        return false;
    }
    m_header->init(this);
    if (placeholder) {
        WidgetUtils::copyNode(this, placeholder, true);
    }
    return true;
}

bool TabMultiplex::addLayer(engine::ui::Button* button, TabLayer* page)
{
    // The page is tested first, so a null page leaves no button behind in the header.
    if (!page || !m_header->addTab(button)) {
        return false;
    }
    button->setUserObject(page);
    engine::LayerMultiplex::addLayer(page);
    // The first page is shown at once, although the header still has nothing selected;
    // selectTab(0) later runs its callbacks as usual.
    if (getLayerCount() == 1) {
        addChild(page);
    }
    return true;
}

bool TabMultiplex::checkUnselectTab(engine::ui::Button* button)
{
    TabLayer* page = pageOf(button);
    return !page || page->checkUnselectTab(button);
}

bool TabMultiplex::checkSelectTab(engine::ui::Button* button)
{
    TabLayer* page = pageOf(button);
    return !page || page->checkSelectTab(button);
}

void TabMultiplex::onUnselectTab(engine::ui::Button* button, int index)
{
    if (TabLayer* page = pageOf(button)) {
        page->onUnselectTab(button, index);
    }
}

void TabMultiplex::onSelectTab(engine::ui::Button* button, int index)
{
    TabLayer* page = pageOf(button);
    if (page) {
        page->onSelectTab(button, index);
    }
    switchTo(static_cast<unsigned int>(index));
    if (page && page->supportRember()) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setIntegerForKey(getUIName().c_str(), index);
        settings->flush();
    }
}

void TabMultiplex::updateData(engine::Ref* data)
{
    for (unsigned int i = 0; i < getLayerCount(); ++i) {
        if (auto* page = dynamic_cast<TabLayer*>(getLayer(i))) {
            page->updateData(data);
        }
    }
}

bool TabMultiplex::selectTab(int index)
{
    return m_header->selectTab(index);
}

void TabMultiplex::selectLastTab()
{
    const int last = engine::UserDefault::getInstance()->getIntegerForKey(getUIName().c_str(), 0);
    // A stored index can be out of range or be vetoed: with 3 stored and two tabs, tabAt gives
    // null, selectTab fails and tab 0 is tried.
    if (!selectTab(last)) {
        selectTab(0);
    }
}
