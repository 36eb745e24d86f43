/*
 * Loads the C and C++ sources below engine/ and game/ as lines of text, and strips single lines
 * down to their code for the rules that search them. Paths are kept relative to the root with
 * forward slashes, the form the folder rules match on. Stripping works line by line, so the caller
 * carries the block comment state from one line to the next and starts each file with false.
 */
#include "tests/layers/SourceTree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace layers {

namespace {

bool isSource(const std::filesystem::path& path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp" || extension == ".c";
}

std::vector<std::string> readLines(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Skips a literal that starts at `at` (its quote); answers the index of its closing quote.
size_t endOfLiteral(const std::string& line, size_t at)
{
    const char quote = line[at];
    for (size_t i = at + 1; i < line.size(); ++i) {
        if (line[i] == '\\') {
            // Steps over the escaped character, so the \" in "a\"b" does not end the literal.
            ++i;
        } else if (line[i] == quote) {
            return i;
        }
    }
    // An unclosed literal takes the rest of the line, which also ends the loop in codeOf().
    return line.size();
}

} // namespace

std::vector<SourceFile> readSourceTree(const std::string& root)
{
    std::vector<SourceFile> files;
    for (const char* top : {"engine", "game"}) {
        const std::filesystem::path dir = std::filesystem::path(root) / top;
        if (!std::filesystem::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.is_regular_file() && isSource(entry.path())) {
                files.push_back({std::filesystem::relative(entry.path(), root).generic_string(),
                                 readLines(entry.path())});
            }
        }
    }
    // Directory iteration has no set order; sorting makes the reports come out the same on each
    // run.
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

std::string codeOf(const std::string& line, bool& inComment)
{
    std::string code;
    for (size_t i = 0; i < line.size(); ++i) {
        if (inComment) {
            if (line.compare(i, 2, "*/") == 0) {
                inComment = false;
                ++i;
            }
        } else if (line.compare(i, 2, "//") == 0) {
            break;
        } else if (line.compare(i, 2, "/*") == 0) {
            inComment = true;
            ++i;
        } else if (line[i] == '"' || line[i] == '\'') {
            // Keeps an empty pair of quotes in place of the literal: `f("a//b"); // c` becomes
            // `f(""); `, and the slashes in the text start no comment.
            code += line[i];
            code += line[i];
            i = endOfLiteral(line, i);
        } else {
            code += line[i];
        }
    }
    return code;
}

} // namespace layers
