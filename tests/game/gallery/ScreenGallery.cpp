#include "tests/game/gallery/ScreenGallery.h"

#include "tests/game/gallery/GalleryStages.h"

#include "engine/core/Director.h"
#include "engine/base/Dictionary.h"
#include "game/modes/ArenaManager.h"
#include "game/modes/ArenaShop.h"
#include "game/ui/MessageBox2.h"
#include "game/ui/PlaceholderUI.h"
#include "game/ui/UIIdTable.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIObject.h"

#include <filesystem>
#include <fstream>

namespace {

// Frames a screen runs before its picture: long enough for its opening actions to settle.
constexpr int kSettleFrames = 10;

// The city and its menu stay open underneath every other screen, as in the game.
bool isHub(int id) { return id == 1 || id == 3; }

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

// Two screens open only with what their openers hand them: the question box takes its texts and
// buttons, the arena shop the goods of the host's remote setting. The gallery hands them the same.
engine::Ref* openingObject(int id)
{
    if (id == MessageBox2::kUiId) {
        engine::Dictionary* data = engine::Dictionary::create();
        setMsgTitle(data, "提示", true);
        setMsgDetail(data, "出售宝箱", true);
        setBtnIndex(data, true, true, false, false);
        return data;
    }
    if (id == ArenaShop::kUiId) {
        ArenaManager::getInstance()->setShopConfig(
            "{\"data\":[{\"itemType\":1,\"itemId\":\"6\",\"itemNums\":10,\"itemPriceType\":6,\"itemPrice\":5},"
            "{\"itemType\":2,\"itemId\":\"1004\",\"itemNums\":1,\"itemPriceType\":6,\"itemPrice\":50}]}");
    }
    return nullptr;
}

// The first line of a text file, "" without one.
std::string firstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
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
    for (const UIIdEntry& row : UIIdTable::entries()) {
        m_shots.push_back(shoot(row.id, row.wrapper, row.screen));
    }
}

GalleryShot ScreenGallery::shoot(int id, const char* wrapper, const char* screen)
{
    GalleryShot shot{id, wrapper, screen, "", ""};
    UIManager* ui = UIManager::shareManager();
    UIObject* opened = ui->getUIObject(id);
    if (!opened) {
        opened = ui->showUIById(id, openingObject(id));
    }
    if (!opened) {
        shot.status = "did not open";
        return shot;
    }
    shot.status = dynamic_cast<PlaceholderUI*>(opened) ? "placeholder" : "built";
    m_engine.step(kSettleFrames);
    const std::string picture = "ui-" + std::to_string(id) + ".png";
    if (draw(picture)) {
        shot.picture = picture;
    } else {
        shot.status += ", the picture could not be written";
    }
    if (!isHub(id)) {
        ui->removeAllUIWithOut({1, 3});
        m_engine.step();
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
             << stage.mission << "<br>" << (drawn ? "once its fighters entered" : "not drawn in this run");
        const std::string roles = firstLine(m_folder + "/" + stageRoles(stage));
        if (drawn && !roles.empty()) {
            page << "<br>" << escaped(roles);
        }
        page << "</figcaption></figure>\n";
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
