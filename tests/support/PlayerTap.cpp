/*
 * Taps a widget the way a player would and puts into words why a tap fails. The widget must be on
 * the running scene, visible and not covered by another screen; then the touch goes to the
 * director's dispatcher, and its takers are examined before the finger is lifted. An empty string
 * means success, other text is ready for a failure message. Both checks follow parent links,
 * comparing screens or branches of the node tree instead of exact nodes. Scene, takers and UI
 * layer are read from singletons at the moment of the call.
 */
#include "tests/support/PlayerTap.h"

#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/TouchGroup.h"
#include "engine/widgets/Widget.h"
#include "game/app/VZGameScene.h"
#include "game/ui/screens/UIManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>
#include <typeinfo>

namespace qvtest {

namespace {

// Falls back to the raw type name when demangling fails. Anonymous namespace markers are cut out
// wherever they occur, so qvtest::(anonymous namespace)::Probe reads qvtest::Probe.
std::string demangled(const std::type_info& type)
{
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    // The demangler allocates its result with malloc, so it is freed here, after text took its
    // copy; free accepts the null of a failed call.
    std::free(name);
    const std::string anonymous = "(anonymous namespace)::";
    for (size_t at = text.find(anonymous); at != std::string::npos; at = text.find(anonymous)) {
        text.erase(at, anonymous.size());
    }
    return text;
}

// The casts drop the fraction: (12.9, 40.2) reads 12,40.
std::string pointText(const engine::Point& at)
{
    return std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
}

// The node is the ancestor or the ancestor's descendant.
bool within(const engine::Node* node, const engine::Node* ancestor)
{
    // A null node is within nothing; missedAt relies on this when a group handed the touch to no
    // widget.
    for (; node; node = node->getParent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

bool PlayerTap::shown(const engine::Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

engine::Node* PlayerTap::drawnAt(const engine::Point& at)
{
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // If the director already draws into a Renderer, that one is asked; otherwise a temporary one
    // of the window's size answers this call.
    if (auto* frame = dynamic_cast<engine::Renderer*>(director->getRenderTarget())) {
        return frame->nodeDrawnAt(scene, at);
    }
    const engine::Size win = director->getWinSize();
    auto renderer = std::make_unique<engine::Renderer>(static_cast<int>(win.width), static_cast<int>(win.height));
    return renderer->nodeDrawnAt(scene, at);
}

namespace {

std::string widgetText(engine::Node* widget)
{
    return PlayerTap::describe(widget) + " of " + PlayerTap::describeScreen(PlayerTap::screenOf(widget));
}

} // namespace

std::string PlayerTap::tap(engine::Node* widget)
{
    return tapAt(widget, centreOf(widget));
}

std::string PlayerTap::tapAt(engine::Node* widget, const engine::Point& at)
{
    const std::string hidden = hiddenAt(widget, at);
    if (!hidden.empty()) {
        return hidden;
    }
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(kFinger, at);
    // The takers are judged while the finger is still down. The touch is ended even after a miss,
    // so the finger does not stay down for the next tap.
    const std::string missed = missedAt(widget, at, kFinger);
    touches->touchEnded(kFinger, at);
    return missed;
}

std::string PlayerTap::hiddenAt(engine::Node* widget, const engine::Point& at)
{
    if (!widget) {
        return "no widget to tap at " + pointText(at);
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // This also rules out a null scene before drawnAt passes it on.
    if (!scene || !within(widget, scene)) {
        return widgetText(widget) + " is not on the stage";
    }
    if (!shown(widget)) {
        return widgetText(widget) + " is not shown (it or a parent is hidden)";
    }
    engine::Node* top = drawnAt(at);
    if (!top) {
        return "nothing is drawn at " + pointText(at) + ", where " + widgetText(widget) + " should show";
    }
    // Screens are compared, not nodes: another picture of the same screen lying over the widget
    // does not count as covering it.
    if (screenOf(top) == screenOf(widget)) {
        return "";
    }
    return widgetText(widget) + " is covered at " + pointText(at) + " by " + describe(top) + " of " +
        describeScreen(screenOf(top));
}

std::string PlayerTap::missedAt(engine::Node* widget, const engine::Point& at, int finger)
{
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    const std::vector<engine::TouchDelegate*>& takers = dispatcher->getLastTouchTakers();
    const std::string meant = "the touch at " + pointText(at) + " meant for " + widgetText(widget);
    if (!dispatcher->isDispatchEvents()) {
        return meant + " reached nothing: the engine hands no touches out now";
    }
    // The first taker on the widget's own branch of the tree decides. Unrelated takers are passed
    // over here and named further down if no related one turns up.
    for (engine::TouchDelegate* taker : takers) {
        auto* node = dynamic_cast<engine::Node*>(taker);
        if (node && within(node, widget)) {
            return "";
        }
        // A taker above the widget counts as reaching it, unless it is a TouchGroup that handed
        // this finger to something outside the widget. Without that test, a tap that the group
        // gave to a sibling button would pass.
        if (node && within(widget, node)) {
            auto* group = dynamic_cast<engine::ui::TouchGroup*>(node);
            engine::ui::Widget* handed = group ? group->getTouchWidget(finger) : nullptr;
            if (group && !within(handed, widget)) {
                return meant + " went to its screen, which handed it to " + (handed ? describe(handed) : "no widget");
            }
            return "";
        }
    }
    if (takers.empty()) {
        return "nothing took " + meant;
    }
    std::string others;
    for (engine::TouchDelegate* taker : takers) {
        auto* node = dynamic_cast<engine::Node*>(taker);
        others += (others.empty() ? "" : ", ") +
            (node ? describe(node) + " of " + describeScreen(screenOf(node)) : "a " + demangled(typeid(*taker)));
    }
    return meant + " went to " + others + " instead";
}

engine::Point PlayerTap::centreOf(const engine::Node* node)
{
    // The content size is in the node's own space: for 100 by 40, the point (50, 20) is converted
    // to world coordinates.
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

engine::Node* PlayerTap::screenOf(engine::Node* node)
{
    const engine::Node* uiLayer = UIManager::shareManager()->getUiLayer();
    engine::Node* inRoot = nullptr;
    engine::Node* inScene = node;
    // Climbs from the node to the root. A child of the UI layer wins at once, even above a
    // VZGameScene; next comes the VZGameScene child nearest to the node, then the child of the
    // topmost node. A node without a parent is its own screen, and null stays null.
    for (engine::Node* at = node; at && at->getParent(); at = at->getParent()) {
        engine::Node* parent = at->getParent();
        if (parent == uiLayer) {
            return at;
        }
        if (!inRoot && dynamic_cast<VZGameScene*>(parent)) {
            inRoot = at;
        }
        if (!parent->getParent()) {
            inScene = at;
        }
    }
    return inRoot ? inRoot : inScene;
}

std::string PlayerTap::describeScreen(engine::Node* screen)
{
    if (!screen || screen->getParent() != UIManager::shareManager()->getUiLayer()) {
        return describe(screen);
    }
    const auto& children = screen->getChildren();
    // The wrapper layer says little by itself, so its first child's class names the screen; an
    // empty wrapper shows just its tag.
    const std::string kind = children.empty() ? "" : " (" + demangled(typeid(*children.front())) + ")";
    return "UI " + std::to_string(screen->getTag()) + kind;
}

std::string PlayerTap::describe(const engine::Node* node)
{
    if (!node) {
        return "nothing";
    }
    std::string text = demangled(typeid(*node));
    if (!node->getName().empty()) {
        text += " \"" + node->getName() + "\"";
    }
    if (node->getTag() != engine::Node::kInvalidTag) {
        text += " tag " + std::to_string(node->getTag());
    }
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (sprite && sprite->getTexture() && !sprite->getTexture()->getFilePath().empty()) {
        const std::string& path = sprite->getTexture()->getFilePath();
        // Keeps the file name: ui/city/gate.png gives gate.png. Without a slash, npos + 1 wraps to
        // 0 and the whole path stays.
        text += " picture " + path.substr(path.find_last_of('/') + 1);
    }
    return text;
}

} // namespace qvtest
