#pragma once

#include <string>
#include <vector>

namespace layers {

// One source file of engine/ or game/ below a root, its path relative to the root and its lines.
struct SourceFile {
    std::string path;
    std::vector<std::string> lines;
};

// Every .h, .cpp and .c file under root/engine and root/game, sorted by path.
std::vector<SourceFile> readSourceTree(const std::string& root);

// The line without its comments and the contents of its text and character literals. `inComment`
// carries an open block comment from one line to the next.
std::string codeOf(const std::string& line, bool& inComment);

} // namespace layers
