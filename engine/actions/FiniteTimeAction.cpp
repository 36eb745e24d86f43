/*
 * Makes finite actions irreversible unless a subclass overrides reverse(), so callers must expect
 * null.
 */
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

FiniteTimeAction* FiniteTimeAction::reverse() const
{
    return nullptr;
}

} // namespace engine
