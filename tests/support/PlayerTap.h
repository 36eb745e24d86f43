#pragma once

#include "engine/base/Point.h"

#include <string>

namespace engine {
class Node;
}

namespace qvtest {

// A tap of a widget as a player makes it: only where the player sees the widget and the touch
// reaches it. Each check answers "" when all is well, else what a player would meet instead,
// naming what covers the widget or takes the touch. Used by the C++ tests and the JVM tests'
// probes alike (no test framework here).
class PlayerTap {
public:
    // The finger the taps use.
    static constexpr int kFinger = 1;

    // Taps the widget at its centre: the frame, drawn now, must show the widget's screen on top
    // there (no other screen's picture over it), and the touch must reach the widget (or its
    // screen, which hands it to the widget) before anything keeps it. Nothing is touched when the
    // widget is hidden.
    static std::string tap(engine::Node* widget);
    static std::string tapAt(engine::Node* widget, const engine::Point& at);

    // Whether the frame drawn now shows the widget's screen on top at the world point.
    static std::string hiddenAt(engine::Node* widget, const engine::Point& at);
    // After the touch of the finger began at the point: whether it reached the widget, a node
    // inside it or its screen (a layout screen then handed it to the widget) before a handler
    // kept it (a handler that takes it without keeping it, as the battle layer does, is passed).
    static std::string missedAt(engine::Node* widget, const engine::Point& at, int finger);

    // The node whose picture the frame, drawn now, shows on top at the world point.
    static engine::Node* drawnAt(const engine::Point& at);
    // The node and every parent are visible.
    static bool shown(const engine::Node* node);
    // The world centre of the node's content.
    static engine::Point centreOf(const engine::Node* node);
    // The open screen a node belongs to: its wrapper layer on the registry's UI layer, else the
    // overlay of the root scene (or of the running scene) it lies in.
    static engine::Node* screenOf(engine::Node* node);
    // "UI 41 (VZWinView)" for a registry screen, a node's description for others.
    static std::string describeScreen(engine::Node* screen);
    // The node's class, name, tag and picture, as far as it has them.
    static std::string describe(const engine::Node* node);

    PlayerTap() = delete;
};

} // namespace qvtest
