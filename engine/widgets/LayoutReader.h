#pragma once

#include "engine/base/Size.h"

#include <map>
#include <string>

namespace engine {
namespace ui {

class Widget;

// Reads the UI editor's JSON export (docs/layout-format.md): a design size and a widget tree.
// A missing or malformed file, or one without a widget tree, yields nothing and a log line;
// fields it does not know are ignored, and so is a widget of an unknown class with its subtree.
class LayoutReader {
public:
    static LayoutReader* getInstance();

    // The root widget, auto-released, or nothing.
    Widget* widgetFromJsonFile(const std::string& fileName);
    // The design size of the last file of that name read; zero when none was.
    Size getFileDesignSize(const std::string& fileName) const;

private:
    LayoutReader() = default;

    std::map<std::string, Size> m_designSizes;
};

} // namespace ui
} // namespace engine
