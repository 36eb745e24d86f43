#pragma once

namespace engine {

// The phase a touch call belongs to.
class TouchEvent {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    explicit TouchEvent(Phase phase) : m_phase(phase) {}
    Phase getPhase() const { return m_phase; }

private:
    Phase m_phase;
};

} // namespace engine
