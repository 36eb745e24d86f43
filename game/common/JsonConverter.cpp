/*
 * Converts between cJSON trees and engine objects with two pairs of mutually recursive functions:
 * dictionaryOf and objectFrom go from parsed items to engine objects, objectItem and itemFrom go
 * back. The public methods each own one cJSON root and delete it before returning. A value that
 * either direction cannot represent comes back as null and its container leaves it out.
 */
#include "game/common/JsonConverter.h"

#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/common/JsonNumber.h"

#include <cjson/cJSON.h>

#include <cstdlib>

using engine::Dictionary;
using engine::Ref;

namespace {

Ref* objectFrom(const cJSON* item);

Dictionary* dictionaryOf(const cJSON* object)
{
    Dictionary* dictionary = Dictionary::create();
    for (const cJSON* child = object->child; child; child = child->next) {
        if (Ref* value = objectFrom(child)) {
            dictionary->setObject(value, child->string ? child->string : "");
        }
    }
    return dictionary;
}

// JSON null falls through to nullptr, which also drops it from arrays: [1,null,2] becomes an array
// of two, with the 2 at index 1.
Ref* objectFrom(const cJSON* item)
{
    if (cJSON_IsString(item)) {
        return engine::String::create(item->valuestring);
    }
    if (cJSON_IsNumber(item)) {
        // Whole numbers become Double as well, so 7 is never read back as an Integer object.
        return engine::Double::create(JsonNumber::valueOf(item));
    }
    if (cJSON_IsBool(item)) {
        return engine::Bool::create(cJSON_IsTrue(item));
    }
    if (cJSON_IsObject(item)) {
        return dictionaryOf(item);
    }
    if (cJSON_IsArray(item)) {
        engine::Array* array = engine::Array::create();
        for (const cJSON* child = item->child; child; child = child->next) {
            if (Ref* value = objectFrom(child)) {
                array->addObject(value);
            }
        }
        return array;
    }
    return nullptr;
}

cJSON* itemFrom(const Ref* object);

// A null dictionary gives an empty object, so strFrom prints "{}" for it.
cJSON* objectItem(const Dictionary* dictionary)
{
    cJSON* object = cJSON_CreateObject();
    if (!dictionary) {
        return object;
    }
    for (const Dictionary::Element& element : *dictionary) {
        cJSON* value = itemFrom(element.getObject());
        if (!value) {
            continue;
        }
        // JSON member names are text, so integer key 12 is written as "12" and dictionaryFrom
        // reads it back as a string key.
        std::string key = element.hasIntKey() ? std::to_string(element.getIntKey()) : element.getStrKey();
        // The object takes ownership of value and keeps its own copy of the key, so the local
        // string may go out of scope.
        cJSON_AddItemToObject(object, key.c_str(), value);
    }
    return object;
}

// A null object fails each cast and ends as nullptr like an unsupported type, so the callers need
// no null test.
cJSON* itemFrom(const Ref* object)
{
    if (auto text = dynamic_cast<const engine::String*>(object)) {
        return cJSON_CreateString(text->getCString());
    }
    if (auto number = dynamic_cast<const engine::Integer*>(object)) {
        return cJSON_CreateNumber(number->getValue());
    }
    if (auto number = dynamic_cast<const engine::Float*>(object)) {
        return cJSON_CreateNumber(number->getValue());
    }
    if (auto number = dynamic_cast<const engine::Double*>(object)) {
        return cJSON_CreateNumber(number->getValue());
    }
    if (auto flag = dynamic_cast<const engine::Bool*>(object)) {
        return cJSON_CreateBool(flag->getValue());
    }
    if (auto dictionary = dynamic_cast<const Dictionary*>(object)) {
        return objectItem(dictionary);
    }
    if (auto array = dynamic_cast<const engine::Array*>(object)) {
        cJSON* items = cJSON_CreateArray();
        for (unsigned int i = 0; i < array->count(); ++i) {
            if (cJSON* value = itemFrom(array->objectAtIndex(i))) {
                cJSON_AddItemToArray(items, value);
            }
        }
        return items;
    }
    return nullptr;
}

} // namespace

Dictionary* JsonConverter::dictionaryFrom(const std::string& text)
{
    cJSON* root = cJSON_ParseWithLength(text.c_str(), text.size());
    // cJSON_IsObject is false for the null root of a failed parse, which leads to the empty
    // dictionary. The conversion has to finish before the delete because it walks the tree.
    Dictionary* dictionary = cJSON_IsObject(root) ? dictionaryOf(root) : Dictionary::create();
    cJSON_Delete(root);
    return dictionary;
}

std::string JsonConverter::strFrom(const Dictionary* dictionary, bool formatted)
{
    cJSON* root = objectItem(dictionary);
    char* printed = formatted ? cJSON_Print(root) : cJSON_PrintUnformatted(root);
    std::string text = printed ? printed : "{}";
    // The printed text belongs to cJSON's allocator, so it is copied first and then released with
    // cJSON_free.
    cJSON_free(printed);
    cJSON_Delete(root);
    return text;
}
