/*
 * Sorts a server reply into one outcome and reads typed members out of its JSON. The constructor
 * tests status, empty body, JSON form and code in that order, and the first failure fixes the
 * outcome. The static readers all look keys up through member(), so a missing key and a wrong type
 * end in the same default. References from data() and object() point into the parsed document or
 * to a shared empty object, so they must not outlive the reply.
 */
#include "game/modes/arena/ArenaReply.h"

#include "game/common/VZLanguage.h"
#include "game/ui/text/Toast.h"

#include <climits>

namespace {

const rapidjson::Value& emptyObject()
{
    // Static storage lets callers hold a reference to it after the call returns.
    static const rapidjson::Value empty(rapidjson::kObjectType);
    return empty;
}

const rapidjson::Value* member(const rapidjson::Value& object, const char* key)
{
    // FindMember() may be called only on an object, so other values are turned away first.
    if (!object.IsObject()) {
        return nullptr;
    }
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

} // namespace

ArenaReply::ArenaReply(int status, const std::string& body) : m_status(status)
{
    // The outcome keeps its initial value kBadStatus, and the body is not parsed.
    if (status != 200) {
        return;
    }
    if (body.empty()) {
        m_outcome = Outcome::kEmpty;
        return;
    }
    m_document.Parse(body.c_str(), body.size());
    if (m_document.HasParseError() || !m_document.IsObject()) {
        m_outcome = Outcome::kNotJson;
        return;
    }
    const rapidjson::Value* code = member(m_document, "code");
    // A code that is missing or no integer is kept as 0; the text "1000" therefore ends as
    // kBadCode with code 0.
    m_code = code && code->IsInt() ? code->GetInt() : 0;
    if (!code || !code->IsInt() || m_code != kSuccessCode) {
        m_codeValue = text(m_document, "codeValue");
        m_outcome = Outcome::kBadCode;
        return;
    }
    m_outcome = Outcome::kSuccess;
}

const rapidjson::Value& ArenaReply::data() const
{
    return succeeded() ? object(m_document, "data") : emptyObject();
}

void ArenaReply::showFailure() const
{
    if (m_outcome == Outcome::kBadStatus) {
        Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString("Networking Error,Error Code:") +
                                               std::to_string(m_status));
    } else if (m_outcome == Outcome::kBadCode) {
        Toast::sharedToast()->showSystemRemind("Networking Error,Error Code:" + std::to_string(m_code) +
                                               ",error info:" + "serrver error:" + m_codeValue);
    }
}

long long ArenaReply::integer(const rapidjson::Value& object, const char* key, long long defaultValue)
{
    const rapidjson::Value* value = member(object, key);
    return value && value->IsInt64() ? value->GetInt64() : defaultValue;
}

int ArenaReply::clampedInt(const rapidjson::Value& object, const char* key, int defaultValue)
{
    // The value is compared as 64 bits before the cast, so 3000000000 becomes INT_MAX and does not
    // wrap.
    const long long value = integer(object, key, defaultValue);
    return static_cast<int>(value < INT_MIN ? INT_MIN : (value > INT_MAX ? INT_MAX : value));
}

std::string ArenaReply::text(const rapidjson::Value& object, const char* key, const std::string& defaultValue)
{
    const rapidjson::Value* value = member(object, key);
    // Passing the length keeps text with an embedded null character whole.
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : defaultValue;
}

bool ArenaReply::boolean(const rapidjson::Value& object, const char* key, bool defaultValue)
{
    const rapidjson::Value* value = member(object, key);
    return value && value->IsBool() ? value->GetBool() : defaultValue;
}

const rapidjson::Value& ArenaReply::object(const rapidjson::Value& object, const char* key)
{
    const rapidjson::Value* value = member(object, key);
    return value && value->IsObject() ? *value : emptyObject();
}

std::string ArenaReply::integerOrText(const rapidjson::Value& object, const char* key)
{
    const rapidjson::Value* value = member(object, key);
    // The number 42 and the text "42" both give "42"; 1.5 gives "".
    if (value && value->IsInt64()) {
        return std::to_string(value->GetInt64());
    }
    return value && value->IsString() ? std::string(value->GetString(), value->GetStringLength()) : "";
}
