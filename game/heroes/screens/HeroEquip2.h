#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/tabs/TabLayer.h"
#include "game/ui/views/VZPageLayerDataSource.h"
#include "game/ui/views/VZPageLayerDelegate.h"

class PlayerData;
class VZPageControl;
class VZPageLayer;

// The equipment tab of the hero screen: the current hero's equipment pages of stars 1 to 5, each
// unlocked by the hero's level (0, 10, 20, 30, 40), swiped or turned with the arrows; after the
// last unlocked page one page names the unlock condition of the next.
class HeroEquip2 : public TabLayer, public VZPageLayerDataSource, public VZPageLayerDelegate {
public:
    static HeroEquip2* create();

    HeroEquip2();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void refreshData(engine::Ref* data) override;
    int numOfPages(VZPageLayer* layer) override;
    engine::Node* nodeOfPageAtIndex(VZPageLayer* layer, int index) override;
    void pageChange(VZPageLayer* layer, int index) override;

    void onBtnLeftEvent(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBtnRightEvent(engine::Ref* sender, engine::ui::TouchEventType type);
    void onEventShowUI(engine::Ref* object);
    void onEventRemoveUI(engine::Ref* object);
    void guideStepNotification(engine::Ref* object);
    // What a tutorial step asks of one element: for the pages (id 2) event 3 stops swiping, 4
    // allows it, 6 and 7 allow it with every button on the pages off or on.
    void applyGuideEvent(int id, int event);

    VZPageLayer* getPageLayer() const { return m_pageLayer; }
    VZPageControl* getPageControl() const { return m_pageControl; }
    int getCurrentPage() const { return m_currentPage; }

private:
    PlayerData* hero();
    void setPagesTouch(bool enabled);

    VZPageLayer* m_pageLayer = nullptr;
    VZPageControl* m_pageControl = nullptr;
    int m_currentPage = -1;
};
