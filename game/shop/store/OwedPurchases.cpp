/*
 * Keeps a bounded list of paid answers in the user settings, as one JSON text of four-field
 * arrays. load and store convert the whole list at a time; add loads it, appends one answer and
 * stores it again, so the order of arrival is kept.
 */
#include "game/shop/store/OwedPurchases.h"

#include "engine/storage/UserDefault.h"
#include "game/common/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

std::string text(const rapidjson::Value& value)
{
    return value.IsString() ? std::string(value.GetString(), value.GetStringLength()) : std::string();
}

// An entry [productId, payload, money, type]; false for anything else.
bool readAnswer(const rapidjson::Value& entry, PaidAnswer& answer)
{
    // The size is tested before the elements, because rapidjson does not allow an index past the
    // end of an array.
    if (!entry.IsArray() || entry.Size() != 4 || !entry[0].IsString() || !entry[1].IsString() || !entry[2].IsInt() ||
        !entry[3].IsInt()) {
        return false;
    }
    answer = {text(entry[0]), text(entry[1]), entry[2].GetInt(), entry[3].GetInt()};
    return true;
}

} // namespace

const char* const OwedPurchases::kSettingsKey = "pay_owed";

std::vector<PaidAnswer> OwedPurchases::load()
{
    std::vector<PaidAnswer> answers;
    const std::string stored = settings()->getStringForKey(kSettingsKey, "");
    // Both a missing setting and an emptied list arrive here as empty text, which is no error and
    // is not logged.
    if (stored.empty()) {
        return answers;
    }
    rapidjson::Document list;
    list.Parse(stored.c_str(), stored.size());
    if (list.HasParseError() || !list.IsArray()) {
        Log::sharedLog()->logError("OwedPurchases: the list \"%s\" cannot be read", stored.c_str());
        return answers;
    }
    for (const rapidjson::Value& entry : list.GetArray()) {
        PaidAnswer answer;
        // A malformed entry is skipped without losing the others; entries past the limit are left
        // out.
        if (readAnswer(entry, answer) && answers.size() < static_cast<size_t>(kMaxOwed)) {
            answers.push_back(answer);
        }
    }
    return answers;
}

bool OwedPurchases::add(const PaidAnswer& answer)
{
    std::vector<PaidAnswer> answers = load();
    // A full list refuses the new answer rather than pushing out an older one, and the caller
    // learns it from the false.
    if (answers.size() >= static_cast<size_t>(kMaxOwed)) {
        Log::sharedLog()->logError("OwedPurchases: %d answers are owed already, %s (%s) is not kept", kMaxOwed,
                                   answer.productId.c_str(), answer.payload.c_str());
        return false;
    }
    answers.push_back(answer);
    store(answers);
    return true;
}

void OwedPurchases::store(const std::vector<PaidAnswer>& answers)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const PaidAnswer& answer : answers) {
        writer.StartArray();
        writer.String(answer.productId.c_str(), static_cast<rapidjson::SizeType>(answer.productId.size()));
        writer.String(answer.payload.c_str(), static_cast<rapidjson::SizeType>(answer.payload.size()));
        writer.Int(answer.money);
        writer.Int(answer.type);
        writer.EndArray();
    }
    writer.EndArray();
    // An empty list would be written as "[]"; it is stored as empty text instead, which load
    // returns early on.
    settings()->setStringForKey(kSettingsKey, answers.empty() ? std::string() : std::string(buffer.GetString()));
    if (!settings()->flush()) {
        Log::sharedLog()->logError("OwedPurchases: the owed answers could not be flushed; they are kept for this run");
    }
}
