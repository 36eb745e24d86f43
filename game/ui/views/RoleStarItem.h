#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Array;
class Node;
}

// A row of equal star images centred on the item's origin.
class RoleStarItem : public engine::Layer {
public:
    static RoleStarItem* create();

    RoleStarItem();
    ~RoleStarItem() override;
    bool init() override;

    // The star image: a sprite frame, else a file.
    bool initWith(const std::string& image);
    // Shows n stars: adds the missing ones, removes the surplus.
    void setNum(int n);
    int getNum() const;
    engine::Node* getStarRow() const { return m_batch; }

private:
    std::string m_image;
    engine::Node* m_batch = nullptr;
    // The star sprites, left to right.
    engine::Array* m_stars = nullptr;
};
