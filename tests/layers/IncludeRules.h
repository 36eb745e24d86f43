#pragma once

#include "tests/layers/SourceTree.h"

#include <map>
#include <string>
#include <vector>

namespace layers {

// The folders of engine/ and game/, lowest first; the feature folders share one layer. A folder
// includes only folders of a lower layer (and itself).
const std::vector<std::vector<std::string>>& folderOrder();

// The sub-folders of the folders that have them, by folder, in layers of the same kind: lowest
// first, side by side within a layer. A sub-folder includes the folders it is in and the
// sub-folders of lower layers (with everything inside them); a folder's own files include none of
// its sub-folders.
const std::map<std::string, std::vector<std::vector<std::string>>>& subFolderOrder();

// "engine" for engine/..., the file's folder for game/... ("game/battle/coop" for
// game/battle/coop/BluetoothHelper.h), "" for anything else.
std::string folderOf(const std::string& path);

// One "path:line: ..." per include that breaks the order (it goes up, sideways between feature
// folders or between sub-folders of one layer, out of engine/ and game/, or to a folder in no
// layer), after one per folder that is in no layer, named by its first file.
std::vector<std::string> includeViolations(const std::vector<SourceFile>& files);

// One "circle among a, b, c: a -> b -> a (path:line, path:line)" per group of folders whose
// includes reach each other: the group, then one loop through it with the first include of every
// step.
std::vector<std::string> includeCircles(const std::vector<SourceFile>& files);

} // namespace layers
