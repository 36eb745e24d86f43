#pragma once

#include "engine/assets/Image.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

// What a screen paints on its own, judged from pixels: the running scene is drawn without the
// nodes underneath it (the city and its menu) on a transparent canvas that reaches a margin past
// each edge of the window.
class PictureCheck {
public:
    PictureCheck(engine::Node* scene, const std::vector<engine::Node*>& underneath, int width, int height);

    // One colour covers most of the window (nothing painted counts as one colour).
    bool isEmpty() const;
    // The edges ("left", "right", "bottom", "top") that what the screen paints reaches past.
    std::vector<std::string> edgesPassed() const;

    // One colour covers most of a whole picture.
    static bool isEmptyPicture(const engine::Image& image);
    // The share of the most common colour among the pixels of the rectangle, columns x0..x1-1 and
    // rows y0..y1-1 from the top.
    static double mainColourShare(const engine::Image& image, int x0, int y0, int x1, int y1);

private:
    // How many pixels of the rectangle something painted.
    int painted(int x0, int y0, int x1, int y1) const;

    engine::Image m_picture;
    int m_width;
    int m_height;
};
