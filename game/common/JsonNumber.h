#pragma once

struct cJSON;

// The value of a JSON number as the JSON readers keep it. A number beyond a double's range
// (which cJSON reads as infinity, and would write back as null, losing the member) is logged
// and kept as the largest double of its sign, so that the member survives. Static-only.
class JsonNumber {
public:
    static double valueOf(const cJSON* item);

    JsonNumber() = delete;
};
