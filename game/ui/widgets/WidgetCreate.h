#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"

#include <string>

namespace engine {
class ControlButton;
class LabelTTF;
class Layer;
class Node;
class Sprite;
namespace ui {
class Button;
class ImageView;
class Label;
}
}

// Builders for screens made in code: each makes a toolkit widget (or, with the CC suffix, a
// plain engine node), places, names and styles it. The int argument is always the z-order.
// Labels take a spec of exactly seven ","-separated fields: font name (empty is "Arial"), font
// size, red, green, blue, horizontal alignment (0 left, 1 centre, 2 right), vertical alignment
// (0 top, 1 centre, 2 bottom).
class WidgetCreate {
public:
    static engine::ui::Button* createButton(bool touch, const std::string& name, int z, const engine::Point& position,
        const std::string& normal, const std::string& pressed, const std::string& disabled);
    // Nothing for a rejected spec.
    static engine::ui::Label* createLabel(const engine::Size& size, const std::string& name, int z,
        const engine::Point& position, const std::string& spec, const std::string& text);
    // False, leaving the label unchanged, for a spec without exactly seven fields.
    static bool setLabelInfo(engine::ui::Label* label, const std::string& spec, const std::string& text,
        const engine::Size& size);
    static engine::ui::ImageView* createImageView(const engine::Size& size, const std::string& name, int z,
        const engine::Point& position, const std::string& file);

    // The flag has no effect.
    static void setWidgetParaCC(engine::Node* node, const engine::Point& position, bool flag, const std::string& name, int z);
    // An empty name gives an empty sprite; nothing when the file cannot be loaded.
    static engine::Sprite* createImageViewCC(const engine::Size& size, const std::string& name, int z,
        const engine::Point& position, const std::string& file);
    // Each image given (null skips it) becomes the 9-slice background of its state.
    static engine::ControlButton* createButtonCC(bool flag, const std::string& name, int z, const engine::Point& position,
        const char* normal, const char* highlighted, const char* disabled);
    static engine::LabelTTF* createLabelCC(const engine::Size& size, const std::string& name, int z,
        const engine::Point& position, const std::string& spec, const std::string& text);
    static bool setLabelInfoCC(engine::LabelTTF* label, const std::string& spec, const std::string& text,
        const engine::Size& size);
    static engine::Layer* createLayoutCC(const engine::Size& size, bool touch, const std::string& name);
    // An invisible touch area: a control button without title or background.
    static engine::ControlButton* createToughCC(const engine::Size& size, bool touch, const std::string& name);

    WidgetCreate() = delete;
};
