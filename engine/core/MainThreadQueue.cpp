/*
 * Collects callbacks under a mutex and runs them in batches outside it, so a callback can post
 * more work without deadlock.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> work)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_work.push_back(std::move(work));
}

void MainThreadQueue::run()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        batch.swap(m_work);
    }
    for (auto& work : batch) {
        work();
    }
}

void MainThreadQueue::clear()
{
    // Declared before the lock and so destroyed after it: destructors of captured objects may call
    // post().
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_work);
}

size_t MainThreadQueue::size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_work.size();
}

} // namespace engine
