#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ControlButton;
class LabelTTF;
class LayerColor;
}

// The share dialog (UI 201): a title, a congratulation (scrolling when wider than its window), a
// link and a picture handed to the host's share call.
class ShareLayer : public engine::Layer {
public:
    static const int kUiId = 201;
    // The game's store name, the title of its shares.
    static const char* const kTitle;
    // The message window's width: a wider message scrolls.
    static constexpr float kMessageWidth = 271;

    static ShareLayer* create();

    ShareLayer();
    ~ShareLayer() override;
    bool init() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void setData(const std::string& title, const std::string& message, const std::string& link,
                 const std::string& picture);
    void onShare(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getMessageLabel() const { return m_message; }
    const std::string& getMessage() const { return m_messageText; }

private:
    void drawShareView();

    engine::Layer* m_colourLayer = nullptr;
    engine::ControlButton* m_closeButton = nullptr;
    std::string m_title;
    std::string m_messageText;
    std::string m_link;
    std::string m_picture;
    engine::LabelTTF* m_message = nullptr;
};
