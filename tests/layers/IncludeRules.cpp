/*
 * Checks the quoted includes of a source tree against a fixed order of folders, and finds groups
 * of folders whose includes lead back to each other. Both checks collect the includes line by line
 * and reduce each end to its folder. The order check then places the two folders in the layer
 * tables and words what is broken. The circle check ignores the layers: it builds a graph of
 * folders, splits it into strongly connected groups and picks one loop out of each. The tables are
 * static data; all other state is local to a call.
 */
#include "tests/layers/IncludeRules.h"

#include <functional>
#include <map>
#include <set>

namespace layers {

namespace {

// Both from and target are file paths, not folders. The target is the text between the quotes as
// written, and where is the ready "path:line" that messages start with or list.
struct Include {
    std::string from;
    std::string target;
    std::string where;
};

size_t skipBlanks(const std::string& line, size_t at)
{
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
        ++at;
    }
    return at;
}

// The path of a line `#include "path"`; empty for any other line.
std::string quotedInclude(const std::string& line)
{
    size_t at = skipBlanks(line, 0);
    if (at >= line.size() || line[at] != '#') {
        return "";
    }
    // Blanks may stand on both sides of the #, so `  #  include "a/b.h"` still answers a/b.h.
    at = skipBlanks(line, at + 1);
    if (line.compare(at, 7, "include") != 0) {
        return "";
    }
    at = skipBlanks(line, at + 7);
    // An include in angle brackets and a missing closing quote both end in npos, and so in the
    // empty answer.
    const size_t end = at < line.size() && line[at] == '"' ? line.find('"', at + 1) : std::string::npos;
    return end == std::string::npos ? "" : line.substr(at + 1, end - at - 1);
}

// The quoted includes of every file, with "path:line"; includes inside block comments are skipped.
std::vector<Include> includesOf(const std::vector<SourceFile>& files)
{
    std::vector<Include> found;
    for (const SourceFile& file : files) {
        bool inComment = false;
        for (size_t i = 0; i < file.lines.size(); ++i) {
            // Taken before codeOf() moves the state on, so an include that is followed by the
            // start of a block comment on its own line still counts.
            const bool commented = inComment;
            // Called only for its effect on inComment. The path has to come from the raw line,
            // since codeOf() empties literals and would leave `#include ""`.
            codeOf(file.lines[i], inComment);
            const std::string target = commented ? "" : quotedInclude(file.lines[i]);
            if (!target.empty()) {
                found.push_back({file.path, target, file.path + ":" + std::to_string(i + 1)});
            }
        }
    }
    return found;
}

using Layers = std::vector<std::vector<std::string>>;

// The layer of a folder among layers, -1 when it is in none.
int layerIn(const Layers& layers, const std::string& folder)
{
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        for (const std::string& member : layers[layer]) {
            if (member == folder) {
                // The index serves as the height: ruleBroken() compares two of them, and the
                // larger one is the higher layer.
                return static_cast<int>(layer);
            }
        }
    }
    return -1;
}

// The folder and the folders it is in, outermost first: "engine" or "game/<name>", then each
// sub-folder down to the folder itself.
std::vector<std::string> chainOf(const std::string& folder)
{
    if (folder == "engine" || folder.rfind("game/", 0) != 0) {
        return {folder};
    }
    std::vector<std::string> chain;
    // The search starts at 5, just past "game/", so "game" is no link of its own:
    // game/modes/towers/records gives game/modes, game/modes/towers and game/modes/towers/records.
    for (size_t slash = folder.find('/', 5); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        chain.push_back(folder.substr(0, slash));
    }
    chain.push_back(folder);
    return chain;
}

// The layers the folder is ordered in: the top order, or the sub-folder order of its parent.
const Layers* siblingsOf(const std::vector<std::string>& chain, size_t depth)
{
    if (depth == 0) {
        return &folderOrder();
    }
    const auto& subFolders = subFolderOrder();
    const auto found = subFolders.find(chain[depth - 1]);
    // A parent without an entry has no ordered sub-folders, and the null makes isOrdered() refuse
    // the folder.
    return found == subFolders.end() ? nullptr : &found->second;
}

// Each link of the chain has to be listed at its own level, so a known parent is not enough:
// game/battle/ai passes at depth 0 but fails at depth 1, where game/battle lists only screens and
// coop.
bool isOrdered(const std::string& folder)
{
    const std::vector<std::string> chain = chainOf(folder);
    for (size_t depth = 0; depth < chain.size(); ++depth) {
        const Layers* layers = siblingsOf(chain, depth);
        if (!layers || layerIn(*layers, chain[depth]) < 0) {
            return false;
        }
    }
    return true;
}

