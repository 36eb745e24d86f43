/*
 * Stores the rate, then lets initWithAction accept or refuse the action.
 */
#include "engine/actions/EaseWithRate.h"

namespace engine {

bool EaseWithRate::init(ActionInterval* action, float rate)
{
    m_rate = rate;
    return initWithAction(action);
}

} // namespace engine
