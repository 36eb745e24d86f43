/*
 * Opens the sample city, shoots the screen table into the gallery folder, then reads the written
 * index back and compares it with the shots. The city must be open before the shooting starts, and
 * the index written before it is read. Expectations in the loop don't stop the test, so one bad
 * screen still leaves the next ones judged.
 */
#include "tests/game/gallery/GalleryFolder.h"
#include "tests/game/gallery/ScreenGallery.h"

#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIManager.h"
#include "tests/game/gallery/SampleCity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A file that can't be opened gives an empty string, so the searches in the index fail instead.
std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(ScreenGalleryTest, EveryIdOfTheTableIsPicturedOrReportedOnTheIndex)
{
    SampleCity city("en_US.UTF-8");
    ASSERT_TRUE(city.open());

    const std::string folder = galleryFolder();
    ScreenGallery gallery(city.engine(), folder);
    gallery.shootIdTable();
    ASSERT_TRUE(gallery.writeIndex());

    ASSERT_EQ(UIIdTable::entries().size(), gallery.shots().size());
    const std::string index = readAll(folder + "/index.html");
    for (const GalleryShot& shot : gallery.shots()) {
        SCOPED_TRACE(shot.id);
        EXPECT_EQ(shot.id == 407 ? "placeholder" : "built", shot.status) << "every screen but 407 is built and opens";
        EXPECT_NE(std::string::npos, index.find("<b>UI " + std::to_string(shot.id) + "</b> " + shot.wrapper));
        for (const std::string& fault : shot.faults) {
            ADD_FAILURE() << "empty, drawn past an edge or showing an error: " << fault;
        }
        // file_size throws on a missing file, which ends the test here.
        if (!shot.picture.empty()) {
            EXPECT_GT(std::filesystem::file_size(folder + "/" + shot.picture), 0u);
        }
    }
    EXPECT_NE(std::string::npos, index.find("unspecified")) << "UI 407 says it was never described";
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(1)) << "the city is still open after the last screen";
}
