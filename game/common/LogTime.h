#pragma once

#include <string>

// Scope timer: on destruction writes at level 3 how long the scope took.
class LogTime {
public:
    explicit LogTime(const char* format, ...) __attribute__((format(printf, 2, 3)));
    explicit LogTime(const std::string& label);
    ~LogTime();

private:
    LogTime(const LogTime&) = delete;
    LogTime& operator=(const LogTime&) = delete;

    std::string m_label;
    long long m_start;
};
