#pragma once

#include "tools/servers/StubServer.h"

#include <string>
#include <vector>

namespace qvserver {

// One event batch as the analytics endpoint decoded it from the form body.
struct AnalyticsPost {
    std::string appId;
    std::string analysisLog;
};

// Stand-in of the analytics endpoint: takes form posts "app_id=..&analysis_log=.." whose log is a
// JSON array; anything else is answered with 400.
class AnalyticsServer : public StubServer {
public:
    static constexpr int kDefaultPort = 9997;
    static constexpr const char* kPath = "/app_event";

    AnalyticsServer();
    ~AnalyticsServer() override;

    // The well-formed event posts received (faulted ones included), oldest first.
    std::vector<AnalyticsPost> posts() const;
    // The full URL of the endpoint, the form the "app_event_url" setting takes.
    std::string url() const;
};

} // namespace qvserver
