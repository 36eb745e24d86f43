#pragma once

#include "game/ui/screens/UIObject.h"

namespace engine {
class Ref;
}

class LoadingLayer;

// Wrapper of the loading screen (UI 2); showUIById's argument carries the loading status.
class LoadingLayerUI : public UIObject {
public:
    static LoadingLayerUI* create(engine::Ref* param);

    LoadingLayerUI();
    ~LoadingLayerUI() override;
    bool init(engine::Ref* param);
    bool supportBackKey() override { return false; }

    LoadingLayer* getLoadingLayer() const { return m_screen; }

private:
    using UIObject::init;

    LoadingLayer* m_screen = nullptr;
};
