/*
 * Checks the local servers that other tests rely on by talking to them over HTTP with a plain
 * client, without any game code. Each test starts its own server and uses the port it was given.
 * Replies are compared as text, and the server's own records are then read to see what it kept.
 * Sessions and match tokens come out of one reply and go into the next request, so the requests
 * within a test depend on their order.
 */
#include "tools/servers/AccountServer.h"
#include "tools/servers/AnalyticsServer.h"
#include "tools/servers/FormFields.h"
#include "tools/servers/PlayerDataServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

using qvserver::AccountServer;
using qvserver::Fault;
using qvserver::PlayerDataServer;

namespace {

const char* const kLogin =
    R"({"op":"login","gameID":12,"data":{"player":{"platformType":7,"platformToken":"dev","loginTime":"2026/1/2 3-4-5"}}})";

// Finds the number by plain text search. A reply without a code gives -1, and stoi stops at the
// first character that is no digit.
int codeOf(const std::string& reply)
{
    const std::string marker = "\"code\":";
    size_t at = reply.find(marker);
    return at == std::string::npos ? -1 : std::stoi(reply.substr(at + marker.size()));
}

std::string tokenFrom(const std::string& reply)
{
    const std::string marker = "\"token\":\"";
    size_t at = reply.find(marker);
    // A token is taken as the 24 characters after the marker; without the marker the result is
    // empty, which the caller's size check reports.
    return at == std::string::npos ? "" : reply.substr(at + marker.size(), 24);
}

std::string sessionFrom(const std::string& reply)
{
    const std::string marker = "\"sessionID\":\"";
    size_t at = reply.find(marker);
    // As for the token, but with the 32 characters of a session id.
    return at == std::string::npos ? "" : reply.substr(at + marker.size(), 32);
}

} // namespace

TEST(StandInServer, QueuedFaultsApplyInOrderThenNormalAnswersResume)
{
    PlayerDataServer server;
    ASSERT_TRUE(server.start());
    httplib::Client client("127.0.0.1", server.port());
    server.addFault(PlayerDataServer::kLoginPath, Fault{503, 0, "", false}, 2);
    // An empty path matches any request. It was queued behind the two 503 answers, so the third
    // login gets it, and the true at the end has its body cut short.
    server.addFault("", Fault{200, 0, R"({"re":"0000","data":{}})", true});

    EXPECT_EQ(503, client.Post(PlayerDataServer::kLoginPath, kLogin, "application/json")->status);
    EXPECT_EQ(503, client.Post(PlayerDataServer::kLoginPath, kLogin, "application/json")->status);
    // 11 of the 23 characters of the queued body arrive, leaving broken JSON under an intact HTTP
    // answer.
    EXPECT_EQ(R"({"re":"0000)", client.Post(PlayerDataServer::kLoginPath, kLogin, "application/json")->body);
    auto normal = client.Post(PlayerDataServer::kLoginPath, kLogin, "application/json");
    EXPECT_EQ(32u, sessionFrom(normal->body).size());
    // Requests answered by a fault are recorded as well, but only the one normal login opened a
    // session.
    EXPECT_EQ(4u, server.received(PlayerDataServer::kLoginPath).size());
    EXPECT_EQ(1u, server.sessions().size());
}

TEST(StandInServer, UploadNeedsTheSessionOfALoginAndIsDownloadedBack)
{
    PlayerDataServer server;
    ASSERT_TRUE(server.start());
    httplib::Client client("127.0.0.1", server.port());
    std::string session = sessionFrom(client.Post(PlayerDataServer::kLoginPath, kLogin, "application/json")->body);
    auto form = [&](const std::string& sessionId) {
        // The fields of each part are name, content, filename and content type; only the file has
        // the last two.
        return httplib::MultipartFormDataItems{{"gameID", "12", "", ""},
                                               {"file", "save-bytes", "rvq.plist", "application/octet-stream"},
                                               {"sessionID", sessionId, "", ""},
                                               {"uploadDateTime", "2026/1/2 3-4-5", "", ""}};
    };

    // An unknown session is refused through the code in the body, and nothing is stored under the
    // real session yet.
    EXPECT_EQ(R"({"re":"1002"})", client.Post(PlayerDataServer::kUploadPath, form("nobody"))->body);
    EXPECT_EQ(R"({"re":"0000"})", client.Post(PlayerDataServer::kUploadPath, form(session))->body);
    EXPECT_EQ("save-bytes", server.uploadedFile(session));
    auto download = client.Post(PlayerDataServer::kDownloadPath,
                                R"({"op":"downloadFile","gameID":12,"sessionID":")" + session + "\"}",
                                "application/json");
    // The bytes come back as base64 text, since the download reply is JSON.
    EXPECT_NE(std::string::npos, download->body.find(R"("file":"c2F2ZS1ieXRlcw==")"));
    EXPECT_EQ(R"({"re":"1001"})", client.Post(PlayerDataServer::kLoginPath, "not json", "text/plain")->body);
}

