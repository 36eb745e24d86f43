#include "tests/layers/ClockRule.h"

#include <cctype>

namespace layers {

namespace {

bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Where `word` stands as a whole word in the code, from `from`; npos when it does not.
size_t findWord(const std::string& code, const std::string& word, size_t from)
{
    for (size_t at = code.find(word, from); at != std::string::npos; at = code.find(word, at + 1)) {
        const bool starts = at == 0 || !isWordChar(code[at - 1]);
        const size_t end = at + word.size();
        if (starts && (end == code.size() || !isWordChar(code[end]))) {
            return at;
        }
    }
    return std::string::npos;
}

// The call `time(...)` at `at` when its one argument is nullptr, NULL, 0 or an address: the C
// library's clock; empty otherwise.
std::string timeCall(const std::string& code, size_t at)
{
    size_t open = at + 4;
    while (open < code.size() && code[open] == ' ') {
        ++open;
    }
    const size_t close = code.find(')', open);
    if (open >= code.size() || code[open] != '(' || close == std::string::npos) {
        return "";
    }
    std::string argument;
    for (size_t i = open + 1; i < close; ++i) {
        if (code[i] != ' ') {
            argument += code[i];
        }
    }
    const bool clock = argument == "nullptr" || argument == "NULL" || argument == "0" ||
        (argument.size() > 1 && argument[0] == '&');
    return clock ? code.substr(at, close + 1 - at) : "";
}

// The first clock read of one line of code, as written; empty when there is none.
std::string clockReadIn(const std::string& code)
{
    for (const char* name : {"gettimeofday", "clock_gettime", "system_clock", "steady_clock", "high_resolution_clock"}) {
        if (findWord(code, name, 0) != std::string::npos) {
            return name;
        }
    }
    for (size_t at = findWord(code, "time", 0); at != std::string::npos; at = findWord(code, "time", at + 1)) {
        const bool member = at > 0 && (code[at - 1] == '.' || code[at - 1] == '>');
        const bool qualified = at >= 5 && code.compare(at - 5, 5, "std::") == 0;
        const std::string call = member ? "" : timeCall(code, at);
        if (!call.empty()) {
            return (qualified ? "std::" : "") + call;
        }
    }
    return "";
}

} // namespace

std::vector<std::string> clockReads(const std::vector<SourceFile>& files)
{
    std::vector<std::string> reads;
    for (const SourceFile& file : files) {
        if (file.path.rfind("game/", 0) != 0) {
            continue;
        }
        bool inComment = false;
        for (size_t i = 0; i < file.lines.size(); ++i) {
            const std::string read = clockReadIn(codeOf(file.lines[i], inComment));
            if (!read.empty()) {
                reads.push_back(file.path + ":" + std::to_string(i + 1) + ": reads the clock with \"" + read +
                                "\"; read engine::Clock instead");
            }
        }
    }
    return reads;
}

} // namespace layers
