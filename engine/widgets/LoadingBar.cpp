#include "engine/widgets/LoadingBar.h"

#include <algorithm>

namespace engine {
namespace ui {

LoadingBar* LoadingBar::create()
{
    return createWithInit<LoadingBar>();
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type)
{
    if (!name.empty()) {
        m_file = name;
        m_type = type;
    }
}

void LoadingBar::setPercent(int percent)
{
    m_percent = std::min(100, std::max(0, percent));
}

Widget* LoadingBar::createCloneInstance() const
{
    return LoadingBar::create();
}

void LoadingBar::copySpecialProperties(const Widget* model)
{
    if (auto* bar = dynamic_cast<const LoadingBar*>(model)) {
        m_direction = bar->m_direction;
        m_scale9 = bar->m_scale9;
        loadTexture(bar->m_file, bar->m_type);
        setPercent(bar->m_percent);
    }
}

} // namespace ui
} // namespace engine
