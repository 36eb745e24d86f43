#pragma once

#include "engine/render/Renderer.h"
#include "game/ui/screens/UIIdTable.h"
#include "tests/support/HeadlessEngine.h"

#include <ostream>
#include <string>
#include <vector>

// One picture of the gallery: the id it was opened by, its names, and what became of it.
struct GalleryShot {
    int id;
    std::string wrapper;
    std::string screen;
    std::string picture; // the file name under the gallery folder, empty when nothing was drawn
    std::string status;  // "built", "placeholder" or why the screen did not open
    // What a player could not use in the picture: "empty", "drawn past the right edge",
    // "error toast: <text>"; none for a sound picture.
    std::vector<std::string> faults;
    // Findings that are right for the screen, each with why.
    std::vector<std::string> reasoned;
};

class UIObject;

// Draws every screen of the UI id table, as ScreenTour opens it over the city, into a PNG under
// the gallery folder; a screen that cannot open is reported, never fatal. writeIndex() then
// lists them all on an HTML page.
class ScreenGallery {
public:
    ScreenGallery(qvtest::HeadlessEngine& engine, const std::string& folder);
    ~ScreenGallery();

    void shootIdTable();
    bool writeIndex() const;
    const std::vector<GalleryShot>& shots() const { return m_shots; }

    // The note the table's rows carry on the index beside their status.
    static std::string noteFor(int id);

private:
    GalleryShot shoot(const UIIdEntry& row, UIObject* opened);
    bool draw(const std::string& picture);
    static std::vector<std::string> findingsOf(int id);
    static void sortFindings(GalleryShot& shot, const std::vector<std::string>& findings);
    void writeStages(std::ostream& page) const;

    qvtest::HeadlessEngine& m_engine;
    std::string m_folder;
    engine::Renderer m_renderer{960, 640};
    std::vector<GalleryShot> m_shots;
};
