/*
 * Turns each message into a new bar under one retained root node, through a single instance that
 * lives until the program ends. A bar shows and removes itself, so nothing here queues or tracks
 * it, and messages close together share the same spot. The root node has to be attached to a scene
 * by others before a bar can be seen.
 */
#include "game/ui/text/Toast.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/text/SystemRemindBar.h"

namespace {

const float kAboveBottom = 130;

} // namespace

Toast* Toast::sharedToast()
{
    static Toast* toast = [] {
        auto* created = new Toast();
        created->init();
        return created;
    }();
    return toast;
}

Toast::Toast()
{
    VZLeakUtils::share()->addClass("Toast");
}

Toast::~Toast()
{
    if (m_rootNode) {
        m_rootNode->release();
    }
    VZLeakUtils::share()->removeClass("Toast");
}

bool Toast::init()
{
    setRootNode(engine::Node::create());
    return true;
}

engine::Node* Toast::getRootNode()
{
    return m_rootNode;
}

void Toast::setRootNode(engine::Node* node)
{
    engine::assignRetained(m_rootNode, node);
}

void Toast::showToast(const char* text)
{
    sharedToast()->showSystemRemind(text ? text : "");
}

SystemRemindBar* Toast::showSystemRemind(const std::string& text)
{
    SystemRemindBar* bar = addBar();
    if (bar) {
        bar->setTitle(text);
    }
    return bar;
}

SystemRemindBar* Toast::showRichText(engine::Array* items)
{
    SystemRemindBar* bar = addBar();
    if (bar) {
        bar->setRichText(items);
    }
    return bar;
}

SystemRemindBar* Toast::addBar()
{
    SystemRemindBar* bar = SystemRemindBar::create();
    if (!bar || !m_rootNode) {
        return nullptr;
    }
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    // The bar draws around the middle of the window, so it is shifted down: at a height of 640 the
    // offset is 130 - 320 = -190, which puts its middle at 130.
    bar->setPosition(0, kAboveBottom - windowHeight * 0.5f);
    m_rootNode->addChild(bar);
    return bar;
}
