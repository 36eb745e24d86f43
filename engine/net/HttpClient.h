#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class HttpRequest;

// The HTTP client: transfers run one at a time on a worker thread (libcurl); each response
// reaches its request's callback on the main thread, inside Director::mainLoop.
class HttpClient {
public:
    static HttpClient* getInstance();

    // Queues the request; the client keeps a reference until the callback ran.
    void send(HttpRequest* request);

    // Client-wide limits in seconds, taken by requests sent afterwards that set none of their own.
    void setTimeoutForConnect(float seconds) { m_connectTimeout = seconds; }
    float getTimeoutForConnect() const { return m_connectTimeout; }
    void setTimeoutForRead(float seconds) { m_readTimeout = seconds; }
    float getTimeoutForRead() const { return m_readTimeout; }
    // Requests not yet handed to the main thread (queued or running), so that a scripted run can
    // let them finish before its next frame.
    int getPendingCount() const { return m_pending; }

    // Stops the worker after the transfer it is running, drops what was still queued (releasing
    // those requests without a callback) and joins it. A later send starts a new worker.
    void shutdown();

    struct Job;

private:
    HttpClient();
    void startWorker();
    void workerLoop();

    float m_connectTimeout = 30.0f;
    float m_readTimeout = 60.0f;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_jobs;
    bool m_stopping = false;
    std::thread m_worker;
    std::atomic<int> m_pending{0};
};

} // namespace engine
