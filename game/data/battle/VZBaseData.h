#pragma once

#include "engine/base/Ref.h"

// Base of the battle records that register things in shared caches (animations, frames,
// monsters): unloadData gives those back.
class VZBaseData : public engine::Ref {
public:
    virtual void unloadData();
};
