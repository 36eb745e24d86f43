/*
 * Makes the target visible in a single update and marks the action done; its reverse is a Hide.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    return createWithInit<Show>();
}

Show* Show::clone() const
{
    return create();
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

void Show::update(float)
{
    m_done = true;
    if (m_target) {
        m_target->setVisible(true);
    }
}

} // namespace engine
