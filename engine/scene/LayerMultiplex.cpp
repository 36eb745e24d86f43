/*
 * Owns a numbered list of layers and swaps which one is attached as a child. addLayer takes a
 * reference to each layer, so hidden ones survive while they have no parent. Switching removes the
 * current layer with clean-up, then adds the new one, which enters at once if the multiplex is
 * running.
 */
#include "engine/scene/LayerMultiplex.h"

#include "engine/base/Console.h"

namespace engine {

LayerMultiplex* LayerMultiplex::create()
{
    return createWithInit<LayerMultiplex>();
}

LayerMultiplex* LayerMultiplex::createWithLayers(const std::vector<Layer*>& layers)
{
    LayerMultiplex* multiplex = new LayerMultiplex();
    if (multiplex->initWithLayers(layers)) {
        multiplex->autorelease();
        return multiplex;
    }
    delete multiplex;
    return nullptr;
}

LayerMultiplex::~LayerMultiplex()
{
    for (Layer* layer : m_layers) {
        if (layer) {
            layer->release();
        }
    }
}

bool LayerMultiplex::init()
{
    return Layer::init();
}

bool LayerMultiplex::initWithLayers(const std::vector<Layer*>& layers)
{
    if (!Layer::init()) {
        return false;
    }
    for (Layer* layer : layers) {
        addLayer(layer);
    }
    // Null entries were skipped by addLayer, so slot 0 is the first real layer: {null, A} shows A.
    if (!m_layers.empty()) {
        m_enabledLayer = 0;
        addChild(m_layers[0]);
    }
    return true;
}

void LayerMultiplex::addLayer(Layer* layer)
{
    if (!layer) {
        return;
    }
    layer->retain();
    m_layers.push_back(layer);
}

Layer* LayerMultiplex::getLayer(unsigned int n) const
{
    // Gives nullptr both for an index past the end and for a slot emptied by switchToAndReleaseMe.
    return n < m_layers.size() ? m_layers[n] : nullptr;
}

void LayerMultiplex::switchTo(unsigned int n)
{
    if (!getLayer(n)) {
        Console::log("LayerMultiplex: no layer %u to switch to", n);
        return;
    }
    // Switching to the layer already shown removes and adds it again, so its actions and timers
    // are ended.
    if (Layer* current = getLayer(m_enabledLayer)) {
        removeChild(current, true);
    }
    m_enabledLayer = n;
    addChild(m_layers[n]);
}

void LayerMultiplex::switchToAndReleaseMe(unsigned int n)
{
    if (!getLayer(n) || n == m_enabledLayer) {
        Console::log("LayerMultiplex: no other layer %u to switch to", n);
        return;
    }
    // The slot stays empty so the other layers keep their numbers.
    if (Layer* current = getLayer(m_enabledLayer)) {
        m_layers[m_enabledLayer] = nullptr;
        removeChild(current, true);
        // Released last, so the layer stays alive through its own exit and clean-up.
        current->release();
    }
    m_enabledLayer = n;
    addChild(m_layers[n]);
}

} // namespace engine
