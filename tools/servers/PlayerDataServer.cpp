/*
 * Keeps save files in memory, one per session, and serves login, upload and download. Login
 * creates the session that the other two look up, and both also require the game id given at
 * login. A refusal travels in the "re" field of a reply whose HTTP status is still 200. The
 * session map and the order list are shared by the handlers, which run on the server's threads,
 * and the accessors, so both sides take m_mutex.
 */
#include "tools/servers/PlayerDataServer.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <random>

namespace qvserver {

namespace {

const char* const kOk = "0000";
const char* const kBadRequest = "1001";
const char* const kUnknownSession = "1002";
const char* const kNothingUploaded = "1003";

// The code goes into the JSON text unescaped, so it must hold no quote or backslash.
Reply result(const char* code)
{
    return Reply{200, std::string("{\"re\":\"") + code + "\"}", "application/json"};
}

// Looks before it reads, because rapidjson asserts when a missing member or one of another type is
// accessed.
bool isText(const rapidjson::Value& object, const char* key)
{
    return object.IsObject() && object.HasMember(key) && object[key].IsString();
}

bool isNumber(const rapidjson::Value& object, const char* key)
{
    return object.IsObject() && object.HasMember(key) && object[key].IsNumber();
}

bool isInteger(const rapidjson::Value& object, const char* key)
{
    return object.IsObject() && object.HasMember(key) && object[key].IsInt64();
}

std::string base64(const std::string& bytes)
{
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Three bytes make 24 bits, cut from the top into four 6-bit indexes: "Man" is 0x4D616E, which
    // gives 19, 22, 5, 46 and so "TWFu".
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    // One or two bytes are left; the absent ones count as zero bits and "=" fills the group to
    // four characters: "M" becomes "TQ==", "Ma" becomes "TWE=".
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// The pointer leads into request.parts and is valid only as long as the request; null means no
// part has that name.
const FormPart* findPart(const ReceivedRequest& request, const std::string& name)
{
    for (const FormPart& part : request.parts) {
        if (part.name == name) {
            return &part;
        }
    }
    return nullptr;
}

} // namespace

PlayerDataServer::PlayerDataServer() : StubServer("player-data")
{
    route("POST", kLoginPath, [this](const ReceivedRequest& request) { return login(request); });
    route("POST", kUploadPath, [this](const ReceivedRequest& request) { return upload(request); });
    route("POST", kDownloadPath, [this](const ReceivedRequest& request) { return download(request); });
}

PlayerDataServer::~PlayerDataServer()
{
    // The handlers use this class's map and mutex, which are gone by the time the base destructor
    // runs, so the server has to be stopped here first.
    stop();
}

std::vector<std::string> PlayerDataServer::sessions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_order;
}

std::string PlayerDataServer::uploadedFile(const std::string& sessionId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(sessionId);
    return it == m_sessions.end() ? "" : it->second.file;
}

Reply PlayerDataServer::login(const ReceivedRequest& request)
{
    rapidjson::Document body;
    body.Parse(request.body.c_str(), request.body.size());
    // The order matters: each test makes the access in the next one valid, and "player" is read
    // only after "data" is known to be an object that has it.
    if (body.HasParseError() || !isText(body, "op") || std::string(body["op"].GetString()) != "login" ||
        !isInteger(body, "gameID") || !body.HasMember("data") || !body["data"].IsObject() ||
        !body["data"].HasMember("player")) {
        return result(kBadRequest);
    }
    const rapidjson::Value& player = body["data"]["player"];
    if (!isNumber(player, "platformType") || !isText(player, "platformToken") ||
        player["platformToken"].GetStringLength() == 0 || !isText(player, "loginTime")) {
        return result(kBadRequest);
    }
    std::string sessionId = newSessionId();
    {
        // Both containers change under one lock, so sessions() never sees an id that has no
        // session yet.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sessions[sessionId].gameId = body["gameID"].GetInt64();
        m_order.push_back(sessionId);
    }
    return Reply{200, std::string("{\"re\":\"0000\",\"data\":{\"sessionID\":\"") + sessionId + "\"}}",
                 "application/json"};
}

Reply PlayerDataServer::upload(const ReceivedRequest& request)
{
    const FormPart* gameId = findPart(request, "gameID");
    const FormPart* file = findPart(request, "file");
    const FormPart* sessionId = findPart(request, "sessionID");
    const FormPart* dateTime = findPart(request, "uploadDateTime");
    if (!gameId || !file || !sessionId || !dateTime) {
        return result(kBadRequest);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(sessionId->content);
    // The form carries the game id as text, so the stored number is compared in its decimal form:
    // "7" matches 7, "007" does not.
    if (it == m_sessions.end() || std::to_string(it->second.gameId) != gameId->content) {
        return result(kUnknownSession);
    }
    // A flag of its own lets an empty file count as an upload. A later upload under the same
    // session replaces both file and time.
    it->second.uploaded = true;
    it->second.file = file->content;
    it->second.uploadDateTime = dateTime->content;
    return result(kOk);
}

Reply PlayerDataServer::download(const ReceivedRequest& request)
{
    rapidjson::Document body;
    body.Parse(request.body.c_str(), request.body.size());
    if (body.HasParseError() || !isText(body, "op") || std::string(body["op"].GetString()) != "downloadFile" ||
        !isInteger(body, "gameID") || !isText(body, "sessionID")) {
        return result(kBadRequest);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sessions.find(body["sessionID"].GetString());
    if (it == m_sessions.end() || it->second.gameId != body["gameID"].GetInt64()) {
        return result(kUnknownSession);
    }
    if (!it->second.uploaded) {
        return result(kNothingUploaded);
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("re");
    writer.String(kOk);
    writer.Key("data");
    writer.StartObject();
    writer.Key("uploadDateTime");
    writer.String(it->second.uploadDateTime.c_str());
    writer.Key("file");
    // The file may hold any bytes; as base64 it has no zero byte, so passing it as a C string
    // loses nothing.
    writer.String(base64(it->second.file).c_str());
    writer.EndObject();
    writer.EndObject();
    return Reply{200, buffer.GetString(), "application/json"};
}

// Draws 32 hexadecimal digits, so login can put the id into its JSON without escaping.
std::string PlayerDataServer::newSessionId()
{
    static const char* digits = "0123456789abcdef";
    std::random_device device;
    std::string id;
    for (int i = 0; i < 32; ++i) {
        id += digits[device() % 16];
    }
    return id;
}

} // namespace qvserver
