#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"

#include <string>
#include <vector>

// The place of one mission on a chapter page.
struct ChapterMissionPlace {
    std::string image;    // below "campaign/"
    engine::Point anchor; // of the mission node and its picture
    engine::Point position;
    std::string type;     // "1" ordinary, "2" boss, any other: a button without images
    engine::Point offset; // of the mission button inside the node
};

// One page layout: its background (below "campaign/"), its size and its mission places in order.
struct ChapterPage {
    std::string background;
    engine::Size size;
    std::vector<ChapterMissionPlace> places;
};

// The look of the story chapters' pages, read from the plain JSON file "data/chapter_page.txt"
// (stored with ".sc" appended). Every value is a JSON text; points and sizes are "x,y".
class ChapterPageLayout {
public:
    static const char* const kFile;

    // False (logged) when the file is missing, empty, does not parse or has no page layout.
    bool read(const std::string& file = kFile);
    // The layout of a chapter counted from 0: the layouts repeat in turn. Only after a good read.
    const ChapterPage& pageFor(int chapterIndex) const;
    size_t pageCount() const { return m_pages.size(); }

private:
    std::vector<ChapterPage> m_pages;
};
