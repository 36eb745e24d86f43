#pragma once

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

// The small spinner (UI 219) that loads images while a battle is paused and lets the battle run
// again when they are in.
class LoadingMissionLayer : public engine::Layer {
public:
    static LoadingMissionLayer* create();

    LoadingMissionLayer();
    ~LoadingMissionLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void pushImageRes(const std::string& name);
    void ansyStart();

private:
    void onAddImageCallBack(engine::Ref* texture);

    std::vector<std::string> m_queue;
    int m_loadedCount = 0;
};
