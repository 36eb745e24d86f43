#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The empty screen of an id that has no screen of its own (UI 407). It carries the screen
// class's name as its node name and says so in the log, so every flow that opens it runs.
class PlaceholderLayer : public engine::Layer {
public:
    static PlaceholderLayer* create(const std::string& screenName, int uiId);

    PlaceholderLayer();
    ~PlaceholderLayer() override;
    bool init(const std::string& screenName, int uiId);

private:
    using engine::Layer::init;
};
