#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace engine {

// Holds several layers and shows one of them as its only child.
class LayerMultiplex : public Layer {
public:
    static LayerMultiplex* create();
    static LayerMultiplex* createWithLayers(const std::vector<Layer*>& layers);

    ~LayerMultiplex() override;
    bool init() override;
    bool initWithLayers(const std::vector<Layer*>& layers);

    void addLayer(Layer* layer);
    // Shows layer n instead of the current one; out-of-range indexes are ignored with a log line.
    void switchTo(unsigned int n);
    // The same, and the current layer is removed with clean-up and dropped from the multiplex.
    void switchToAndReleaseMe(unsigned int n);
    unsigned int getEnabledLayerIndex() const { return m_enabledLayer; }
    unsigned int getLayerCount() const { return static_cast<unsigned int>(m_layers.size()); }
    Layer* getLayer(unsigned int n) const;

private:
    std::vector<Layer*> m_layers;
    unsigned int m_enabledLayer = 0;
};

} // namespace engine
