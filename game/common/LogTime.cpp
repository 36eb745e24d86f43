/*
 * Stores the time at construction and logs the difference on destruction, in the unit of
 * getCurrentTime.
 */
#include "game/common/LogTime.h"

#include "game/common/Log.h"
#include "game/common/TimeUtils.h"

#include <cstdarg>
#include <cstdio>

LogTime::LogTime(const char* format, ...)
    : m_start(getCurrentTime())
{
    // A formatted label is cut to 1023 characters; the string constructor keeps its full length.
    char label[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(label, sizeof(label), format, args);
    va_end(args);
    m_label = label;
}

LogTime::LogTime(const std::string& label)
    : m_label(label)
    , m_start(getCurrentTime())
{
}

LogTime::~LogTime()
{
    Log::sharedLog()->logInfo(3, "%s spend time:%lld.", m_label.c_str(), getCurrentTime() - m_start);
}