// Answers the end of a message, or an empty string when the include is allowed. The two folders
// are judged at the first level where their chains part. The caller must pass an ordered `from`
// that differs from `to`; includeViolations() skips the other cases.
std::string ruleBroken(const std::string& from, const std::string& to)
{
    if (to.empty()) {
        return "is outside engine/ and game/ (includes are rooted at the repository)";
    }
    if (!isOrdered(to)) {
        return "reaches " + to + ", which is in no layer of the folder order";
    }
    const std::vector<std::string> fromChain = chainOf(from);
    const std::vector<std::string> toChain = chainOf(to);
    size_t depth = 0;
    // From game/modes/towers/screens to game/modes/arena the chains share game/modes and part at
    // depth 1, where towers and arena stand in one layer, so the include goes sideways.
    while (depth < fromChain.size() && depth < toChain.size() && fromChain[depth] == toChain[depth]) {
        ++depth;
    }
    // The whole chain of `to` was matched, so it is a folder that `from` lies in, which is
    // allowed.
    if (depth == toChain.size()) {
        return "";
    }
    if (depth == fromChain.size()) {
        return "goes up from " + from + " to " + to + " (a folder's own files sit below its sub-folders)";
    }
    // The pointer is not null here: `to` passed isOrdered(), and both chains have the same parent
    // at this depth.
    const Layers& layers = *siblingsOf(fromChain, depth);
    const int fromLayer = layerIn(layers, fromChain[depth]);
    const int toLayer = layerIn(layers, toChain[depth]);
    if (toLayer > fromLayer) {
        return "goes up from " + from + " to " + to;
    }
    if (toLayer == fromLayer) {
        return "goes sideways from " + from + " to " + to +
            (depth == 0 ? " (feature folders meet through hooks)" : " (sub-folders side by side meet through hooks)");
    }
    return "";
}

// Folder edges with the first include that makes each.
std::map<std::string, std::map<std::string, std::string>> folderGraph(const std::vector<SourceFile>& files)
{
    std::map<std::string, std::map<std::string, std::string>> graph;
    for (const Include& include : includesOf(files)) {
        const std::string from = folderOf(include.from);
        const std::string to = folderOf(include.target);
        if (!to.empty() && from != to) {
            // emplace() leaves an existing entry alone, so the edge keeps the first include in
            // file order.
            graph[from].emplace(to, include.where);
            // Makes a node of the target even if it includes nothing itself; groupsOf() and
            // cycleIn() look nodes up with at(), which throws on a missing key.
            graph[to];
        }
    }
    return graph;
}

// Strongly connected groups of the graph (Tarjan), each sorted.
std::vector<std::vector<std::string>> groupsOf(const std::map<std::string, std::map<std::string, std::string>>& graph)
{
    // index numbers the folders in the order of their first visit. low starts as the same number
    // and drops when an edge leads back to an earlier folder that is still on the stack.
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> groups;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& node) {
        index[node] = low[node] = next++;
        stack.push_back(node);
        onStack.insert(node);
        for (const auto& edge : graph.at(node)) {
            if (!index.count(edge.first)) {
                visit(edge.first);
                low[node] = std::min(low[node], low[edge.first]);
            } else if (onStack.count(edge.first)) {
                // A visited folder counts only while it is on the stack. One already popped
                // belongs to a finished group, and lowering low through it would keep this node's
                // group from closing.
                low[node] = std::min(low[node], index[edge.first]);
            }
        }
        // No earlier folder can be reached, so node and everything above it on the stack form one
        // group. With a -> b, b -> a and b -> c, c (index 2) closes alone, b (1) gets low 0 from
        // a, and a (0) then pops b and a together.
        if (low[node] == index[node]) {
            std::vector<std::string> group;
            std::string member;
            do {
                member = stack.back();
                stack.pop_back();
                onStack.erase(member);
                group.push_back(member);
            } while (member != node);
            std::sort(group.begin(), group.end());
            groups.push_back(group);
        }
    };
    for (const auto& node : graph) {
        if (!index.count(node.first)) {
            visit(node.first);
        }
    }
    // Orders the groups by their folder names, so the reports do not depend on the order in which
    // the walk closed them.
    std::sort(groups.begin(), groups.end());
    return groups;
}

// A walk from the group's first folder back to it inside the group, as the folders passed.
std::vector<std::string> cycleIn(const std::vector<std::string>& group,
                                 const std::map<std::string, std::map<std::string, std::string>>& graph)
{
    const std::set<std::string> members(group.begin(), group.end());
    std::vector<std::string> path{group.front()};
    std::set<std::string> seen{group.front()};
    std::function<bool(const std::string&)> walk = [&](const std::string& node) {
        for (const auto& edge : graph.at(node)) {
            if (edge.first == group.front()) {
                path.push_back(edge.first);
                return true;
            }
            // Edges that leave the group cannot lead back and are passed over. A folder that led
            // nowhere is dropped from path but stays in seen, so it is not walked twice.
            if (members.count(edge.first) && seen.insert(edge.first).second) {
                path.push_back(edge.first);
                if (walk(edge.first)) {
                    return true;
                }
                path.pop_back();
            }
        }
        return false;
    };
    // The result can be ignored: in a strongly connected group of two or more a way back exists.
    // It is the first loop found in name order, not necessarily the shortest. For a lone folder
    // the path would hold just that folder.
    walk(group.front());
    return path;
}

} // namespace

