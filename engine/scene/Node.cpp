/*
 * Implements the scene graph: child lists, transforms, entering and leaving, timers, actions and
 * drawing. Children sit in m_children sorted by z-order, and each remembers its index there, so
 * removal just empties a slot; closeGaps later packs the list and renumbers it. The running flag
 * passes down through onEnter and onExit and decides whether new timers and actions start paused.
 * Timers and actions are forwarded to the director's scheduler and action manager. Drawing goes
 * through visit, which multiplies transforms on the way down and calls draw through drawAs.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/base/Console.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

Scheduler* scheduler()
{
    return Director::getInstance()->getScheduler();
}

ActionManager* actionManager()
{
    return Director::getInstance()->getActionManager();
}

// A copy of a children list to walk while callbacks change the original. The copies' storage is
// kept for reuse (one per nesting level), so walking thousands of children allocates nothing.
class ChildrenCopy {
public:
    // Takes the last spare list by swapping, so its allocated storage moves over, and then fills
    // it with the child pointers. An empty spare list is made first when nested walks have used up
    // the others.
    explicit ChildrenCopy(const std::vector<Node*>& children)
    {
        if (spare().empty()) {
            spare().emplace_back();
        }
        m_nodes.swap(spare().back());
        spare().pop_back();
        m_nodes.assign(children.begin(), children.end());
    }
    ~ChildrenCopy()
    {
        // clear keeps the storage, and the swap below hands it back to the spares for the next
        // walk.
        m_nodes.clear();
        spare().push_back(std::vector<Node*>());
        spare().back().swap(m_nodes);
    }
    ChildrenCopy(const ChildrenCopy&) = delete;
    ChildrenCopy& operator=(const ChildrenCopy&) = delete;

    std::vector<Node*>::const_iterator begin() const { return m_nodes.begin(); }
    std::vector<Node*>::const_iterator end() const { return m_nodes.end(); }

private:
    static std::vector<std::vector<Node*>>& spare()
    {
        static std::vector<std::vector<Node*>> lists;
        return lists;
    }

    std::vector<Node*> m_nodes;
};

} // namespace

Node* Node::create()
{
    return createWithInit<Node>();
}

Node::Node() = default;

Node::~Node()
{
    for (Node* child : m_children) {
        // Removed children can have left null slots. A remaining child may outlive this node
        // through other references, so its parent pointer is cleared before the release.
        if (child) {
            child->m_parent = nullptr;
            child->release();
        }
    }
    if (m_userObject) {
        m_userObject->release();
    }
}

bool Node::init()
{
    return true;
}

void Node::addChild(Node* child)
{
    // The shorter overloads reuse the child's stored z-order and tag. A null child passes through
    // to the last overload, which logs and refuses it.
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder)
{
    addChild(child, zOrder, child ? child->m_tag : kInvalidTag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child || child == this) {
        Console::log("Node: null or self child not added");
        return;
    }
    if (child->m_parent) {
        Console::log("Node: child already has a parent; not added");
        return;
    }
    child->retain();
    child->m_leaving = false;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child, zOrder);
    // The child is linked and in the list before onEnter, so its callback can already use its
    // parent. If this node is not running, the child enters later, from this node's own onEnter.
    if (m_running) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child, int zOrder)
{
    child->m_zOrder = zOrder;
    // Most children arrive last in the order: appended, gaps or not.
    if (m_children.empty() || zOrder >= m_children.back()->m_zOrder) {
        child->m_childIndex = m_children.size();
        m_children.push_back(child);
        return;
    }
    // The search below reads the z-order of the entries it meets, so no null may remain.
    // upper_bound finds the place after equal values: adding z 1 to 0, 1, 1, 2 inserts at index 3,
    // and only the entries from there on are renumbered.
    closeGaps();
    auto position = std::upper_bound(m_children.begin(), m_children.end(), zOrder,
        [](int z, const Node* other) { return z < other->m_zOrder; });
    const size_t at = static_cast<size_t>(position - m_children.begin());
    m_children.insert(position, child);
    renumberChildren(at);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this) {
        return;
    }
    // Exit and clean-up run while the child is still attached, so their callbacks can reach the
    // parent.
    if (m_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit or cleanup may have taken it away already.
    if (child->m_parent == this) {
        detachChild(child);
        child->m_leaving = false;
        // Drops the reference taken by addChild. This may free the child, so nothing may use it
        // afterwards.
        child->release();
    }
}

void Node::detachChild(Node* child)
{
    // The other children keep their indexes, so nothing is shifted or renumbered. Empty slots at
    // the end are trimmed, because insertChild reads the last entry without a null check. Removing
    // C from [A, null, C] empties two slots and then pops both, leaving [A] with no gaps.
    m_children[child->m_childIndex] = nullptr;
    ++m_gaps;
    while (!m_children.empty() && !m_children.back()) {
        m_children.pop_back();
        --m_gaps;
    }
    child->m_parent = nullptr;
}

void Node::closeGaps() const
{
    if (m_gaps == 0) {
        return;
    }
    m_children.erase(std::remove(m_children.begin(), m_children.end(), nullptr), m_children.end());
    m_gaps = 0;
    renumberChildren(0);
}

void Node::renumberChildren(size_t first) const
{
    for (size_t i = first; i < m_children.size(); ++i) {
        m_children[i]->m_childIndex = i;
    }
}

const std::vector<Node*>& Node::getChildren() const
{
    // Callers never meet a null entry, but the reference is to the live list, which later adds and
    // removals change.
    closeGaps();
    return m_children;
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Every child exits and is cleaned up first, then all leave in one pass: removing them one by
    // one would shift the list once per child. Held here so that callbacks cannot free them.
    const ChildrenCopy children(getChildren());
    for (Node* child : children) {
        child->retain();
        child->m_leaving = true;
    }
    // Tells whether a child is still due to leave. One that a callback removed has another parent
    // or none, and one that was added back had m_leaving cleared by addChild, so both are left
    // alone from then on.
    const auto leaving = [this](const Node* child) { return child->m_leaving && child->m_parent == this; };
    for (Node* child : children) {
        if (leaving(child) && m_running) {
            child->onExit();
        }
        if (leaving(child) && cleanup) {
            child->cleanup();
        }
    }
    // Children that left on their own during the callbacks left gaps, closed here too.
    m_children.erase(std::remove_if(m_children.begin(), m_children.end(),
                         [&leaving](const Node* child) { return !child || leaving(child); }),
        m_children.end());
    m_gaps = 0;
    renumberChildren(0);
    for (Node* child : children) {
        // Two references are in play: this release drops the one from addChild, and the one at the
        // end of the loop drops the temporary hold taken above.
        if (leaving(child)) {
            child->m_parent = nullptr;
            child->release();
        }
        child->m_leaving = false;
        child->release();
    }
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (!child || child->m_parent != this) {
        return;
    }
    // m_childIndex matches the real position only once the gaps are closed.
    closeGaps();
    m_children.erase(m_children.begin() + static_cast<long>(child->m_childIndex));
    renumberChildren(child->m_childIndex);
    // Inserted as a new arrival without onExit or onEnter, and the parent's reference stays.
    // Giving A its own z 0 again in [A 0, B 0, C 1] yields [B, A, C].
    insertChild(child, zOrder);
}

Node* Node::getChildByTag(int tag) const
{
    // With duplicate tags the first child in list order wins.
    for (Node* child : getChildren()) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : getChildren()) {
        if (child->getName() == name) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getDescendantByName(const std::string& name) const
{
    for (Node* child : getChildren()) {
        if (child->getName() == name) {
            return child;
        }
        // A child's whole subtree is searched before its next sibling, so a deep match under an
        // early child beats a direct child further on.
        if (Node* found = child->getDescendantByName(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::setZOrder(int zOrder)
{
    // With a parent the value must change through reorderChild. Writing it directly would leave
    // the list unsorted and break the binary search in insertChild.
    if (m_parent) {
        m_parent->reorderChild(this, zOrder);
    } else {
        m_zOrder = zOrder;
    }
}

void Node::setPosition(const Point& position)
{
    m_position = position;
}

void Node::setAnchorPoint(const Point& anchor)
{
    m_anchorPoint = anchor;
}

Point Node::getAnchorPointInPoints() const
{
    // An anchor of (0.5, 0.5) on a 200 by 100 node gives (100, 50).
    return Point(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setContentSize(const Size& size)
{
    m_contentSize = size;
}

void Node::setScale(float scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

uint8_t Node::getDisplayedOpacity() const
{
    if (!m_parent || !m_parent->m_cascadeOpacity) {
        return m_opacity;
    }
    // The parent's value is worked out the same way, so the product runs up the tree until a
    // parent with cascading off. The multiplication is done in int and cannot overflow a byte: 128
    // under a displayed 128 is 16384 / 255, cut to 64.
    return static_cast<uint8_t>(m_opacity * m_parent->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const
{
    if (!m_parent || !m_parent->m_cascadeColor) {
        return m_color;
    }
    Color3B parent = m_parent->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(m_color.r * parent.r / 255), static_cast<uint8_t>(m_color.g * parent.g / 255),
        static_cast<uint8_t>(m_color.b * parent.b / 255));
}

void Node::setUserObject(Ref* object)
{
    assignRetained(m_userObject, object);
}

Rect Node::boundingBox() const
{
    return nodeToParentTransform().applyToRect(Rect(Point(), m_contentSize));
}

AffineTransform Node::nodeToParentTransform() const
{
    Point anchor = getAnchorPointInPoints();
    // Adding the anchor here offsets the final translation by -anchor. At position (10, 20) with a
    // 200 by 100 node anchored at its centre, the origin is (110, 70), and the unscaled, unrotated
    // corner lands back on (10, 20).
    Point origin = m_ignoreAnchorPointForPosition ? m_position + anchor : m_position;
    AffineTransform transform = AffineTransform::translation(origin.x, origin.y) *
        AffineTransform::rotationClockwise(m_rotation) * AffineTransform::scaling(m_scaleX, m_scaleY);
    if (m_skewX != 0 || m_skewY != 0) {
        transform = transform * AffineTransform::skewing(m_skewX, m_skewY);
    }
    // The rightmost factor applies first: the anchor moves to zero, then skew, scale and rotation
    // act around it, and the translation puts it in place.
    return transform * AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::parentToNodeTransform() const
{
    return nodeToParentTransform().inverse();
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform transform = nodeToParentTransform();
    // Each ancestor multiplies on the left, so the node's own transform applies first and the
    // root's last.
    for (const Node* node = m_parent; node; node = node->m_parent) {
        transform = node->nodeToParentTransform() * transform;
    }
    return transform;
}

AffineTransform Node::worldToNodeTransform() const
{
    return nodeToWorldTransform().inverse();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const
{
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const
{
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}

void Node::onEnter()
{
    // Set before the walk, so a child added by a callback enters straight from addChild. The check
    // on the child's own running flag then keeps it from entering twice.
    m_running = true;
    const ChildrenCopy children(getChildren());
    for (Node* child : children) {
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
        }
    }
    // Starts the timers and actions that were created paused while the node was not running.
    resumeSchedulerAndActions();
}

void Node::onExit()
{
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by one of their callbacks does not enter
    // a node that is leaving.
    m_running = false;
    const ChildrenCopy children(getChildren());
    for (Node* child : children) {
        if (child->m_parent == this && child->m_running) {
            child->onExit();
        }
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllSelectors();
    const ChildrenCopy children(getChildren());
    for (Node* child : children) {
        child->cleanup();
    }
}

Action* Node::runAction(Action* action)
{
    // The last argument starts the action paused when the node is not running; onEnter resumes it.
    actionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions()
{
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return actionManager()->getActionByTag(tag, this);
}

unsigned int Node::numberOfRunningActions() const
{
    return actionManager()->numberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // The callback calls the virtual update, so an override runs. It holds a plain this pointer
    // and must not outlive the node; unscheduleUpdate and cleanup both take it away.
    scheduler()->scheduleUpdate(this, priority, !m_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector)
{
    schedule(selector, 0);
}

void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, Scheduler::kRepeatForever, 0);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    scheduler()->scheduleSelector(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    // A repeat count of 0 means no further calls after the first.
    schedule(selector, 0, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    scheduler()->unscheduleSelector(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return scheduler()->isScheduled(selector, this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key, float interval, unsigned int repeat,
    float delay)
{
    scheduler()->schedule(std::move(callback), this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay)
{
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key)
{
    scheduler()->unschedule(key, this);
}

void Node::unscheduleAllSelectors()
{
    scheduler()->unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions()
{
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

void Node::visit(Renderer* renderer, const AffineTransform& parentToWorld)
{
    // Returning here hides the whole subtree, not just this node.
    if (!m_visible) {
        return;
    }
    // A node of no parent that another node's draw visits (a widget's pictures) is part of the
    // drawing node's picture, with everything below it.
    const bool part = renderer && !m_parent && renderer->getDrawingNode();
    if (part) {
        renderer->beginPart();
    }
    AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    closeGaps();
    // A child removed while the walk goes on leaves a gap behind the walk.
    size_t i = 0;
    // Stops at the first child with z 0 or more, and the second loop carries on from the same
    // index. With children at -2, -1, 0 and 3, the first two are visited, then this node draws,
    // then the rest. Empty slots are stepped over in both loops.
    for (; i < m_children.size() && (!m_children[i] || m_children[i]->m_zOrder < 0); ++i) {
        if (m_children[i]) {
            m_children[i]->visit(renderer, toWorld);
        }
    }
    drawAs(renderer, toWorld);
    for (; i < m_children.size(); ++i) {
        if (m_children[i]) {
            m_children[i]->visit(renderer, toWorld);
        }
    }
    if (part) {
        renderer->endPart();
    }
}

void Node::draw(Renderer*, const AffineTransform&) {}

// The renderer notes whose quads these are.
void Node::drawAs(Renderer* renderer, const AffineTransform& toWorld)
{
    // Inside a part the drawing node stays unchanged, so the quads count as those of the node
    // whose draw began the visit.
    if (!renderer || renderer->drawsPart()) {
        draw(renderer, toWorld);
        return;
    }
    // Saved and put back because one draw can lead to another. At the outermost level this
    // restores the earlier value, so visit does not take the next parentless node for a part of
    // this one.
    Node* outer = renderer->getDrawingNode();
    renderer->setDrawingNode(this);
    draw(renderer, toWorld);
    renderer->setDrawingNode(outer);
}

} // namespace engine
