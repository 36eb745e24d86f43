/*
 * Gives screen wrappers their common behaviour: ownership of the layer and close listener, nested
 * hiding and placement of the screen. The constructor creates the layer, so a derived wrapper can
 * call placeScreen right away; ticking, refreshing and the back key have neutral defaults to
 * override.
 */
#include "game/ui/screens/UIObject.h"

#include "engine/base/Invocation.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "game/common/VZLeakUtils.h"

UIObject::UIObject()
{
    VZLeakUtils::share()->addClass("UIObject");
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(engine::Director::getInstance()->getWinSize());
    layer->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Position (0, 0) with the window's size makes the layer cover the window, so placeScreen can
    // work in window coordinates.
    layer->setPosition(engine::Point(0, 0));
    setLayer(layer);
}

UIObject::~UIObject()
{
    VZLeakUtils::share()->removeClass("UIObject");
    setLayer(nullptr);
    setOnCloseListener(nullptr);
}

unsigned int UIObject::getUiId() { return m_uiId; }
void UIObject::setUiId(unsigned int id) { m_uiId = id; }
engine::Layer* UIObject::getLayer() { return m_layer; }
void UIObject::setLayer(engine::Layer* layer) { engine::assignRetained(m_layer, layer); }
int UIObject::getHideCount() { return m_hideCount; }
void UIObject::setHideCount(int count) { m_hideCount = count; }
engine::Invocation* UIObject::getOnCloseListener() { return m_onCloseListener; }

void UIObject::setOnCloseListener(engine::Invocation* listener)
{
    if (listener != m_onCloseListener) {
        engine::assignRetained(m_onCloseListener, listener);
    }
}

bool UIObject::init() { return true; }
void UIObject::tick(float) {}

// The listener receives this wrapper, so the caller must keep it alive for the call, as
// UIManager::closeWrapper does.
void UIObject::onCloseUi()
{
    if (m_onCloseListener) {
        m_onCloseListener->invoke(this);
    }
}

void UIObject::refreshUi() {}
bool UIObject::supportBackKey() { return true; }

void UIObject::setVisible(bool visible)
{
    if (!m_layer) {
        return;
    }
    if (!visible) {
        ++m_hideCount;
        m_layer->setVisible(false);
        return;
    }
    // The count is held at 0 because a show can come without a hide. If 61 is open when 60 opens,
    // 61 is hidden and 60 is not; closing 61 then shows 60, and -1 left standing would swallow its
    // next hide.
    if (--m_hideCount <= 0) {
        m_hideCount = 0;
        m_layer->setVisible(true);
    }
}

void UIObject::placeScreen(engine::Node* screen, UIPlacement placement)
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size own = screen->getContentSize();
    // In a 960 x 640 window an 800 x 600 screen gets (80, 20) here; Shifted makes that (135, 52),
    // and Middle gives (480, 320) whatever the screen's size.
    const engine::Point centred((win.width - own.width) / 2, (win.height - own.height) / 2);
    switch (placement) {
    case UIPlacement::Centred:
        screen->setPosition(centred);
        break;
    case UIPlacement::Middle:
        screen->setPosition(engine::Point(win.width / 2, win.height / 2));
        break;
    case UIPlacement::Shifted:
        screen->setPosition(centred + engine::Point(55, 32));
        break;
    case UIPlacement::Origin:
        screen->setPosition(engine::Point(0, 0));
        break;
    case UIPlacement::Own:
        break;
    }
    m_layer->addChild(screen);
}
