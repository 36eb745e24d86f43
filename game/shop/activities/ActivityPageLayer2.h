#pragma once

#include "engine/scene/Layer.h"
#include "game/common/DataProperty.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class VZActivityPresenter2;
class VZPageLayer;

// The notice picture cut into 641-point pages that swing forth and back every 3.5 s, with a dot
// per page and a marker on the current one.
class ActivityPageLayer2 : public engine::Layer {
public:
    static ActivityPageLayer2* create();

    ActivityPageLayer2();
    ~ActivityPageLayer2() override;

    QV_PROPERTY(int, PageNum)
    QV_PROPERTY(std::string, FileName)
    QV_PROPERTY(int, LayerPriority)

    // Builds the pages of the picture at path; false when it has no whole page.
    bool PushUi(const char* path);

    VZPageLayer* getPageLayer() const { return m_pageLayer; }
    engine::Sprite* getCurrentDot() const { return m_currentDot; }
    const std::vector<engine::Sprite*>& getDots() const { return m_dots; }

private:
    void followPage(float dt);
    void turnPage(float dt);

    VZActivityPresenter2* m_presenter = nullptr;
    VZPageLayer* m_pageLayer = nullptr;
    std::vector<engine::Sprite*> m_dots;
    engine::Sprite* m_currentDot = nullptr;
    bool m_forward = true;
};
