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
}

Widget* ImageView::createCloneInstance() const
{
    return ImageView::create();
}

void ImageView::copySpecialProperties(const Widget* model)
{
    if (auto* image = dynamic_cast<const ImageView*>(model)) {
        m_scale9 = image->m_scale9;
        m_capInsets = image->m_capInsets;
        loadTexture(image->m_file, image->m_type);
    }
}

} // namespace ui
} // namespace engine
