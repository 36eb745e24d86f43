#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

class HttpRequest;

// The outcome of one transfer. It retains its request. A response succeeded when the transfer
// finished without a transport error and the server answered 200; the code is -1 when no HTTP
// status arrived (no connection, time-out, a form that could not be built).
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_request; }
    bool isSucceed() const { return m_succeeded; }
    long getResponseCode() const { return m_code; }
    // The raw header lines as received, status line included.
    std::vector<char>* getResponseHeader() { return &m_header; }
    std::vector<char>* getResponseData() { return &m_data; }
    const std::string& getErrorBuffer() const { return m_error; }
    // The value of the first header of that name (case-insensitive) of the final answer (after
    // any redirect or interim answer), or an empty text. Every reader of headers asks this.
    std::string getHeaderValue(const std::string& name) const;

    void setSucceed(bool succeeded) { m_succeeded = succeeded; }
    void setResponseCode(long code) { m_code = code; }
    void setErrorBuffer(const std::string& error) { m_error = error; }

private:
    HttpRequest* m_request;
    bool m_succeeded = false;
    long m_code = -1;
    std::vector<char> m_header;
    std::vector<char> m_data;
    std::string m_error;
};

} // namespace engine
