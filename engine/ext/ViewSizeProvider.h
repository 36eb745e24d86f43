#pragma once

#include "engine/base/Size.h"

namespace engine {

// A node that shows only a view-sized window of what it holds (scroll views, page layers);
// touch targets inside check that a touch lies within it.
class ViewSizeProvider {
public:
    virtual ~ViewSizeProvider() = default;
    virtual Size getViewSize() const = 0;
};

} // namespace engine
