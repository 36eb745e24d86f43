#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
} // namespace engine

class ChestResultPresenter;

// Where the parts of a chest result screen go (design points around the screen's origin).
struct ChestResultLook {
    engine::Size content;
    std::string background;
    engine::Size backgroundSize;
    engine::Point badge;
    engine::Size buttonSize;
    engine::Point buyAgain;
    engine::Point close;
    engine::Point price;
    engine::Color3B priceColor;
    engine::Point priceIcon;
};

// What the one-draw and ten-draw result screens share, built around the screen's origin: the
// background, the high-quality badge (hidden until a diamond chest), the buy-again button and
// the price of another draw, the close button, each button with its caption. The screen hands
// its entering and leaving the stage, and the buttons, on to its presenter.
class ChestResultView : public engine::Layer {
public:
    ~ChestResultView() override;
    void onEnter() override;
    void onExit() override;

    engine::Sprite* getBadge() const { return m_badge; }
    engine::ControlButton* getBtnBuyAgain() const { return m_buyAgain; }
    engine::ControlButton* getBtnClose() const { return m_close; }
    engine::LabelTTF* getLabPrice() const { return m_price; }
    engine::Sprite* getPriceIcon() const { return m_priceIcon; }
    // Replaces the price icon in place.
    void setPriceIcon(engine::Sprite* icon);

protected:
    // Takes the presenter (released with the screen) and builds the shared parts.
    bool initWithLook(const ChestResultLook& look, ChestResultPresenter* presenter);

private:
    engine::ControlButton* addButton(const char* normal, const char* pressed, const engine::Size& size,
                                     const engine::Point& position, const char* caption,
                                     const engine::Color3B& captionColor);
    void addBadge(const engine::Point& position);

    ChestResultPresenter* m_resultPresenter = nullptr;
    engine::Sprite* m_badge = nullptr;
    engine::ControlButton* m_buyAgain = nullptr;
    engine::ControlButton* m_close = nullptr;
    engine::LabelTTF* m_price = nullptr;
    engine::Sprite* m_priceIcon = nullptr;
};
