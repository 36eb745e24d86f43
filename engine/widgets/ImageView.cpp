/*
 * Shows one picture and rebuilds it through reload whenever its file, 9-slice flag or cap insets
 * change. A size change only refits the existing picture.
 */
#include "engine/widgets/ImageView.h"

namespace engine {
namespace ui {

ImageView* ImageView::create()
{
    return createWithInit<ImageView>();
}

void ImageView::loadTexture(const std::string& name, TextureResType type)
{
    if (name.empty()) {
        return;
    }
    m_file = name;
    m_type = type;
    reload();
}

void ImageView::setScale9Enabled(bool enabled)
{
    m_scale9 = enabled;
    reload();
}

void ImageView::setCapInsets(const Rect& insets)
{
    m_capInsets = insets;
    reload();
}

void ImageView::reload()
{
    if (m_picture) {
        removeRenderer(m_picture);
    }
    // Overwrites the pointer even on failure, so the removed picture is not referenced again.
    m_picture = createPicture(m_file, m_type, m_scale9, m_capInsets);
    if (!m_picture) {
        return;
    }
    addRenderer(m_picture);
    // A size set by the caller is kept unless m_ignoreSize is on; an empty one is taken from the
    // picture.
    if (m_ignoreSize || getContentSize().width <= 0 || getContentSize().height <= 0) {
        setSize(pictureSize(m_picture));
    }
    // Needed even when setSize was skipped, since the new picture has not been fitted yet.
    fitPicture(m_picture, getContentSize());
}

void ImageView::onSizeChanged()
{
    fitPicture(m_picture, getContentSize());
}

Widget* ImageView::createCloneInstance() const
{
    return ImageView::create();
}

void ImageView::copySpecialProperties(const Widget* model)
{
    if (auto* image = dynamic_cast<const ImageView*>(model)) {
        // Set before loadTexture so that the picture is built with them. A model without a file
        // leaves this widget's picture alone.
        m_scale9 = image->m_scale9;
        m_capInsets = image->m_capInsets;
        if (!image->m_file.empty()) {
            loadTexture(image->m_file, image->m_type);
        }
    }
}

} // namespace ui
} // namespace engine
