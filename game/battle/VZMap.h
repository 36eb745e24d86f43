#pragma once

#include "engine/base/Ref.h"

// Temporary stand-in until the battle engine exists: the battle map keeps the last shake it was
// asked for.
class VZMap : public engine::Ref {
public:
    VZMap();
    ~VZMap() override;

    void runShakeAction(int level, float fps, float duration);
    int getShakeCount() const { return m_shakeCount; }
    int getLastShakeLevel() const { return m_lastShakeLevel; }

private:
    int m_shakeCount = 0;
    int m_lastShakeLevel = 0;
};
