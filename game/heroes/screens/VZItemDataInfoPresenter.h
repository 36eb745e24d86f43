#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"

#include <string>

namespace engine {
class Sprite;
}

class BackPackItemData;
class VZItemDataInfoView;

// Fills the item preview for one row: the upper panel, then the text area with the item's
// description and, for equipment, one line per attribute total.
class VZItemDataInfoPresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static VZItemDataInfoPresenter* create(VZItemDataInfoView* view);

    VZItemDataInfoPresenter();
    ~VZItemDataInfoPresenter() override;
    // Keeps the view (not retained) and claims every touch at priority 2 until the view leaves.
    bool initWithView(VZItemDataInfoView* view);
    void onExit();
    void stopTouches();
    // Nothing of the preview moves.
    void tick(float dt);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // Shows the row (kept until the preview goes: openers hand over temporary rows).
    void initEquipData(BackPackItemData* row);

    BackPackItemData* getPackItemData() const { return m_row; }
    engine::Sprite* getTextArea() const { return m_textArea; }

private:
    void addLine(const std::string& text);

    VZItemDataInfoView* m_view = nullptr;
    BackPackItemData* m_row = nullptr;
    engine::Sprite* m_textArea = nullptr;
};
