/*
 * Wraps a std::string as a reference-counted object, builds it from plain or printf-style text,
 * and parses it anew on each numeric read.
 */
#include "engine/base/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {

String* String::create(const std::string& text)
{
    return createWithInit<String>(text);
}

String* String::createWithFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    // Measures first, on a copy, because a va_list cannot be read twice. "%d" with 123 gives 3, so
    // the buffer below gets 4 bytes with the terminator; an error gives a negative length and the
    // text stays empty.
    int length = vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    return create(text);
}

bool String::init(const std::string& text)
{
    m_text = text;
    return true;
}

int String::intValue() const
{
    return std::atoi(m_text.c_str());
}

unsigned int String::uintValue() const
{
    return static_cast<unsigned int>(std::strtoul(m_text.c_str(), nullptr, 10));
}

float String::floatValue() const
{
    return static_cast<float>(std::atof(m_text.c_str()));
}

double String::doubleValue() const
{
    return std::atof(m_text.c_str());
}

bool String::boolValue() const
{
    // "0.5" is true although intValue() gives 0 for it; "TRUE" is false.
    return m_text == "true" || doubleValue() != 0;
}

bool String::isEqual(const Ref* other) const
{
    const String* text = dynamic_cast<const String*>(other);
    return text && text->m_text == m_text;
}

} // namespace engine
