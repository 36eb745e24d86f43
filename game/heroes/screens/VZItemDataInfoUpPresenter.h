#pragma once

#include "engine/base/Ref.h"
#include "engine/ext/Control.h"

class BackPackItemData;
class VZItemDataInfoUpView;

// Fills the preview's upper panel from a row, again on every backpack change while it is in
// the scene, and closes the preview from its close button.
class VZItemDataInfoUpPresenter : public engine::Ref {
public:
    static VZItemDataInfoUpPresenter* create(VZItemDataInfoUpView* view);

    VZItemDataInfoUpPresenter();
    ~VZItemDataInfoUpPresenter() override;
    // Keeps the view (not retained) and binds its close button.
    bool initWithView(VZItemDataInfoUpView* view);
    void onEnter();
    void onExit();

    // Keeps the row and fills the panel; a row whose item has no record changes nothing.
    void initPackItemData(BackPackItemData* row);
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    virtual BackPackItemData* getPackItemData() const { return m_row; }
    virtual void setPackItemData(BackPackItemData* row);

private:
    void fill();

    VZItemDataInfoUpView* m_view = nullptr;
    BackPackItemData* m_row = nullptr;
};
