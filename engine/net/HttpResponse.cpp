/*
 * Finds one header value in the raw bytes of a transfer, which may hold several answers one after
 * the other. getHeaderValue scans line by line and compares names in lower case without
 * surrounding blanks. The response holds a reference on its request from construction to
 * destruction.
 */
#include "engine/net/HttpResponse.h"

#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace engine {

namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Text made only of blanks gives an empty string. The set includes the carriage return that
// getline leaves at the end of a header line.
std::string trimmed(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return std::string();
    }
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

} // namespace

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request)
{
    if (m_request) {
        m_request->retain();
    }
}

HttpResponse::~HttpResponse()
{
    if (m_request) {
        m_request->release();
    }
}

std::string HttpResponse::getHeaderValue(const std::string& name) const
{
    std::istringstream lines(std::string(m_header.begin(), m_header.end()));
    const std::string wanted = lowered(name);
    std::string value;
    bool found = false;
    std::string line;
    while (std::getline(lines, line)) {
        // A redirect or an interim answer comes first: each status line starts the headers anew.
        if (line.compare(0, 5, "HTTP/") == 0) {
            value.clear();
            found = false;
            continue;
        }
        const size_t colon = line.find(':');
        if (!found && colon != std::string::npos && lowered(trimmed(line.substr(0, colon))) == wanted) {
            value = trimmed(line.substr(colon + 1));
            found = true;
        }
    }
    return value;
}

} // namespace engine
