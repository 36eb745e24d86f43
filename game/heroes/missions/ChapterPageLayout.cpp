/*
 * Turns a JSON layout file into a list of chapter pages and picks one for a chapter. read() parses
 * the document, readPage() collects one page and readPlace() converts the texts of each mission
 * place. pageFor() then indexes the stored list.
 */
#include "game/heroes/missions/ChapterPageLayout.h"

#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/ui/widgets/WidgetHelpers.h"

#include <rapidjson/document.h>

const char* const ChapterPageLayout::kFile = "data/chapter_page.txt";

namespace {

ChapterMissionPlace readPlace(const rapidjson::Value& place)
{
    ChapterMissionPlace mission;
    mission.image = jsonText(place, "img");
    mission.anchor = pointFromString(jsonText(place, "anchor"));
    mission.position = pointFromString(jsonText(place, "pt"));
    mission.type = jsonText(place, "ty");
    mission.offset = pointFromString(jsonText(place, "offset"));
    return mission;
}

ChapterPage readPage(const rapidjson::Value& layout)
{
    ChapterPage page;
    page.background = jsonText(layout, "bg");
    page.size = sizeFromString(jsonText(layout, "sz"));
    // A page without a "paths" array is still kept, with no places.
    if (const rapidjson::Value* places = jsonArray(layout, "paths")) {
        for (const rapidjson::Value& place : places->GetArray()) {
            page.places.push_back(readPlace(place));
        }
    }
    return page;
}

} // namespace

bool ChapterPageLayout::read(const std::string& file)
{
    rapidjson::Document document;
    if (!readJsonDocument(file, false, document)) {
        return false;
    }
    // Cleared only once the file has parsed, so a failed parse leaves the earlier pages in place.
    m_pages.clear();
    if (const rapidjson::Value* pages = jsonArray(document, "pages")) {
        for (const rapidjson::Value& layout : pages->GetArray()) {
            m_pages.push_back(readPage(layout));
        }
    }
    if (m_pages.empty()) {
        Log::sharedLog()->logInfo(3, "ChapterPageLayout: %s has no page layout", file.c_str());
        return false;
    }
    return true;
}

const ChapterPage& ChapterPageLayout::pageFor(int chapterIndex) const
{
    const int count = static_cast<int>(m_pages.size());
    // Adding count before the second remainder keeps negative indexes in range: with 3 layouts,
    // chapter 4 takes layout 1 and chapter -1 takes layout 2.
    return m_pages[static_cast<size_t>(((chapterIndex % count) + count) % count)];
}
