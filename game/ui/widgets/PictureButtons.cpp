/*
 * Measures pictures and assembles control buttons from up to three of them, one for each control
 * state.
 */
#include "game/ui/widgets/PictureButtons.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "game/common/NodeUtils.h"

engine::Size pictureSize(const std::string& name)
{
    // A whole sprite is created just to read its size, so a caller that needs the size often
    // should keep it.
    engine::Scale9Sprite* picture = createScale9spriteByFileName(name);
    return picture ? picture->getContentSize() : engine::Size();
}

engine::ControlButton* createPictureButton(const std::string& normal, const std::string& pressed,
                                           const std::string& disabled, const engine::Size& size)
{
    engine::ControlButton* button = engine::ControlButton::create();
    button->setZoomOnTouchDown(false);
    const std::pair<const std::string*, engine::ControlState> states[] = {
        {&normal, engine::ControlStateNormal},
        {&pressed, engine::ControlStateHighlighted},
        {&disabled, engine::ControlStateDisabled},
    };
    for (const auto& state : states) {
        if (!state.first->empty()) {
            button->setBackgroundSpriteForState(createScale9spriteByFileName(*state.first), state.second);
        }
    }
    // Both dimensions must be positive for the given size to count: 120x0 falls back to the size
    // of the normal picture, just as an empty size does.
    button->setPreferredSize(size.width > 0 && size.height > 0 ? size : pictureSize(normal));
    return button;
}
