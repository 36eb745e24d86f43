#pragma once

namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine

// Owner of HTTPManager requests. The tag of the answered request is the response's request tag.
class HTTPManagerDelegate {
public:
    // The request succeeded.
    virtual void onHttpManagerRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response)
    {
        (void)client;
        (void)response;
    }
    // The request failed and no retries are left.
    virtual void onHttpManagerRequestError(engine::HttpClient* client, engine::HttpResponse* response)
    {
        (void)client;
        (void)response;
    }

protected:
    virtual ~HTTPManagerDelegate() = default;
};
