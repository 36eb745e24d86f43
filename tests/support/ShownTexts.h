#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace qvtest {

// The texts a player can read under a node: every text label (engine::LabelTTF,
// engine::LabelBMFont) with a text, visible together with all its parents and not fully
// transparent. Labels of a scrolled list count wherever the list stands: scrolling shows them.
std::vector<std::string> shownTexts(engine::Node* root);

// The text holds a Han character (CJK unified ideographs, their extension A and the
// compatibility block).
bool hasHan(const std::string& text);

} // namespace qvtest
