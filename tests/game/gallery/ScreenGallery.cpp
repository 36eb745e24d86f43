#include "tests/game/gallery/ScreenGallery.h"

#include "tests/game/gallery/GalleryStages.h"

#include "engine/core/Director.h"
#include "game/ui/PlaceholderUI.h"
#include "game/ui/UIIdTable.h"
#include "game/ui/UIObject.h"
#include "tests/game/gallery/ScreenTour.h"

#include <filesystem>
#include <fstream>

namespace {

std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

ScreenGallery::ScreenGallery(qvtest::HeadlessEngine& engine, const std::string& folder)
    : m_engine(engine), m_folder(folder)
{
    std::filesystem::create_directories(m_folder);
    engine::Director::getInstance()->setRenderTarget(&m_renderer);
}

ScreenGallery::~ScreenGallery() { engine::Director::getInstance()->setRenderTarget(nullptr); }

void ScreenGallery::shootIdTable()
{
    ScreenTour(m_engine).visitIdTable([this](const UIIdEntry& row, UIObject* opened) {
        m_shots.push_back(shoot(row, opened));
    });
}

GalleryShot ScreenGallery::shoot(const UIIdEntry& row, UIObject* opened)
{
    GalleryShot shot{row.id, row.wrapper, row.screen, "", ""};
    if (!opened) {
        shot.status = "did not open";
        return shot;
    }
    shot.status = dynamic_cast<PlaceholderUI*>(opened) ? "placeholder" : "built";
    const std::string picture = "ui-" + std::to_string(row.id) + ".png";
    if (draw(picture)) {
        shot.picture = picture;
    } else {
        shot.status += ", the picture could not be written";
    }
    return shot;
}

bool ScreenGallery::draw(const std::string& picture)
{
    m_engine.step();
    return m_renderer.saveToPNG(m_folder + "/" + picture);
}

std::string ScreenGallery::noteFor(int id)
{
    if (id == 407) {
        return "unspecified: what this screen shows was never described, so it stays a placeholder";
    }
    return "";
}

// The stages' pictures come from their own runs (GalleryStagesTest); a stage without one says so.
void ScreenGallery::writeStages(std::ostream& page) const
{
    page << "<h2>Battle stages</h2>\n";
    for (const GalleryStage& stage : galleryStages()) {
        const std::string picture = stagePicture(stage);
        page << "<figure id=\"stage-" << stage.name << "\">";
        const bool drawn = std::filesystem::exists(m_folder + "/" + picture);
        if (drawn) {
            page << "<img src=\"" << picture << "\" alt=\"" << stage.name << "\">";
        }
        page << "<figcaption><b>" << stage.name << "</b> mission type " << stage.type << ", mission "
             << stage.mission << "<br>" << (drawn ? "a second into the battle" : "not drawn in this run")
             << "</figcaption></figure>\n";
    }
}

bool ScreenGallery::writeIndex() const
{
    std::ofstream page(m_folder + "/index.html");
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screen gallery</title>\n"
         << "<style>body{font-family:sans-serif}figure{display:inline-block;margin:8px;width:320px;"
            "vertical-align:top}img{width:320px;border:1px solid #888}</style></head><body>\n"
         << "<h1>Screen gallery</h1>\n<p>Every screen of the UI id table, opened over the city of the "
            "sample package.</p>\n";
    for (const GalleryShot& shot : m_shots) {
        page << "<figure id=\"ui-" << shot.id << "\">";
        if (!shot.picture.empty()) {
            page << "<img src=\"" << escaped(shot.picture) << "\" alt=\"UI " << shot.id << "\">";
        }
        page << "<figcaption><b>UI " << shot.id << "</b> " << escaped(shot.wrapper) << " / "
             << escaped(shot.screen) << "<br>" << escaped(shot.status);
        const std::string note = noteFor(shot.id);
        if (!note.empty()) {
            page << "<br><i>" << escaped(note) << "</i>";
        }
        page << "</figcaption></figure>\n";
    }
    writeStages(page);
    page << "</body></html>\n";
    return static_cast<bool>(page);
}
