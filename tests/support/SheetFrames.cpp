/*
 * Reads a sheet's property list from the sample package and returns the keys of its frames
 * dictionary as a sorted set.
 */
#include "tests/support/SheetFrames.h"

#include "engine/assets/PropertyList.h"
#include "engine/base/Dictionary.h"

#include <filesystem>

namespace qvtest {

std::set<std::string> sheetFrames(const std::string& sheetPlist)
{
    std::set<std::string> names;
    const std::string path = std::string(QV_PACKAGE_DIR) + "/" + sheetPlist;
    engine::Dictionary* sheet = std::filesystem::exists(path) ? engine::PropertyList::dictionaryWithContentsOfFile(path) : nullptr;
    engine::Dictionary* frames = sheet ? dynamic_cast<engine::Dictionary*>(sheet->objectForKey("frames")) : nullptr;
    // An empty dictionary stands in when the file, the frames entry or its dictionary type is
    // missing, so the loop does nothing.
    for (const auto& element : frames ? *frames : *engine::Dictionary::create()) {
        names.insert(element.getStrKey());
    }
    return names;
}

} // namespace qvtest
