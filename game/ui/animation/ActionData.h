/*
 * Declares a small value pair that can be copied and refilled.
 */
#pragma once

#include <string>

// A type number and a text.
class ActionData {
public:
    ActionData();
    ActionData(int type, const std::string& text);

    void initData(int type, const std::string& text);
    int getType() const { return m_type; }
    // A reference into this object: it changes with initData and ends with the object.
    const std::string& getText() const { return m_text; }

private:
    int m_type;
    std::string m_text;
};
