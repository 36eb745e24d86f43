#pragma once

#include "engine/base/Size.h"
#include "engine/ext/Control.h"

#include <string>

namespace engine {
class ControlButton;
class Node;
} // namespace engine

// What the three activity screens (welfare, notice board, events) share: their 876 x 507 frame
// with a transparent panel, the close button, the tab cells of their tab lists and the badges on
// those cells.
class ActivityTabs {
public:
    static const int kTabTableTag = 100000;
    static const int kBadgeTag = 100;
    static const engine::Size kTabCellSize;

    // Sizes the screen's layer, adds the transparent panel that holds the tab content and the
    // close button at (panel width - 50, panel height - 40); the panel.
    static engine::Node* buildFrame(engine::Node* screen, const engine::Size& panel, engine::Ref* target,
                                    engine::SEL_CCControlHandler onClose, int closePriority);
    // A 150 x 65 cell holding the tab's button (tag = the tab id; the current tab's disabled) and
    // its localised title ("↓" a line break).
    static engine::Node* createCell(const std::string& title, int tabId, bool current, engine::Ref* target,
                                    engine::SEL_CCControlHandler onSelect, int priority);
    // An empty cell node of a list (VZTableView places cells by their centre).
    static engine::Node* listCell(const engine::Size& size);
    // Shows or takes away the badge picture on the cell's button.
    static void setBadge(engine::Node* cell, int tabId, bool on);
    // The button of a cell, nothing for another node.
    static engine::ControlButton* buttonOf(engine::Node* cell, int tabId);

    ActivityTabs() = delete;
};
