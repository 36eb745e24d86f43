// Checks that keep the docs true to the code where that is cheap: the paths and the tests they
// name exist, the architecture page counts the headers of the folders it lists, and the list of
// screens bound at load is the one the connect functions bind.
#include "game/app/HookConnections.h"
#include "game/ui/screens/UIIdTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QV_SOURCE_DIR;

std::string readFile(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// README.md and every page of docs/, by their names in the source tree.
std::map<std::string, std::string> docPages()
{
    std::map<std::string, std::string> pages{{"README.md", readFile(kSource / "README.md")}};
    for (const fs::directory_entry& entry : fs::directory_iterator(kSource / "docs")) {
        if (entry.path().extension() == ".md") {
            pages["docs/" + entry.path().filename().string()] = readFile(entry.path());
        }
    }
    return pages;
}

// The words of a text that name a file or folder of the source tree: they start with one of its
// top folders. Words with a stand-in part ("<id>", "*", "...") name a family of files, not one.
std::set<std::string> namedPaths(const std::string& text)
{
    static const std::regex path(
        R"((^|[\s(`"])((engine|game|tests|scripts|assets|tools|java|docs|bench|cmake)/[^\s`"(),;:]*))");
    std::set<std::string> paths;
    for (std::sregex_iterator it(text.begin(), text.end(), path), end; it != end; ++it) {
        std::string name = (*it)[2];
        while (!name.empty() && (name.back() == '.' || name.back() == '\'')) {
            name.pop_back();
        }
        if (name.find_first_of("<>*{}") == std::string::npos && name.find("...") == std::string::npos) {
            paths.insert(name);
        }
    }
    return paths;
}

// Every test case of the C++ tests as "Suite.Name", and every JVM test as "jvm.Name".
std::set<std::string> testCases()
{
    std::set<std::string> cases;
    static const std::regex test(R"(\bTEST(_F|_P)?\(\s*(\w+),\s*(\w+)\s*\))");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource / "tests")) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        const std::string source = readFile(entry.path());
        for (std::sregex_iterator it(source.begin(), source.end(), test), end; it != end; ++it) {
            cases.insert((*it)[2].str() + "." + (*it)[3].str());
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(kSource / "tests/jvm")) {
        if (entry.is_directory()) {
            cases.insert("jvm." + entry.path().filename().string());
        }
    }
    return cases;
}

// The test names a text gives in backticks: `Suite.Name`, `Suite.*`, `Suite*.*` or
// `Suite.Start...`, both parts capitalised (a file name or a Java method is not a test).
std::vector<std::string> namedTests(const std::string& text)
{
    static const std::regex name(R"(`((jvm|[A-Z][A-Za-z0-9]*\*?)\.([A-Z][A-Za-z0-9_]*(\.\.\.)?|\*))`)");
    std::vector<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

// A named test matches a case: the suite whole or by its start (before a "*"), the name whole,
// any ("*") or by its start (before "...").
bool matches(const std::string& pattern, const std::string& testCase)
{
    const size_t dot = pattern.find('.');
    std::string suite = pattern.substr(0, dot);
    std::string name = pattern.substr(dot + 1);
    const size_t caseDot = testCase.find('.');
    const std::string caseSuite = testCase.substr(0, caseDot);
    const std::string caseName = testCase.substr(caseDot + 1);
    const bool suitePrefix = !suite.empty() && suite.back() == '*';
    if (suitePrefix) {
        suite.pop_back();
    }
    const bool suiteOk = suitePrefix ? caseSuite.rfind(suite, 0) == 0 : caseSuite == suite;
    if (name == "*") {
        return suiteOk;
    }
    const bool namePrefix = name.size() > 3 && name.compare(name.size() - 3, 3, "...") == 0;
    if (namePrefix) {
        name.resize(name.size() - 3);
    }
    return suiteOk && (namePrefix ? caseName.rfind(name, 0) == 0 : caseName == name);
}

// The ids of a list such as "60 to 62, 70 and 413": a range holds every id of the table in it.
std::set<int> idsOfList(const std::string& list)
{
    std::set<int> ids;
    static const std::regex part(R"((\d+)( to (\d+))?)");
    for (std::sregex_iterator it(list.begin(), list.end(), part), end; it != end; ++it) {
        const int first = std::stoi((*it)[1]);
        const int last = (*it)[3].matched ? std::stoi((*it)[3]) : first;
        for (const UIIdEntry& row : UIIdTable::entries()) {
            if (row.id >= first && row.id <= last) {
                ids.insert(row.id);
            }
        }
    }
    return ids;
}

// The table of docs/ui-registry.md whose rows read "| `connectX` | ids |".
std::map<std::string, std::set<int>> boundAtLoadInTheDoc()
{
    const std::string doc = readFile(kSource / "docs/ui-registry.md");
    static const std::regex row(R"(\| `(connect\w+)` \| ([^|]+) \|)");
    std::map<std::string, std::set<int>> bound;
    for (std::sregex_iterator it(doc.begin(), doc.end(), row), end; it != end; ++it) {
        bound[(*it)[1]] = idsOfList((*it)[2]);
    }
    return bound;
}

std::set<int> boundIds()
{
    std::set<int> ids;
    for (const UIIdEntry& row : UIIdTable::entries()) {
        if (row.create) {
            ids.insert(row.id);
        }
    }
    return ids;
}

// The ids the connect function binds that were not bound before it ran.
std::set<int> boundBy(void (*connect)())
{
    const std::set<int> before = boundIds();
    connect();
    std::set<int> added;
    for (int id : boundIds()) {
        if (!before.count(id)) {
            added.insert(id);
        }
    }
    return added;
}

// A path names a file or folder, or a class by its files ("game/app/AppDelegate"), of the source
// tree or of the layers fixture tree, which mirrors it.
bool inTheSourceTree(const std::string& path)
{
    for (const fs::path& root : {kSource, kSource / "tests/fixtures/layers"}) {
        for (const char* extension : {"", ".h", ".cpp"}) {
            if (fs::exists(root / (path + extension))) {
                return true;
            }
        }
    }
    return false;
}

// A page without its fenced blocks: they hold commands and rows to type, such as the files a
// worked example creates, not claims about the tree.
std::string proseOf(const std::string& text)
{
    static const std::regex fenced("```[^`]*```");
    return std::regex_replace(text, fenced, "");
}

TEST(Docs, EveryPathTheyNameIsInTheSourceTree)
{
    size_t named = 0;
    for (const auto& [page, text] : docPages()) {
        for (const std::string& path : namedPaths(proseOf(text))) {
            EXPECT_TRUE(inTheSourceTree(path)) << page << " names " << path;
            ++named;
        }
    }
    EXPECT_GT(named, 200u);
}

TEST(Docs, EveryTestTheyNameExists)
{
    const std::set<std::string> cases = testCases();
    ASSERT_GT(cases.size(), 500u);
    for (const auto& [page, text] : docPages()) {
        for (const std::string& name : namedTests(text)) {
            bool found = false;
            for (const std::string& testCase : cases) {
                found = found || matches(name, testCase);
            }
            EXPECT_TRUE(found) << page << " names the test " << name;
        }
    }
}

// The rows "| `game/x` | n | ... |" of docs/architecture.md's table of sub-folders: n headers.
TEST(Docs, TheArchitecturePageCountsTheHeadersOfEachFolderItLists)
{
    const std::string doc = readFile(kSource / "docs/architecture.md");
    static const std::regex row(R"(\| `(game/[\w/]+)` \| (\d+) \|)");
    size_t rows = 0;
    for (std::sregex_iterator it(doc.begin(), doc.end(), row), end; it != end; ++it, ++rows) {
        size_t headers = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(kSource / (*it)[1].str())) {
            headers += entry.path().extension() == ".h";
        }
        EXPECT_EQ(std::to_string(headers), (*it)[2].str()) << (*it)[1];
    }
    EXPECT_GT(rows, 10u);
}

TEST(Docs, TheScreensBoundAtLoadAreTheOnesTheRegistryPageLists)
{
    const std::map<std::string, void (*)()> connects{
        {"connectBattle", &HookConnections::connectBattle}, {"connectCity", &HookConnections::connectCity},
        {"connectShop", &HookConnections::connectShop},     {"connectModes", &HookConnections::connectModes},
        {"connectHeroes", &HookConnections::connectHeroes},
    };
    const std::map<std::string, std::set<int>> listed = boundAtLoadInTheDoc();
    ASSERT_EQ(listed.size(), connects.size()) << "one row per connect function that binds screens";
    for (const auto& [name, connect] : connects) {
        ASSERT_TRUE(listed.count(name)) << name;
        EXPECT_EQ(listed.at(name), boundBy(connect)) << name;
    }
    std::set<int> unbound;
    for (const UIIdEntry& row : UIIdTable::entries()) {
        if (!row.create) {
            unbound.insert(row.id);
        }
    }
    EXPECT_EQ(unbound, (std::set<int>{2, 219, 407})) << "the loading screens, bound by the root scene, and the placeholder";
}

} // namespace
