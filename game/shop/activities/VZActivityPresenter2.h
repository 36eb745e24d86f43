#pragma once

#include "engine/base/Ref.h"
#include "game/ui/views/VZPageLayerDataSource.h"
#include "game/ui/views/VZPageLayerDelegate.h"

class ActivityPageLayer2;

// The pages of the notice picture: page i is the picture's 641 x 383 slice starting at x = 641 i.
class VZActivityPresenter2 : public engine::Ref, public VZPageLayerDataSource, public VZPageLayerDelegate {
public:
    static const int kPageWidth = 641;
    static const int kPageHeight = 383;

    static VZActivityPresenter2* create();

    VZActivityPresenter2();
    ~VZActivityPresenter2() override;
    bool init() { return true; }
    // Serves the view's page layer, shows page 0 and loads the pages.
    bool initWithView(ActivityPageLayer2* view);

    virtual void tick(float dt);
    int numOfPages(VZPageLayer* layer) override;
    engine::Node* nodeOfPageAtIndex(VZPageLayer* layer, int index) override;
    void pageChange(VZPageLayer* layer, int index) override;

private:
    ActivityPageLayer2* m_view = nullptr;
};