TEST(StandInServer, AnalyticsTakesOnlyEncodedFormsWithAJsonLog)
{
    qvserver::AnalyticsServer server;
    ASSERT_TRUE(server.start());
    httplib::Client client("127.0.0.1", server.port());
    const char* form = "application/x-www-form-urlencoded";

    EXPECT_EQ(200, client.Post(qvserver::AnalyticsServer::kPath, "app_id=3&analysis_log=%5B%7B%22a%22%3A%22x%26y%2B%25%22%7D%5D", form)->status);
    // The same kind of log sent unencoded: in a form body the bare & starts a new field, which
    // tears the log apart.
    EXPECT_EQ(400, client.Post(qvserver::AnalyticsServer::kPath, R"(app_id=3&analysis_log=[{"a":"x&y"}])", form)->status);
    // The refused post is not kept.
    ASSERT_EQ(1u, server.posts().size());
    EXPECT_EQ(R"([{"a":"x&y+%"}])", server.posts()[0].analysisLog);
    EXPECT_EQ("a b", qvserver::FormFields::decode("a+b"));
    // A percent sign without two digits behind it stays as it is.
    EXPECT_EQ("100%", qvserver::FormFields::decode("100%"));
}

TEST(StandInServer, AccountServerKeepsUploadedTeamsAndTakesOnlyTheResultOfItsOwnMatch)
{
    AccountServer server;
    ASSERT_TRUE(server.start());
    httplib::Client client("127.0.0.1", server.port());
    const std::string base = std::string(AccountServer::kPrefix);
    auto get = [&](const std::string& request) { return client.Get(base + request)->body; };

    const std::string team = "%7B%22battleData%22%3A%5B%5D%7D";
    // A lone opening brace is not complete JSON, and the next request has a sound team but a
    // negative fight number; each one is enough for a refusal.
    EXPECT_EQ(AccountServer::kBadRequest, codeOf(get("uploadpvpscore.json?appid=&unid=a&battle_info=%7B&fight_num=1")));
    EXPECT_EQ(AccountServer::kBadRequest, codeOf(get("uploadpvpscore.json?appid=&unid=a&battle_info=" + team +
                                                     "&fight_num=-1")));
    EXPECT_EQ(AccountServer::kOk, codeOf(get("uploadpvpscore.json?appid=&unid=a&show_info=%7B%22arena%5Fname%22%3A%22Ann"
                                             "%22%7D&battle_info=" + team + "&fight_num=12")));
    AccountServer::Player kept;
    ASSERT_TRUE(server.player("a", kept));
    // The name is taken from arena_name inside show_info, not from a parameter of its own.
    EXPECT_EQ("Ann", kept.name);
    EXPECT_EQ(12, kept.fightNum);

    // Player b meets a's team; only the token of b's match settles it, once.
    const std::string match = get("loadpvpbyrandom.json?appid=&unid=b");
    // Only a has uploaded a team so far, so the random choice has just one possible outcome.
    EXPECT_NE(std::string::npos, match.find("\"unid\":\"a\",\"name\":\"Ann\""));
    const std::string token = tokenFrom(match);
    ASSERT_EQ(24u, token.size());
    const std::string result = "dopvpresult.json?appid=&unid=b&target=a&me=b&success=true&token=";
    // A wrong token does not use up the match: the right one still works afterwards.
    EXPECT_EQ(AccountServer::kBadToken, codeOf(get(result + "wrong")));
    const std::string won = get(result + token);
    EXPECT_EQ(AccountServer::kOk, codeOf(won));
    EXPECT_NE(std::string::npos, won.find("\"addCoin\":5,\"addScore\":3"));
    // The token was spent by the first result, so the same win cannot be credited twice.
    EXPECT_EQ(AccountServer::kBadToken, codeOf(get(result + token)));
    // The request leaves out unid, which the server needs to know whose data is meant.
    EXPECT_EQ(AccountServer::kBadRequest, codeOf(get("pvpinfo.json?appid=")));
}