// The table is static because siblingsOf() hands out pointers into it.
const std::vector<std::vector<std::string>>& folderOrder()
{
    static const std::vector<std::vector<std::string>> order = {
        {"engine"},
        {"game/common"},
        {"game/data"},
        {"game/ui"},
        {"game/host"},
        {"game/battle", "game/heroes", "game/city", "game/modes", "game/shop"},
        {"game/app"},
    };
    return order;
}

// Keys and members are full paths, since layerIn() compares whole strings. A nested folder needs
// an entry at every level: game/modes/towers/records relies on game/modes listing
// game/modes/towers and on game/modes/towers listing records.
const std::map<std::string, std::vector<std::vector<std::string>>>& subFolderOrder()
{
    static const std::map<std::string, std::vector<std::vector<std::string>>> order = {
        {"game/data",
         {{"game/data/tables", "game/data/guide", "game/data/battle"},
          {"game/data/hub"},
          {"game/data/heroes", "game/data/missions"}}},
        {"game/ui",
         {{"game/ui/widgets", "game/ui/events", "game/ui/text"},
          {"game/ui/views", "game/ui/animation"},
          {"game/ui/screens"},
          {"game/ui/tabs"}}},
        {"game/battle", {{"game/battle/screens"}, {"game/battle/coop"}}},
        {"game/heroes", {{"game/heroes/selection"}, {"game/heroes/missions", "game/heroes/screens"}}},
        {"game/modes", {{"game/modes/arena", "game/modes/towers"}, {"game/modes/hub"}}},
        {"game/modes/towers", {{"game/modes/towers/records"}, {"game/modes/towers/screens"}}},
        {"game/shop",
         {{"game/shop/videos", "game/shop/offers"}, {"game/shop/activities", "game/shop/chests"}, {"game/shop/store"}}},
    };
    return order;
}

std::string folderOf(const std::string& path)
{
    if (path.rfind("engine/", 0) == 0) {
        return "engine";
    }
    if (path.rfind("game/", 0) == 0) {
        // The prefix guarantees a slash to find, so a file directly in game/ answers "game", which
        // is in no layer.
        return path.substr(0, path.rfind('/'));
    }
    return "";
}

std::vector<std::string> includeViolations(const std::vector<SourceFile>& files)
{
    std::vector<std::string> violations;
    std::set<std::string> unplaced;
    for (const SourceFile& file : files) {
        const std::string folder = folderOf(file.path);
        // insert() tells whether the folder is new, so a folder with many files is reported once,
        // under the first of them.
        if (!isOrdered(folder) && unplaced.insert(folder).second) {
            violations.push_back(file.path + ":1: the folder " + folder + " is in no layer of the folder order");
        }
    }
    for (const Include& include : includesOf(files)) {
        const std::string from = folderOf(include.from);
        const std::string to = folderOf(include.target);
        // An unplaced folder has no layer to compare from. Its own line above stands for it, and
        // ruleBroken() must not see it.
        if (from == to || unplaced.count(from)) {
            continue;
        }
        const std::string broken = ruleBroken(from, to);
        if (!broken.empty()) {
            violations.push_back(include.where + ": include \"" + include.target + "\" " + broken);
        }
    }
    return violations;
}

std::vector<std::string> includeCircles(const std::vector<SourceFile>& files)
{
    const auto graph = folderGraph(files);
    std::vector<std::string> circles;
    for (const std::vector<std::string>& group : groupsOf(graph)) {
        // Most folders end up in a group of their own, which is no circle; folderGraph() keeps no
        // edges from a folder to itself.
        if (group.size() < 2) {
            continue;
        }
        const std::vector<std::string> cycle = cycleIn(group, graph);
        std::string steps;
        std::string where;
        // The first folder stands at both ends of cycle, so each neighbouring pair is an edge of
        // the graph, and the last folder is added after the loop.
        for (size_t i = 0; i + 1 < cycle.size(); ++i) {
            steps += cycle[i] + " -> ";
            where += (i ? ", " : "") + graph.at(cycle[i]).at(cycle[i + 1]);
        }
        std::string among;
        for (const std::string& folder : group) {
            among += (among.empty() ? "" : ", ") + folder;
        }
        circles.push_back("circle among " + among + ": " + steps + cycle.back() + " (" + where + ")");
    }
    return circles;
}

} // namespace layers
