/*
 * Converts between JSON text and engine containers with cJSON. The public parsers build a cJSON
 * tree, let parseValue(), parseObject() and parseArray() walk it recursively into dictionaries and
 * arrays, and delete the tree before returning. Text that fails to parse gives an empty container
 * instead of null, so callers can use the result directly. The writer is simpler: it covers one
 * level and keeps the values of String objects only.
 */
#include "game/common/JsonCodec.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Bool.h"
#include "engine/base/Float.h"
#include "engine/base/String.h"
#include "game/common/JsonNumber.h"

#include <cjson/cJSON.h>

#include <cstdio>

namespace {

void appendEscaped(std::string& out, const std::string& text)
{
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char code[8];
                std::snprintf(code, sizeof(code), "\\u%04x", c);
                out += code;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
}

std::string keyText(const engine::Dictionary::Element& element)
{
    return element.hasIntKey() ? std::to_string(element.getIntKey()) : element.getStrKey();
}

} // namespace

engine::Dictionary* JsonCodec::JSONObjectWithString(const char* text)
{
    cJSON* root = text ? cJSON_Parse(text) : nullptr;
    // A null or failed root needs no branch of its own: cJSON_IsObject(nullptr) is false and
    // cJSON_Delete(nullptr) does nothing.
    engine::Dictionary* result = cJSON_IsObject(root) ? parseObject(root) : engine::Dictionary::create();
    cJSON_Delete(root);
    return result;
}

engine::Dictionary* JsonCodec::JSONObjectWithString(const std::string& text)
{
    return JSONObjectWithString(text.c_str());
}

engine::Array* JsonCodec::JSONArrayWithString(const char* text)
{
    cJSON* root = text ? cJSON_Parse(text) : nullptr;
    // parseArray() only follows child links, which objects have as well, so {"a":1,"b":2} gives
    // the two values without their names.
    engine::Array* result = cJSON_IsArray(root) || cJSON_IsObject(root) ? parseArray(root) : engine::Array::create();
    cJSON_Delete(root);
    return result;
}

engine::Dictionary* JsonCodec::JSONObjectWithFileName(const std::string& name)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(name);
    if (path.empty()) {
        return engine::Dictionary::create();
    }
    return JSONObjectWithString(files->getStringFromFile(path));
}

std::string JsonCodec::JSONStringWithDictionary(const engine::Dictionary* dictionary)
{
    std::string out = "{";
    if (dictionary) {
        bool first = true;
        for (const engine::Dictionary::Element& element : *dictionary) {
            if (!first) {
                out += ",";
            }
            first = false;
            out += "\"";
            appendEscaped(out, keyText(element));
            out += "\":\"";
            // Another kind of value keeps its key but not its content: a String "x" under "a" and
            // a Float under "n" give {"a":"x","n":""}.
            if (const engine::String* text = dynamic_cast<const engine::String*>(element.getObject())) {
                appendEscaped(out, text->getString());
            }
            out += "\"";
        }
    }
    return out + "}";
}

engine::Ref* JsonCodec::parseValue(const cJSON* item)
{
    if (cJSON_IsObject(item)) {
        return parseObject(item);
    }
    if (cJSON_IsArray(item)) {
        return parseArray(item);
    }
    if (cJSON_IsString(item)) {
        return engine::String::create(item->valuestring);
    }
    if (cJSON_IsNumber(item)) {
        return engine::Float::createWithExactValue(JsonNumber::valueOf(item));
    }
    if (cJSON_IsBool(item)) {
        return engine::Bool::create(cJSON_IsTrue(item));
    }
    // JSON null ends here. Both callers skip a null result, so later array elements move up:
    // [1,null,2] becomes an array of two.
    return nullptr;
}

engine::Dictionary* JsonCodec::parseObject(const cJSON* item)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (const cJSON* member = item->child; member; member = member->next) {
        if (engine::Ref* value = parseValue(member)) {
            dictionary->setObject(value, std::string(member->string ? member->string : ""));
        }
    }
    return dictionary;
}

engine::Array* JsonCodec::parseArray(const cJSON* item)
{
    engine::Array* array = engine::Array::create();
    for (const cJSON* element = item->child; element; element = element->next) {
        if (engine::Ref* value = parseValue(element)) {
            array->addObject(value);
        }
    }
    return array;
}

bool JsonCodec::parsesAs(const std::string& text, bool object)
{
    cJSON* root = cJSON_Parse(text.c_str());
    const bool matches = root && (object ? cJSON_IsObject(root) : cJSON_IsArray(root));
    cJSON_Delete(root);
    return matches;
}
