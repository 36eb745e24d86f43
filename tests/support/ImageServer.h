#pragma once

#include "tests/support/LoopbackServer.h"

#include <map>
#include <mutex>
#include <string>

namespace qvtest {

// The whole file, or "<none>" when it cannot be read.
std::string readFileOrNone(const std::string& path);

// A loopback image server for download tests: every path answers the fixture picture
// "images/orange16x8.jpg", paths under "/missing/" answer 404 and paths holding "bad" a body
// that is no image. Requests are counted per path.
class ImageServer {
public:
    ImageServer();

    bool start() { return m_server.start(); }
    std::string url(const std::string& path) const { return m_server.url(path); }
    const std::string& image() const { return m_image; }
    int hits(const std::string& path);
    int allHits();

private:
    LoopbackServer m_server;
    std::string m_image;
    std::mutex m_mutex;
    std::map<std::string, int> m_hits;
};

} // namespace qvtest
