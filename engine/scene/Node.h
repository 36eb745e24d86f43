#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/EntrySlot.h"
#include "engine/base/Point.h"
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/base/Size.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Touch;

// Base of the scene graph. A node retains its children, kept sorted by z-order and, among equal
// z-orders, by arrival. Positions are in the parent's space; the anchor point (fractions of the
// content size) is the point placed at the position and the centre of scale, rotation and skew.
// Rotation is clockwise in degrees. A node enters the scene (onEnter) when it joins a running
// parent and exits (onExit) when it leaves; cleanup() ends its actions and timers, children too.
class Node : public Ref {
public:
    static const int kInvalidTag = -1;

    static Node* create();

    Node();
    ~Node() override;
    virtual bool init();

    // Children. Adding a node that already has a parent is refused with a log line.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    // Moves the child to its new z-order, after the children already there.
    virtual void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Depth-first, children in order, the node itself excluded.
    Node* getDescendantByName(const std::string& name) const;
    // A removed child leaves a gap that the next read of the list closes, so that removing many
    // children one at a time stays linear.
    const std::vector<Node*>& getChildren() const;
    unsigned int getChildrenCount() const { return static_cast<unsigned int>(m_children.size() - m_gaps); }
    Node* getParent() const { return m_parent; }

    virtual int getTag() const { return m_tag; }
    virtual void setTag(int tag) { m_tag = tag; }
    virtual const std::string& getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    virtual int getZOrder() const { return m_zOrder; }
    virtual void setZOrder(int zOrder);

    // Geometry.
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    virtual const Point& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    virtual void setAnchorPoint(const Point& anchor);
    virtual const Point& getAnchorPoint() const { return m_anchorPoint; }
    Point getAnchorPointInPoints() const;
    // When set, the position places the bottom-left corner; the anchor stays the centre of scale
    // and rotation (scenes and layers work this way).
    virtual void ignoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    // The x scale; use getScaleX/Y when they differ.
    virtual float getScale() const { return m_scaleX; }
    virtual void setScaleX(float scale) { m_scaleX = scale; }
    virtual float getScaleX() const { return m_scaleX; }
    virtual void setScaleY(float scale) { m_scaleY = scale; }
    virtual float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    virtual float getRotation() const { return m_rotation; }
    virtual void setSkewX(float degrees) { m_skewX = degrees; }
    virtual float getSkewX() const { return m_skewX; }
    virtual void setSkewY(float degrees) { m_skewY = degrees; }
    virtual float getSkewY() const { return m_skewY; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual bool isVisible() const { return m_visible; }

    // Opacity and colour. With cascading on, a node hands its displayed opacity or colour down:
    // a child's displayed value is its own times the parent's.
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    virtual uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { m_color = color; }
    virtual const Color3B& getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // Retained.
    virtual void setUserObject(Ref* object);
    virtual Ref* getUserObject() const { return m_userObject; }
    // Not owned.
    virtual void setUserData(void* data) { m_userData = data; }
    virtual void* getUserData() const { return m_userData; }

    // The content rect in the parent's space.
    Rect boundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, relative to the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;

    // Lifecycle.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Stops actions and timers of this node and its children.
    virtual void cleanup();

    // Actions, run by the director's action manager; paused while the node is not running.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

    // Timers on the director's scheduler; paused while the node is not running.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Called every frame after scheduleUpdate().
    virtual void update(float dt);
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void schedule(std::function<void(float)> callback, const std::string& key, float interval = 0,
        unsigned int repeat = UINT32_MAX, float delay = 0);
    void scheduleOnce(std::function<void(float)> callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing: visit() walks the subtree (children below z 0, the node, then the rest) with the
    // parent's world transform; draw() paints the node itself and does nothing here.
    virtual void visit(Renderer* renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer* renderer, const AffineTransform& nodeToWorld);

protected:
    // draw(), with the renderer told which node draws.
    void drawAs(Renderer* renderer, const AffineTransform& toWorld);
    // Keeps children ordered by z-order, then arrival.
    void insertChild(Node* child, int zOrder);

    // Holds gaps (nullptr) where children were removed, never at the end, until they are closed.
    mutable std::vector<Node*> m_children;
    Node* m_parent = nullptr;
    int m_tag = kInvalidTag;
    std::string m_name;
    int m_zOrder = 0;
    Point m_position;
    Point m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0;
    float m_skewY = 0;
    bool m_visible = true;
    bool m_ignoreAnchorPointForPosition = false;
    uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    Ref* m_userObject = nullptr;
    void* m_userData = nullptr;
    bool m_running = false;
    // Set while removeAllChildrenWithCleanup takes the node away.
    bool m_leaving = false;

private:
    friend class ActionManager;
    // Takes the child out of its slot, leaving a gap.
    void detachChild(Node* child);
    void closeGaps() const;
    // Gives the children from `first` on their places in the list.
    void renumberChildren(size_t first) const;

    // This node's place among its parent's children.
    size_t m_childIndex = 0;
    mutable size_t m_gaps = 0;
    // The action manager's record of this node's actions.
    EntrySlot m_actionSlot;
};

} // namespace engine
