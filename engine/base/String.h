#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

// Text as a reference-counted value, for containers. Numeric reads of text that is not a number
// give 0, as atoi/atof do.
class String : public Ref {
public:
    static String* create(const std::string& text);
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    bool init(const std::string& text);

    const std::string& getString() const { return m_text; }
    const char* getCString() const { return m_text.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(m_text.size()); }
    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    // "true" or a number other than 0.
    bool boolValue() const;
    int compare(const char* text) const { return m_text.compare(text); }
    bool isEqual(const Ref* other) const;

private:
    std::string m_text;
};

} // namespace engine
