#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/ext/ViewSizeProvider.h"
#include "engine/scene/Layer.h"

namespace engine {
class Dictionary;
}

class VZPageLayerDataSource;
class VZPageLayerDelegate;

// One page at a time out of a data source's pages, dragged along one axis (0 horizontal: the
// next page lies to the right; 1 vertical: the next page lies below). A drag longer than the
// response distance turns the page with a short slide and "slide.mp3". Only the current page and
// its neighbours are in the container; drawing is clipped to the view.
class VZPageLayer : public engine::Layer, public engine::ViewSizeProvider {
public:
    static const int kDirectionHorizontal = 0;
    static const int kDirectionVertical = 1;

    static VZPageLayer* create(int direction);

    VZPageLayer();
    ~VZPageLayer() override;
    bool initWithDirection(int direction);

    engine::Size getViewSize() const override { return m_viewSize; }
    // Stored only: the layer always keeps at most three pages.
    virtual bool getISMaxThreePages() const { return m_ISMaxThreePages; }
    virtual void setISMaxThreePages(bool maxThree) { m_ISMaxThreePages = maxThree; }
    virtual float getResponseDistance() const { return m_ResponseDistance; }
    virtual void setResponseDistance(float distance) { m_ResponseDistance = distance; }
    // Not owned.
    virtual VZPageLayerDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(VZPageLayerDelegate* delegate) { m_delegate = delegate; }
    virtual bool getIsViewSize() const { return m_IsViewSize; }
    virtual void setIsViewSize(bool clip) { m_IsViewSize = clip; }
    virtual bool getISCache() const { return m_ISCache; }
    virtual void setISCache(bool cache) { m_ISCache = cache; }
    // Not 0: how far the pages follow a drag beyond the first or the last page.
    virtual float getOffDistance() const { return m_OffDistance; }
    virtual void setOffDistance(float distance) { m_OffDistance = distance; }
    virtual int getPriority() const { return m_Priority; }
    virtual void setPriority(int priority);
    virtual engine::Layer* getContainer() const { return m_container; }
    virtual void setContainer(engine::Layer* container);

    void setViewSize(const engine::Size& size);
    // Not owned.
    VZPageLayerDataSource* getDataSource() const { return m_dataSource; }
    void setDataSource(VZPageLayerDataSource* dataSource) { m_dataSource = dataSource; }
    int getDirection() const { return m_direction; }
    bool isAnimating() const { return m_animating; }

    void reloadData();
    // Takes effect at the next page build.
    void setCurrentPage(int index) { m_currentPage = index; }
    int getCurrentPage() const { return m_currentPage; }
    bool hasNextPage() const;
    bool hasFrontPage() const;
    void frontPage();
    void nextPage();
    void jumpToPage(int index);

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentToWorld) override;

private:
    bool isHorizontal() const { return m_direction == kDirectionHorizontal; }
    int pageCount() const;
    engine::Node* pageAt(int index);
    void addPage(int index, const engine::Point& position);
    void buildPages();
    void moveTo(const engine::Point& position);
    void moveEnded();
    engine::Point nextSide() const;
    engine::Point frontSide() const;
    bool hasInnerView() const;
    bool isBeyondEnds(float along) const;
    void playSlide() const;

    int m_direction = kDirectionHorizontal;
    engine::Size m_viewSize;
    engine::Layer* m_container = nullptr;
    // Page index -> page node.
    engine::Dictionary* m_pageCache = nullptr;
    int m_currentPage = 0;
    VZPageLayerDataSource* m_dataSource = nullptr;
    VZPageLayerDelegate* m_delegate = nullptr;
    float m_ResponseDistance = 50;
    float m_OffDistance = 0;
    int m_Priority = 0;
    bool m_IsViewSize = true;
    bool m_ISCache = true;
    bool m_ISMaxThreePages = false;
    engine::Point m_touchBegin;
    engine::Point m_touchEnd;
    bool m_moved = false;
    bool m_animating = false;
    bool m_firstMove = false;
    bool m_tracking = false;
};
