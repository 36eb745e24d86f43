/*
 * Declares a modal box whose content and button behaviour are chosen by a mode after creation.
 */
#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

namespace engine {
namespace ui {
class Button;
class ImageView;
class Label;
}
}

// The two-button box with a reward icon and count (UI 501). Mode 1 confirms buying one season
// chest key; mode 0 announces a prize with one button.
class CommonMessageBoxLayer : public WidgetLayer {
public:
    static const int kUiId = 501;
    static const int kModePrize = 0;
    static const int kModeBuyKey = 1;

    static CommonMessageBoxLayer* create();

    CommonMessageBoxLayer();
    bool init() override;

    engine::Array* listScaleX() override;

    // Call it once the box is created. Texts are translation keys; itemId is read only in prize
    // mode, count in both named modes.
    void setLayerInfo(const std::string& title, const std::string& message, const std::string& left,
        const std::string& right, int mode, int itemId, int count);

    // The three touch handlers get every touch phase and act on the release.
    void onClickBtnLeft(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickBtnRight(engine::Ref* sender, engine::ui::TouchEventType type);
    void closeLayer(engine::Ref* sender, engine::ui::TouchEventType type);

    int getMode() const { return m_mode; }

private:
    void showReward(const std::string& image, bool frame, int count);
    void showPrize(int itemId, int count);
    void buyKey();

    // Found by name in init and never released here; null when the layout has no such widget of
    // that type.
    engine::ui::Label* m_title = nullptr;
    engine::ui::Label* m_message = nullptr;
    engine::ui::Label* m_left = nullptr;
    engine::ui::Label* m_right = nullptr;
    engine::ui::Label* m_num = nullptr;
    engine::ui::ImageView* m_reward = nullptr;
    engine::ui::Button* m_btnLeft = nullptr;
    engine::ui::Button* m_btnRight = nullptr;
    // Starts as the prize mode, so the right button cannot buy anything before setLayerInfo.
    int m_mode = 0;
};
