#pragma once

#include "game/ui/screens/UIObject.h"

class LoadingMissionLayer;

// Wrapper of the mission loading overlay (UI 219); the overlay places itself.
class LoadingMissionLayerUI : public UIObject {
public:
    static LoadingMissionLayerUI* create();

    LoadingMissionLayerUI();
    ~LoadingMissionLayerUI() override;
    bool init() override;

    LoadingMissionLayer* getScreen() const { return m_screen; }

private:
    LoadingMissionLayer* m_screen = nullptr;
};
