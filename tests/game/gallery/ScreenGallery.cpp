/*
 * Turns a tour of the UI id table into PNG pictures and an HTML index that says which screens look
 * wrong. ScreenTour calls back for each row while its screen is still open; the callback draws a
 * frame, saves it, checks it for faults and keeps the outcome in m_shots. Findings listed as right
 * for a screen are set apart from the faults, with their reason. writeIndex() only reads m_shots
 * and the files in the folder, so the pictures have to be taken first. The gallery's own renderer
 * is the Director's render target for as long as the gallery lives.
 */
#include "tests/game/gallery/ScreenGallery.h"

#include "tests/game/gallery/GalleryStages.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/common/VZLanguage.h"
#include "game/ui/screens/PlaceholderUI.h"
#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/gallery/PictureCheck.h"
#include "tests/game/gallery/ScreenTour.h"
#include "tests/support/ToastTitles.h"

#include <filesystem>
#include <fstream>

namespace {

// Makes text fit for HTML content and for attributes in double quotes; a single quote passes
// through unchanged. The input is read once, character by character, so the ampersand of an entity
// just added is not escaped again.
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

// The texts of the toasts that say a request or its data failed.
bool isErrorText(const std::string& text)
{
    VZLanguage* language = VZLanguage::share();
    for (const std::string& key : {std::string("网络连接失败"), std::string("Networking Error,Error Code:"),
                                   std::string("联网加载数据错误，请稍后重试！"),
                                   std::string("获取赛季数据失败，请稍后再次尝试。")}) {
        // A toast may carry the key itself or its translation, so both are tried.
        for (const std::string& shown : {key, language->getString(key)}) {
            // With start position 0, rfind can only match at the beginning, which makes this a
            // prefix test: a toast "Networking Error,Error Code:404" matches whatever number
            // follows the colon.
            if (text.rfind(shown, 0) == 0) {
                return true;
            }
        }
    }
    return false;
}

// Findings that some screens show by design, and why they are right.
struct ReasonedFinding {
    int id;
    const char* finding;
    const char* why;
};

// The finding texts are compared whole with those findingsOf() builds, so a change of wording
// there must be made here too, or the finding turns into a fault. The list is built on the first
// call and kept, which lets whyRight() return pointers to its reasons.
const std::vector<ReasonedFinding>& reasonedFindings()
{
    static const char* const kTower = "the tower's floor panels run on above and below the window: the column "
                                      "scrolls a floor at a time";
    static const char* const kProbe = "a developer's overlay over a running battle: text buttons only, and its "
                                      "marker sprite is centred on the window's lower-left corner, as described";
    static const std::vector<ReasonedFinding> findings = {
        {219, "empty", "a small spinner over a paused battle, as described; nothing in the game opens it"},
        {404, "drawn past the top edge", kTower},
        {404, "drawn past the bottom edge", kTower},
        {407, "empty", "a placeholder: what this screen shows was never described"},
        {441, "drawn past the top edge", kTower},
        {441, "drawn past the bottom edge", kTower},
        {10000, "empty", kProbe},
        {10000, "drawn past the left edge", kProbe},
        {10000, "drawn past the bottom edge", kProbe},
    };
    return findings;
}

// Both the id and the exact text must match; nullptr means that the finding counts as a fault. For
// 404, "drawn past the top edge" gives the tower's reason, while "drawn past the left edge" gives
// nullptr.
const char* whyRight(int id, const std::string& finding)
{
    for (const ReasonedFinding& known : reasonedFindings()) {
        if (known.id == id && finding == known.finding) {
            return known.why;
        }
    }
    return nullptr;
}

// The first line of a text file, "" without one.
std::string firstLine(const std::string& path)
{
    // A file that cannot be opened needs no check: getline fails and leaves the line empty.
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

} // namespace

ScreenGallery::ScreenGallery(qvtest::HeadlessEngine& engine, const std::string& folder)
    : m_engine(engine), m_folder(folder)
{
    // Missing parent folders are created too, and a folder that already exists is no error; any
    // other failure throws.
    std::filesystem::create_directories(m_folder);
    engine::Director::getInstance()->setRenderTarget(&m_renderer);
}

// The Director holds a plain pointer to m_renderer, which ends with the gallery, so it has to be
// taken back here.
ScreenGallery::~ScreenGallery() { engine::Director::getInstance()->setRenderTarget(nullptr); }

void ScreenGallery::shootIdTable()
{
    // The picture must be taken inside the callback, because the tour closes the screen and clears
    // its toasts as soon as the callback returns. A row whose screen did not open gets a shot as
    // well, so m_shots has one entry per visited row, in table order.
    ScreenTour(m_engine).visitIdTable([this](const UIIdEntry& row, UIObject* opened) {
        m_shots.push_back(shoot(row, opened));
    });
}

GalleryShot ScreenGallery::shoot(const UIIdEntry& row, UIObject* opened)
{
    // The values follow the order of GalleryShot's members; the two lists of findings start out
    // empty.
    GalleryShot shot{row.id, row.wrapper, row.screen, "", ""};
    if (!opened) {
        shot.status = "did not open, or closed itself before its picture";
        return shot;
    }
    // The type is read before draw() steps the engine; after that only the row's id is used, not
    // the pointer.
    shot.status = dynamic_cast<PlaceholderUI*>(opened) ? "placeholder" : "built";
    const std::string picture = "ui-" + std::to_string(row.id) + ".png";
    // The name is stored only once the file is written, so the index never links a picture that
    // failed to save. The findings are looked for after the draw, on the frame that was saved.
    if (draw(picture)) {
        shot.picture = picture;
        sortFindings(shot, findingsOf(row.id));
    } else {
        shot.status += ", the picture could not be written";
    }
    return shot;
}

// The screen on its own (the city and its menu hidden, unless it is one of them) and the toasts
// over it.
std::vector<std::string> ScreenGallery::findingsOf(int id)
{
    std::vector<engine::Node*> underneath;
    // For a hub's own picture only the other hub is left out: id 1 leaves out 3, and id 404 leaves
    // out both. A hub that is not open has no layer to add.
    for (int hub : {1, 3}) {
        UIObject* wrapper = UIManager::shareManager()->getUIObject(hub);
        if (hub != id && wrapper) {
            underneath.push_back(wrapper->getLayer());
        }
    }
    const engine::Size& window = engine::Director::getInstance()->getWinSize();
    const PictureCheck check(engine::Director::getInstance()->getRunningScene(), underneath,
                             static_cast<int>(window.width), static_cast<int>(window.height));
    std::vector<std::string> faults;
    if (check.isEmpty()) {
        faults.push_back("empty");
    }
    for (const std::string& edge : check.edgesPassed()) {
        // The edge's name completes the text that reasonedFindings() lists, for example "drawn
        // past the top edge".
        faults.push_back("drawn past the " + edge + " edge");
    }
    // The toasts on screen are those this screen has raised, since the tour removes them after
    // each one it closes.
    for (const std::string& title : qvtest::toastTitles()) {
        if (isErrorText(title)) {
            faults.push_back("error toast: " + title);
        }
    }
    return faults;
}

// Every finding ends up in exactly one of the two lists, in the order it was found; only those
// without a known reason become faults.
void ScreenGallery::sortFindings(GalleryShot& shot, const std::vector<std::string>& findings)
{
    for (const std::string& finding : findings) {
        if (const char* why = whyRight(shot.id, finding)) {
            shot.reasoned.push_back(finding + ", which is right: " + why);
        } else {
            shot.faults.push_back(finding);
        }
    }
}

bool ScreenGallery::draw(const std::string& picture)
{
    // The frame has to be stepped first so that the renderer holds the screen as it is now, not as
    // it was a frame earlier.
    m_engine.step();
    return m_renderer.saveToPNG(m_folder + "/" + picture);
}

std::string ScreenGallery::noteFor(int id)
{
    // The empty string for other ids makes writeIndex() leave the note out.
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
        // The stage pictures are not in m_shots, so the file in the folder is what tells whether a
        // stage has one.
        const bool drawn = std::filesystem::exists(m_folder + "/" + picture);
        if (drawn) {
            page << "<img src=\"" << picture << "\" alt=\"" << stage.name << "\">";
        }
        page << "<figcaption><b>" << stage.name << "</b> mission type " << stage.type << ", mission "
             << stage.mission << "<br>" << (drawn ? "once its fighters entered" : "not drawn in this run");
        const std::string roles = firstLine(m_folder + "/" + stageRoles(stage));
        if (drawn && !roles.empty()) {
            page << "<br>" << escaped(roles);
        }
        engine::Image shown;
        // The order of the conditions matters: the image is loaded only when the file exists, and
        // tested for emptiness only when it loaded.
        if (drawn && shown.initWithFile(m_folder + "/" + picture) && PictureCheck::isEmptyPicture(shown)) {
            page << "<br><b class=\"fault\">empty</b>";
        }
        page << "</figcaption></figure>\n";
    }
}

