#pragma once

class VZPageLayer;

// Told when the current page changes and when a reload has finished.
class VZPageLayerDelegate {
public:
    virtual ~VZPageLayerDelegate() = default;

    virtual void pageChange(VZPageLayer* layer, int index) = 0;
    virtual void pageLayerInitComplete(VZPageLayer*) {}
};
