#pragma once

#include <string>

namespace engine {

class Array;
class Dictionary;
class Ref;

// Property-list XML files as engine containers. Reading maps <dict> to Dictionary (keys in
// document order), <array> to Array, <string> and <date> to String, <data> to a String of the
// decoded bytes, <integer> to Integer (Float with the exact value beyond the int range), <real>
// to Float with the exact value, <true/> and <false/> to Bool. Results are auto-released;
// files that are missing, malformed or nested deeper than 256 levels give nothing and a log
// line. Holds no state, so any thread may parse. Static-only.
class PropertyList {
public:
    // The root value of a file found through the file utilities, or of XML text.
    static Ref* readFile(const std::string& filename);
    static Ref* readText(const std::string& text, const std::string& name = "text");
    // The root when it has that kind, else nothing.
    static Dictionary* dictionaryWithContentsOfFile(const std::string& filename);
    static Array* arrayWithContentsOfFile(const std::string& filename);

    // Writes a property list; String, Integer, Float, Double, Bool, Array and Dictionary values
    // are written, others skipped with a log line, integer keys as their decimal text. A
    // relative path is taken below the writable directory. True when the whole file was written.
    static bool writeToFile(const Ref* root, const std::string& path);
    static std::string toText(const Ref* root);

    PropertyList() = delete;
};

} // namespace engine
