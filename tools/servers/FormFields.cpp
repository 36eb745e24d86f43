/*
 * Splits a form body at each "&", then each piece at its first "=", and decodes both halves only
 * after the split, so an escaped "%26" or "%3D" stays inside its name or value. Lookups scan the
 * fields in body order, so value() gives the first of two fields with the same name.
 */
#include "tools/servers/FormFields.h"

#include <cctype>

namespace qvserver {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

FormFields::FormFields(const std::string& body)
{
    size_t start = 0;
    // The last piece sets start to body.size() + 1, which ends the loop; "a=1&" makes one more
    // round with an empty piece, which is skipped.
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) {
            end = body.size();
        }
        std::string field = body.substr(start, end - start);
        if (!field.empty()) {
            size_t equals = field.find('=');
            std::string name = field.substr(0, equals);
            std::string value = equals == std::string::npos ? "" : field.substr(equals + 1);
            m_fields.emplace_back(decode(name), decode(value));
        }
        start = end + 1;
    }
}

bool FormFields::has(const std::string& name) const
{
    for (const auto& field : m_fields) {
        if (field.first == name) {
            return true;
        }
    }
    return false;
}

std::string FormFields::value(const std::string& name) const
{
    for (const auto& field : m_fields) {
        if (field.first == name) {
            return field.second;
        }
    }
    return "";
}

std::string FormFields::decode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, the slash.
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace qvserver
