/*
 * Stores what a request will send and whom to tell, for the client to copy at send time and call
 * back through notify().
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest::HttpRequest() = default;

HttpRequest* HttpRequest::create()
{
    return createWithInit<HttpRequest>();
}

void HttpRequest::setRequestData(const char* data, size_t length)
{
    // Copies the bytes, replacing earlier data, so the caller's buffer may go afterwards.
    m_data.assign(data, data + length);
}

void HttpRequest::addFormText(const std::string& name, const std::string& value)
{
    m_form.push_back(FormPart{name, value, false});
}

void HttpRequest::addFormFile(const std::string& name, const std::string& path)
{
    // Only the path is stored; the file is opened when the transfer runs.
    m_form.push_back(FormPart{name, path, true});
}

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector)
{
    m_target = target;
    m_selector = selector;
}

void HttpRequest::notify(HttpClient* client, HttpResponse* response) const
{
    if (m_target && m_selector) {
        (m_target->*m_selector)(client, response);
    }
    if (m_callback) {
        m_callback(client, response);
    }
}

} // namespace engine
