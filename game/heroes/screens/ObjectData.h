#pragma once

#include "engine/base/Ref.h"

#include <string>

// A small record of two integers, two texts and two floats; the bulk-sell screen's quality options
// (quality, selected flag, option key).
class ObjectData : public engine::Ref {
public:
    static ObjectData* create(int first, int second, const std::string& third, const std::string& fourth, float fifth,
                              float sixth);

    int m_first;
    int m_second;
    std::string m_third;
    std::string m_fourth;
    float m_fifth;
    float m_sixth;

    ~ObjectData() override;

private:
    ObjectData(int first, int second, const std::string& third, const std::string& fourth, float fifth, float sixth);
};
