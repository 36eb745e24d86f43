#pragma once

#include "engine/base/Size.h"

#include <string>

namespace engine {
class ControlButton;
} // namespace engine

// Picture buttons of the screens built in code.

// The size of a picture (a sprite frame, else a file; "Icon-57.png" stands in for a missing one).
engine::Size pictureSize(const std::string& name);

// A control button of pictures (frames or files) for the normal, pressed and disabled states (an
// empty name leaves the state to the normal picture), sized to size or, when size is empty, to the
// normal picture; it does not zoom on press.
engine::ControlButton* createPictureButton(const std::string& normal, const std::string& pressed,
                                           const std::string& disabled, const engine::Size& size = engine::Size());
