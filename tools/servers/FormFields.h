#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qvserver {

// The fields of an "application/x-www-form-urlencoded" body, decoded, in body order.
class FormFields {
public:
    explicit FormFields(const std::string& body);

    bool has(const std::string& name) const;
    // The first field of that name, or an empty text.
    std::string value(const std::string& name) const;
    const std::vector<std::pair<std::string, std::string>>& fields() const { return m_fields; }

    // "+" is a space, "%XY" the byte 0xXY; a "%" without two hexadecimal digits stays as it is.
    static std::string decode(const std::string& text);

private:
    std::vector<std::pair<std::string, std::string>> m_fields;
};

} // namespace qvserver
