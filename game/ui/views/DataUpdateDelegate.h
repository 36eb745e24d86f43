#pragma once

namespace engine {
class Array;
}

// What changed, for the pages that react to data changes.
typedef int UpdateType;

class DataUpdateDelegate {
public:
    virtual ~DataUpdateDelegate() = default;
    virtual void onDataUpdate(UpdateType, engine::Array*) {}
};