bool ScreenGallery::writeIndex() const
{
    // An index from an earlier run is overwritten. If the file cannot be opened the stream stays
    // failed and ignores the writes below, and the result is false.
    std::ofstream page(m_folder + "/index.html");
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screen gallery</title>\n"
         << "<style>body{font-family:sans-serif}figure{display:inline-block;margin:8px;width:320px;"
            "vertical-align:top}img{width:320px;border:1px solid #888}.fault{color:#b00}</style></head><body>\n"
         << "<h1>Screen gallery</h1>\n<p>Every screen of the UI id table, opened over the city of the "
            "sample package.</p>\n";
    for (const GalleryShot& shot : m_shots) {
        page << "<figure id=\"ui-" << shot.id << "\">";
        if (!shot.picture.empty()) {
            page << "<img src=\"" << escaped(shot.picture) << "\" alt=\"UI " << shot.id << "\">";
        }
        page << "<figcaption><b>UI " << shot.id << "</b> " << escaped(shot.wrapper) << " / "
             << escaped(shot.screen) << "<br>" << escaped(shot.status);
        // Faults stand out through the style class; the findings with a reason follow as plain
        // text.
        for (const std::string& fault : shot.faults) {
            page << "<br><b class=\"fault\">" << escaped(fault) << "</b>";
        }
        for (const std::string& finding : shot.reasoned) {
            page << "<br>" << escaped(finding);
        }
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
