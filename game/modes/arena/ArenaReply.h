#pragma once

#include <rapidjson/document.h>

#include <string>

// An account-server reply: the HTTP status and the envelope {"code", "codeValue", "data"} of its
// body. The server is outside input: a member of the wrong type reads as its default.
class ArenaReply {
public:
    enum class Outcome { kBadStatus, kEmpty, kNotJson, kBadCode, kSuccess };

    static constexpr int kSuccessCode = 1000;

    ArenaReply(int status, const std::string& body);

    Outcome outcome() const { return m_outcome; }
    bool succeeded() const { return m_outcome == Outcome::kSuccess; }
    int status() const { return m_status; }
    // "data" of a success; an empty object otherwise or when it is no object.
    const rapidjson::Value& data() const;
    // The common toast of a bad status or a bad code; nothing for the other outcomes.
    void showFailure() const;

    // Members of a JSON object, the default when missing or of another type. Integers stay
    // exact as 64-bit values; int readers clamp to the int range.
    static long long integer(const rapidjson::Value& object, const char* key, long long defaultValue);
    static int clampedInt(const rapidjson::Value& object, const char* key, int defaultValue);
    static std::string text(const rapidjson::Value& object, const char* key, const std::string& defaultValue = "");
    static bool boolean(const rapidjson::Value& object, const char* key, bool defaultValue);
    // The object member; an empty object when missing or no object.
    static const rapidjson::Value& object(const rapidjson::Value& object, const char* key);
    // An integer or text member as text ("" when missing or of another type).
    static std::string integerOrText(const rapidjson::Value& object, const char* key);

private:
    int m_status;
    int m_code = 0;
    std::string m_codeValue;
    Outcome m_outcome = Outcome::kBadStatus;
    rapidjson::Document m_document;
};
