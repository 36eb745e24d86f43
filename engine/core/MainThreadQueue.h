#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread; run() executes what was queued before it
// started, in order. Work queued while it runs waits for the next run.
class MainThreadQueue {
public:
    void post(std::function<void()> work);
    void run();
    void clear();
    size_t size() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_work;
};

} // namespace engine
