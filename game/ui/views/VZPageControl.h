#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Sprite;
}

// 1 the row starts at the control's origin, 2 it is centred on it, 3 it ends at it.
typedef int EnumPageControlAlignment;

// A row of equal marks (page dots, star levels) with one highlighted mark. The marks stand
// 15 points plus the distance apart, whatever the width of the image. Reload once before
// setCurrentPage.
class VZPageControl : public engine::Layer {
public:
    static VZPageControl* create();

    VZPageControl();
    ~VZPageControl() override;
    bool init() override;

    // Image names: sprite frames, else files.
    virtual std::string getTintImage() const { return m_tintImage; }
    virtual void setTintImage(std::string image) { m_tintImage = image; }
    virtual std::string getCurrentImage() const { return m_currentImage; }
    virtual void setCurrentImage(std::string image) { m_currentImage = image; }
    virtual int getPageNum() const { return m_PageNum; }
    virtual void setPageNum(int count) { m_PageNum = count; }
    virtual float getDistance() const { return m_Distance; }
    virtual void setDistance(float distance) { m_Distance = distance; }
    virtual EnumPageControlAlignment getPageControlAlignment() const { return m_alignment; }
    // Stores and reloads.
    virtual void setPageControlAlignment(EnumPageControlAlignment alignment);

    void reload();
    void setCurrentPage(int page);
    int getCurrentPage() const { return m_currentPage; }
    engine::Node* getMarks() const { return m_marks; }
    engine::Sprite* getCurrentSprite() const { return m_currentSprite; }
    engine::Layer* getContentLayer() const { return m_content; }

private:
    float spacing() const { return m_Distance + 15; }
    void addMarks();
    void placeCurrentSprite();
    void align(float markWidth);

    std::string m_tintImage;
    std::string m_currentImage;
    int m_PageNum = 0;
    float m_Distance = 0;
    EnumPageControlAlignment m_alignment = 2;
    int m_currentPage = 0;
    // A sprite batch node on the marks' texture.
    engine::Node* m_marks = nullptr;
    engine::Sprite* m_currentSprite = nullptr;
    engine::Layer* m_content = nullptr;
};
