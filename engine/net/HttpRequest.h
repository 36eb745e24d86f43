#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

using SEL_HttpResponse = void (Ref::*)(HttpClient* client, HttpResponse* response);

// One HTTP request. The client keeps its own reference while the transfer runs and until the
// callback ran; the callback target is not retained, so an owner that goes away first detaches
// it with setResponseCallback(nullptr, nullptr).
class HttpRequest : public Ref {
public:
    enum class Type { kHttpGet, kHttpPost, kHttpPut, kHttpDelete, kHttpPostForm, kHttpUnknown };

    // One part of a form upload; a file part carries the path of the file to send.
    struct FormPart {
        std::string name;
        std::string value;
        bool isFile = false;
    };

    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest();
    static HttpRequest* create();
    bool init() { return true; }

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    void setRequestData(const char* data, size_t length);
    const std::vector<char>& getRequestData() const { return m_data; }
    // "Name: value" lines.
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    // Limits in seconds for this request alone; 0 (the default) takes the client-wide ones.
    void setTimeouts(float connectSeconds, float readSeconds)
    {
        m_connectTimeout = connectSeconds;
        m_readTimeout = readSeconds;
    }
    float getTimeoutForConnect() const { return m_connectTimeout; }
    float getTimeoutForRead() const { return m_readTimeout; }

    // Parts of a POST_FORM request, sent in the order they were added.
    void addFormText(const std::string& name, const std::string& value);
    void addFormFile(const std::string& name, const std::string& path);
    void clearForm() { m_form.clear(); }
    const std::vector<FormPart>& getForm() const { return m_form; }

    void setResponseCallback(Ref* target, SEL_HttpResponse selector);
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }
    Ref* getTarget() const { return m_target; }
    SEL_HttpResponse getSelector() const { return m_selector; }
    // Runs the target's member callback, then the function form; either may be unset.
    void notify(HttpClient* client, HttpResponse* response) const;

private:
    Type m_type = Type::kHttpUnknown;
    std::string m_url;
    std::vector<char> m_data;
    std::vector<std::string> m_headers;
    std::string m_tag;
    void* m_userData = nullptr;
    float m_connectTimeout = 0;
    float m_readTimeout = 0;
    std::vector<FormPart> m_form;
    Ref* m_target = nullptr;
    SEL_HttpResponse m_selector = nullptr;
    Callback m_callback;
};

} // namespace engine

#define httpresponse_selector(method) static_cast<engine::SEL_HttpResponse>(&method)
