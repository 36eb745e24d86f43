#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"

class VZItemDataView;

// A drop cell shows only: it sees every touch and lets each pass on to the handlers behind it.
class VZItemDataPresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static VZItemDataPresenter* create(VZItemDataView* view);

    VZItemDataPresenter();
    ~VZItemDataPresenter() override;

    void initWithView(VZItemDataView* view);
    void onEnter();
    void onExit();

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch*, engine::TouchEvent*) override {}
    void ccTouchEnded(engine::Touch*, engine::TouchEvent*) override {}
    void ccTouchCancelled(engine::Touch*, engine::TouchEvent*) override {}

private:
    VZItemDataView* m_view = nullptr;
};
