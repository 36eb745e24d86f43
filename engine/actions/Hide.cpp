/*
 * Switches the target's visibility off in one update; the reverse is a Show, whatever the
 * visibility was before.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    return createWithInit<Hide>();
}

Hide* Hide::clone() const
{
    return create();
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

void Hide::update(float)
{
    m_done = true;
    if (m_target) {
        m_target->setVisible(false);
    }
}

} // namespace engine
