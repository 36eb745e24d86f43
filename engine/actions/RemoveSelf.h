#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent, with clean-up unless told otherwise.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    bool init(bool cleanup);
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;
    void update(float t) override;

private:
    bool m_cleanup = true;
};

} // namespace engine
