/*
 * Answers form posts on one path with 200 when they hold an event batch and with 400 otherwise.
 * The route handler and posts() share isEventPost, so a post is listed exactly when it passes the
 * handler's test. No batch is stored here: posts() decodes the base class's record again on each
 * call.
 */
#include "tools/servers/AnalyticsServer.h"

#include "tools/servers/FormFields.h"

#include <rapidjson/document.h>

namespace qvserver {

namespace {

bool isEventPost(const FormFields& form)
{
    if (!form.has("app_id") || !form.has("analysis_log")) {
        return false;
    }
    const std::string appId = form.value("app_id");
    // Only the characters are checked: "-12" passes, "12a" and an empty id do not.
    if (appId.empty() || appId.find_first_not_of("-0123456789") != std::string::npos) {
        return false;
    }
    rapidjson::Document log;
    log.Parse(form.value("analysis_log").c_str());
    return !log.HasParseError() && log.IsArray();
}

} // namespace

AnalyticsServer::AnalyticsServer() : StubServer("analytics")
{
    route("POST", kPath, [](const ReceivedRequest& request) {
        if (!isEventPost(FormFields(request.body))) {
            return Reply{400, "bad event", "text/plain"};
        }
        return Reply{200, "ok", "text/plain"};
    });
}

AnalyticsServer::~AnalyticsServer()
{
    stop();
}

std::vector<AnalyticsPost> AnalyticsServer::posts() const
{
    std::vector<AnalyticsPost> posts;
    for (const ReceivedRequest& request : received(kPath)) {
        FormFields form(request.body);
        if (isEventPost(form)) {
            posts.push_back({form.value("app_id"), form.value("analysis_log")});
        }
    }
    return posts;
}

std::string AnalyticsServer::url() const
{
    return "http://" + address() + kPath;
}

} // namespace qvserver
