#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <string>

struct cJSON;

// JSON text to and from the engine's containers. Objects become dictionaries in document
// order, arrays arrays, strings String objects, numbers Float objects that also keep the exact
// value (getExactValue), true/false Bool objects; null members and elements are left out.
class JsonCodec {
public:
    // An empty dictionary when the text does not parse or its root is not an object.
    static engine::Dictionary* JSONObjectWithString(const char* text);
    static engine::Dictionary* JSONObjectWithString(const std::string& text);
    // The root's elements (for a root object its member values); empty when it does not parse.
    static engine::Array* JSONArrayWithString(const char* text);
    // Whether the text parses with an object (else an array) as its root.
    static bool parsesAs(const std::string& text, bool object);
    // Resolves name through the search paths; a missing file gives an empty dictionary.
    static engine::Dictionary* JSONObjectWithFileName(const std::string& name);
    // {"key":"value",...} with string values as they are and every other value as "".
    static std::string JSONStringWithDictionary(const engine::Dictionary* dictionary);

private:
    JsonCodec() = delete;

    static engine::Ref* parseValue(const cJSON* item);
    static engine::Dictionary* parseObject(const cJSON* item);
    static engine::Array* parseArray(const cJSON* item);
};
