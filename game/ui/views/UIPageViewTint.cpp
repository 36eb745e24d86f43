/*
 * Builds a row of page dots and swaps pictures to mark the current one. Entering the scene calls
 * reload, which makes one dot per page and tags it with its page index; setCurrentPage then finds
 * dots by that tag. The current page is stored apart from the dots, so it survives a rebuild and
 * may be chosen before any dot exists.
 */
#include "game/ui/views/UIPageViewTint.h"

#include "engine/widgets/ImageView.h"
#include "game/common/VZLeakUtils.h"

UIPageViewTint::UIPageViewTint(const std::string& normalImage, const std::string& currentImage, int pageCount,
    int spacing)
    : m_normalImage(normalImage)
    , m_currentImage(currentImage)
    , m_pageCount(pageCount)
    , m_spacing(static_cast<float>(spacing))
{
    VZLeakUtils::share()->addClass("UIPageViewTint");
}

UIPageViewTint::~UIPageViewTint()
{
    VZLeakUtils::share()->removeClass("UIPageViewTint");
}

UIPageViewTint* UIPageViewTint::create(const std::string& normalImage, const std::string& currentImage,
    int pageCount, int spacing, engine::Node* placeholder)
{
    auto* tint = new UIPageViewTint(normalImage, currentImage, pageCount, spacing);
    if (tint->init(placeholder)) {
        tint->autorelease();
        return tint;
    }
    // Not yet autoreleased here, so a failed object is deleted directly.
    delete tint;
    return nullptr;
}

bool UIPageViewTint::init(engine::Node* placeholder)
{
    if (!engine::ui::Layout::init()) {
        return false;
    }
    if (placeholder) {
        setPosition(placeholder->getPosition());
        setZOrder(placeholder->getZOrder());
        placeholder->setVisible(false);
    }
    return true;
}

void UIPageViewTint::onEnter()
{
    engine::ui::Layout::onEnter();
    reload(m_pageCount);
}

void UIPageViewTint::reload(int pageCount)
{
    removeAllChildren();
    m_pageCount = pageCount;
    engine::ui::ImageView* normal = engine::ui::ImageView::create();
    normal->loadTexture(m_normalImage);
    normal->setAnchorPoint(engine::Point(0, 0));
    engine::ui::ImageView* current = engine::ui::ImageView::create();
    current->loadTexture(m_currentImage);
    current->setAnchorPoint(engine::Point(0, 0));
    const engine::Size image = normal->getContentSize();
    for (int i = 0; i < pageCount; ++i) {
        // The two images serve as patterns and are cloned for each dot. With m_currentPage still
        // -1, every dot gets the normal picture.
        engine::ui::Widget* dot = (i == m_currentPage ? current : normal)->clone();
        dot->setTag(i);
        dot->setPosition(i * (m_spacing + image.width), 0);
        addChild(dot);
    }
    // The last dot has no gap after it: three dots 10 wide with spacing 5 stand at 0, 15 and 30,
    // and the row is 3 * 15 - 5 = 40 wide.
    setSize(engine::Size(pageCount * (image.width + m_spacing) - m_spacing, image.height));
}

void UIPageViewTint::setCurrentPage(int page)
{
    // The old dot is reset first, so choosing the same page again still leaves it marked.
    showImage(m_currentPage, m_normalImage);
    showImage(page, m_currentImage);
    m_currentPage = page;
}

void UIPageViewTint::showImage(int page, const std::string& image)
{
    if (auto* dot = dynamic_cast<engine::ui::ImageView*>(getChildByTag(page))) {
        dot->loadTexture(image);
    }
}
