/*
 * Answers GET requests from one picture read at construction and counts them by path. Handlers run
 * on the server's threads while a test reads the counts, so a mutex guards the map.
 */
#include "tests/support/ImageServer.h"

#include <fstream>
#include <iterator>

namespace qvtest {

std::string readFileOrNone(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<none>";
}

ImageServer::ImageServer()
    : m_image(readFileOrNone(std::string(QV_FIXTURES_DIR) + "/images/orange16x8.jpg"))
{
    m_server.server().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_hits[request.path];
        // Matches only at the start of the path, and after counting, so a 404 is a hit too.
        if (request.path.rfind("/missing/", 0) == 0) {
            response.status = 404;
            return;
        }
        response.set_content(request.path.find("bad") != std::string::npos ? "no image" : m_image,
                             "application/octet-stream");
    });
}

int ImageServer::hits(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Asking for an unknown path stores a zero, which leaves allHits unchanged.
    return m_hits[path];
}

int ImageServer::allHits()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int total = 0;
    for (const auto& hit : m_hits) {
        total += hit.second;
    }
    return total;
}

} // namespace qvtest
