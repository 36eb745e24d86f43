#pragma once

#include "engine/scene/Layer.h"

// The preview's lower action panel. Every use of the preview hides it, so it stays empty.
class VZItemDataInfoDownView : public engine::Layer {
public:
    static VZItemDataInfoDownView* create();

    VZItemDataInfoDownView();
    ~VZItemDataInfoDownView() override;
};
