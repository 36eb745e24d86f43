#pragma once

#include "engine/widgets/Layout.h"

#include <string>

// A row of page dots: one image per page, the current page's in its own picture.
class UIPageViewTint : public engine::ui::Layout {
public:
    // A placeholder node gives its place and z-order and is hidden.
    static UIPageViewTint* create(const std::string& normalImage, const std::string& currentImage, int pageCount,
        int spacing, engine::Node* placeholder);

    UIPageViewTint(const std::string& normalImage, const std::string& currentImage, int pageCount, int spacing);
    ~UIPageViewTint() override;

    using engine::ui::Layout::init;
    bool init(engine::Node* placeholder);
    void onEnter() override;

    void reload(int pageCount);
    void setCurrentPage(int page);
    int getCurrentPage() const { return m_currentPage; }

private:
    void showImage(int page, const std::string& image);

    std::string m_normalImage;
    std::string m_currentImage;
    int m_pageCount;
    float m_spacing;
    int m_currentPage = -1;
};
