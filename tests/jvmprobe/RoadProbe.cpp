// Test-only entry points of the JVM tests' player (classes jvmsupport.Screens and
// jvmsupport.BattleView): what is open, where a screen shows a button, what the save and the
// settings store hold and what the battle's roles are doing. They only read, apart from the
// engine clock, which a run fixes so that the game's time and chance repeat, and the console,
// which a quiet run sends to a file.
#include "engine/assets/TextureCache.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/ext/ControlButton.h"
#include "engine/platform/JniHelper.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Widget.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZControlButton.h"
#include "game/battle/screens/VZFailedView.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZResultManager.h"
#include "game/battle/VZRole.h"
#include "game/battle/VZSkillControlButton.h"
#include "game/battle/screens/VZWinView.h"
#include "game/common/StringUtils.h"
#include "game/city/YunComLayer.h"
#include "game/data/DBUtil.h"
#include "game/heroes/selection/VZBuyRoleAlertView.h"
#include "game/heroes/selection/VZMissionSelectRoleItemPresenter.h"
#include "game/heroes/selection/VZMissionSelectRoleItemView.h"
#include "game/heroes/selection/VZMissionSelectRoleView.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/AppHooks.h"
#include "game/shop/chests/NewChestView.h"
#include "game/shop/chests/NewChestViewItem.h"
#include "game/shop/store/NewShopItem.h"
#include "game/shop/store/NewShopLayer.h"
#include "game/ui/views/VZPageLayer.h"
#include "game/shop/chests/VZChestOneTimeView.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/jvmprobe/PilotDriver.h"
#include "tests/jvmprobe/ScreenNodes.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>

using engine::JniHelper;

// The sanitizers' report stream, present only in a sanitized build.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));

namespace {

using jvmprobe::openScreen;
using jvmprobe::shown;

using Finder = std::function<engine::Node*()>;

template <typename Screen, typename Button>
Finder on(int id, Button* (Screen::*get)() const)
{
    return [id, get]() -> engine::Node* {
        Screen* screen = openScreen<Screen>(id);
        return screen ? (screen->*get)() : nullptr;
    };
}

// The buttons of the screens built in code, which carry no names.
const std::map<std::string, Finder>& codeButtons()
{
    using Hud = FightControlLayer;
    using Selection = VZMissionSelectRoleView;
    static const std::map<std::string, Finder> buttons = {
        {"0:left", on(0, &Hud::getBtnLeft)},
        {"0:right", on(0, &Hud::getBtnRight)},
        {"0:attack", on(0, &Hud::getBtnAttack)},
        {"0:jump", on(0, &Hud::getBtnJump)},
        {"0:pause", on(0, &Hud::getBtnPause)},
        {"0:switch", on(0, &Hud::getBtnSwitch)},
        {"11:sure", on(11, &Selection::getBtnSure)},
        {"11:close", on(11, &Selection::getBtnClose)},
        {"40:quit", on(40, &VZFailedView::getBtnQuit)},
        {"40:relife", on(40, &VZFailedView::getBtnRelife)},
        {"41:quit", on(41, &VZWinView::getContBtnQuit)},
        {"41:again", on(41, &VZWinView::getContBtnAgain)},
        {"41:next", on(41, &VZWinView::getContBtnNextMission)},
        {"60:close", on(60, &NewChestView::getBtnClose)},
        {"84:sure", on(84, &VZBuyRoleAlertView::getBtnSure)},
        {"207:confirm", on(207, &YunComLayer::getConfirmButton)},
        {"61:close", on(61, &VZChestOneTimeView::getBtnClose)},
    };
    return buttons;
}

// The first node below root (depth first) of the type that is on show and passes the test.
template <typename Type>
Type* firstShown(engine::Node* root, const std::function<bool(Type*)>& passes = [](Type*) { return true; })
{
    for (engine::Node* child : root ? root->getChildren() : std::vector<engine::Node*>()) {
        if (auto* found = dynamic_cast<Type*>(child); found && shown(found) && passes(found)) {
            return found;
        }
        if (Type* found = firstShown<Type>(child, passes)) {
            return found;
        }
    }
    return nullptr;
}

// Buttons of repeated cells: "70:cellN" the shop cell tagged N of the page in view, "212:heroN"
// the hero of row N of recruiting, "60:one" the single draw of the first chest shown, "11:heroID"
// the hero ID's cell of the line-up's table.
engine::Node* cellButton(int id, const std::string& name)
{
    UIObject* ui = UIManager::shareManager()->getUIObject(id);
    engine::Node* layer = ui ? ui->getLayer() : nullptr;
    if (id == 70 && name.rfind("cell", 0) == 0) {
        NewShopLayer* shop = openScreen<NewShopLayer>(70);
        engine::Node* pages = shop ? shop->getPageLayer()->getContainer() : nullptr;
        const engine::Point view = shop ? shop->getPageLayer()->convertToWorldSpace(engine::Point()) : engine::Point();
        for (engine::Node* page : pages ? pages->getChildren() : std::vector<engine::Node*>()) {
            const engine::Point origin = page->convertToWorldSpace(engine::Point());
            auto* cell = dynamic_cast<NewShopItem*>(page->getChildByTag(std::atoi(name.c_str() + 4)));
            if (cell && std::fabs(origin.x - view.x) < 1 && std::fabs(origin.y - view.y) < 1) {
                return cell->getButton();
            }
        }
    }
    if (id == 212 && name.rfind("hero", 0) == 0) {
        engine::Node* list = layer ? layer->getDescendantByName("scl_hero") : nullptr;
        engine::Node* cell = list ? list->getDescendantByName("bg") : nullptr;
        engine::Node* row = cell ? cell->getParent()->getChildByTag(std::atoi(name.c_str() + 4)) : nullptr;
        return row ? row->getChildByName("btn_hero") : nullptr;
    }
    if (id == VZMissionSelectRoleView::kUiId && name.rfind("hero", 0) == 0) {
        const std::string heroId = name.substr(4);
        VZMissionSelectRoleItemView* cell = firstShown<VZMissionSelectRoleItemView>(
            layer, [&heroId](VZMissionSelectRoleItemView* item) {
                RoleData* role = item->getPresenter() ? item->getPresenter()->getRoleData() : nullptr;
                return role && role->getRoleID() == heroId;
            });
        return cell ? cell->getBtnRole() : nullptr;
    }
    if (id == 60 && name == "one") {
        NewChestViewItem* chest = firstShown<NewChestViewItem>(layer);
        return chest ? chest->getBtnOne() : nullptr;
    }
    return nullptr;
}

bool isButton(const engine::Node* node)
{
    return dynamic_cast<const engine::ControlButton*>(node) || dynamic_cast<const engine::ui::Button*>(node);
}

engine::Node* buttonTagged(engine::Node* node, int tag)
{
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag && isButton(child)) {
            return child;
        }
        if (engine::Node* found = buttonTagged(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

// A button by the screen's accessor, "#N" a button tagged N, else a node by its name ("a/b": a
// node b inside a node a).
engine::Node* findButton(int id, const std::string& name)
{
    const auto found = codeButtons().find(std::to_string(id) + ":" + name);
    if (found != codeButtons().end()) {
        return found->second();
    }
    if (engine::Node* cell = cellButton(id, name)) {
        return cell;
    }
    UIObject* ui = UIManager::shareManager()->getUIObject(id);
    if (!ui || !ui->getLayer()) {
        return nullptr;
    }
    if (name.size() > 1 && name[0] == '#') {
        return buttonTagged(ui->getLayer(), std::atoi(name.c_str() + 1));
    }
    engine::Node* node = ui->getLayer();
    for (const std::string& part : split(name, "/")) {
        node = node ? node->getDescendantByName(part) : nullptr;
    }
    return node;
}

// What a node shows: the text of a label or the image file of a sprite, "" for others.
std::string shownContent(const engine::Node* node)
{
    if (const auto* label = dynamic_cast<const engine::ui::Label*>(node)) {
        return label->getStringValue();
    }
    if (const auto* label = dynamic_cast<const engine::LabelTTF*>(node)) {
        return label->getString();
    }
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getFilePath() : std::string();
}

// The texts and images on show of the node and below it, depth first, "|"-separated.
void collectContent(const engine::Node* node, std::string& text)
{
    const std::string one = shownContent(node);
    if (!one.empty()) {
        text += (text.empty() ? "" : "|") + one;
    }
    for (const engine::Node* child : node->getChildren()) {
        if (child->isVisible()) {
            collectContent(child, text);
        }
    }
}

// The live enemy nearest to the hero along the ground.
VZRole* nearestEnemy(VZMissionManager* state, const VZRole* hero)
{
    VZRole* nearest = nullptr;
    engine::Array* enemies = state->getArrayEnemy();
    for (unsigned i = 0; enemies && i < enemies->count(); ++i) {
        auto* enemy = dynamic_cast<VZRole*>(enemies->objectAtIndex(i));
        if (!enemy || enemy->getisDie() || enemy->getLife() < 1) {
            continue;
        }
        if (!nearest || std::fabs(enemy->getPositionX() - hero->getPositionX())
                < std::fabs(nearest->getPositionX() - hero->getPositionX())) {
            nearest = enemy;
        }
    }
    return nearest;
}

std::string battleState()
{
    std::ostringstream out;
    VZMissionManager* state = jvmprobe::runningBattle();
    out << "result=" << VZResultManager::shareManager()->getResultState() << ";running=" << (state ? 1 : 0);
    VZRole* hero = state ? state->getHero() : nullptr;
    if (!hero) {
        return out.str();
    }
    out << ";fighting=" << state->getISFighting() << ";end=" << state->getISMissionEnd()
        << ";triggersOver=" << state->isTriggerOver() << ";heroX=" << static_cast<int>(hero->getPositionX())
        << ";heroLife=" << hero->getLife() << ";range=" << static_cast<int>(hero->getAttackDistance());
    if (VZRole* enemy = nearestEnemy(state, hero)) {
        out << ";enemyX=" << static_cast<int>(enemy->getPositionX());
    }
    return out.str();
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_jvmsupport_Screens_fixClock(JNIEnv*, jclass, jlong milliseconds)
{
    engine::Clock::useManualTime(milliseconds);
}

JNIEXPORT void JNICALL Java_jvmsupport_Screens_advanceClock(JNIEnv*, jclass, jdouble milliseconds)
{
    engine::Clock::advanceManualTime(milliseconds);
}

// Waits (a millisecond at a time, ten seconds at most) until the texture loads and the requests of
// the worker threads have been handed to the main thread, so that they complete in the next frame
// however fast the machine is; whether they all were.
JNIEXPORT jboolean JNICALL Java_jvmsupport_Screens_awaitWorkers(JNIEnv*, jclass)
{
    for (int waited = 0; waited < 10000; ++waited) {
        if (engine::TextureCache::getInstance()->getPendingAsyncCount() == 0
            && engine::HttpClient::getInstance()->getPendingCount() == 0) {
            return JNI_TRUE;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return JNI_FALSE;
}

// "id screen, ..." of the open screens, the last one opened first.
JNIEXPORT jstring JNICALL Java_jvmsupport_Screens_describe(JNIEnv*, jclass)
{
    UIManager* ui = UIManager::shareManager();
    std::string text;
    const int last = ui->getCurUIId();
    for (const UIIdEntry& entry : UIIdTable::entries()) {
        if (ui->hasUIObject(entry.id)) {
            const std::string one = std::to_string(entry.id) + " " + entry.screen;
            text = entry.id == last ? one + (text.empty() ? "" : ", " + text) : text + (text.empty() ? "" : ", ") + one;
        }
    }
    return JniHelper::string2jstring(text.empty() ? "none" : text);
}

// The game has ended itself: the director runs no scene any more.
JNIEXPORT jboolean JNICALL Java_jvmsupport_Screens_ended(JNIEnv*, jclass)
{
    return engine::Director::getInstance()->getRunningScene() ? JNI_FALSE : JNI_TRUE;
}

JNIEXPORT jboolean JNICALL Java_jvmsupport_Screens_isOpen(JNIEnv*, jclass, jint id)
{
    return UIManager::shareManager()->hasUIObject(id) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_jvmsupport_Screens_status(JNIEnv*, jclass)
{
    return AppHooks::shared().currentStatus();
}

// The world centre of a button (or any named node) of an open screen, (-1, -1) when not shown;
// the next checked tap there aims at it.
JNIEXPORT jfloatArray JNICALL Java_jvmsupport_Screens_at(JNIEnv* env, jclass, jint id, jstring name)
{
    const std::string wanted = JniHelper::jstring2string(name);
    engine::Node* node = findButton(id, wanted);
    if (!node || !shown(node)) {
        return jvmprobe::aimNowhere(env, engine::Point(-1, -1), wanted + " of screen " + std::to_string(id) + " is not shown");
    }
    return jvmprobe::aimAt(env, node);
}

// The texts and images shown by a named node of an open screen and below it (the whole screen for ""),
// "|"-separated; "" when it is not shown.
JNIEXPORT jstring JNICALL Java_jvmsupport_Screens_content(JNIEnv*, jclass, jint id, jstring name)
{
    const std::string wanted = JniHelper::jstring2string(name);
    UIObject* ui = UIManager::shareManager()->getUIObject(id);
    engine::Node* node = wanted.empty() ? (ui ? ui->getLayer() : nullptr) : findButton(id, wanted);
    std::string text;
    if (node && shown(node)) {
        collectContent(node, text);
    }
    return JniHelper::string2jstring(text);
}

// A column of the save's user row.
JNIEXPORT jstring JNICALL Java_jvmsupport_Screens_save(JNIEnv*, jclass, jstring column)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    return JniHelper::string2jstring(save->getSqlResult(JniHelper::jstring2string(column)));
}

JNIEXPORT jlong JNICALL Java_jvmsupport_Screens_currency(JNIEnv*, jclass, jint id)
{
    return static_cast<jlong>(DataManager::shareDataManager()->getUserData()->getVirNumber(id));
}

// A column of the first row of a table of the save file whose key column holds the key.
JNIEXPORT jstring JNICALL Java_jvmsupport_Screens_saved(
    JNIEnv*, jclass, jstring table, jstring column, jstring keyColumn, jstring key)
{
    sqlite3* db = DataManager::shareDataManager()->getUserData()->getUserInfoDB();
    return JniHelper::string2jstring(DBUtil::select(db, JniHelper::jstring2string(table),
        JniHelper::jstring2string(column),
        JniHelper::jstring2string(keyColumn) + "=" + DBUtil::quoteText(JniHelper::jstring2string(key))));
}

JNIEXPORT jstring JNICALL Java_jvmsupport_Screens_savePath(JNIEnv*, jclass)
{
    return JniHelper::string2jstring(DataManager::shareDataManager()->getUserData()->getUserDataPath());
}

// The save file's backpack rows, "item:count:level:wearer;" each, in row order.
JNIEXPORT jstring JNICALL Java_jvmsupport_Screens_backpack(JNIEnv*, jclass)
{
    sqlite3* db = DataManager::shareDataManager()->getUserData()->getUserInfoDB();
    sqlite3_stmt* rows = DBUtil::prepare(db, "SELECT itemid, num, lv, roleid FROM backpack ORDER BY serial");
    std::string text;
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
        for (int column = 0; column < 4; ++column) {
            const unsigned char* value = sqlite3_column_text(rows, column);
            text += std::string(value ? reinterpret_cast<const char*>(value) : "") + (column < 3 ? ":" : ";");
        }
    }
    sqlite3_finalize(rows);
    return JniHelper::string2jstring(text);
}

// A currency as the save file holds it (its row, unmasked), -1 without a row.
JNIEXPORT jlong JNICALL Java_jvmsupport_Screens_savedCurrency(JNIEnv*, jclass, jint id)
{
    sqlite3* db = DataManager::shareDataManager()->getUserData()->getUserInfoDB();
    const std::string stored
        = DBUtil::select(db, "virtualitem", "num", "itemid=" + DBUtil::quoteText(std::to_string(id)));
    return stored.empty() ? -1 : static_cast<jlong>(std::strtoll(stored.c_str(), nullptr, 10) / QV_VIR_MASK);
}

JNIEXPORT jstring JNICALL Java_jvmsupport_Screens_missionProgress(JNIEnv*, jclass)
{
    return JniHelper::string2jstring(DataManager::shareDataManager()->getUserData()->getMissionByType(1));
}

// A text of the settings store, "" when absent.
JNIEXPORT jstring JNICALL Java_jvmsupport_Screens_setting(JNIEnv*, jclass, jstring key)
{
    return JniHelper::string2jstring(
        engine::UserDefault::getInstance()->getStringForKey(JniHelper::jstring2string(key).c_str(), ""));
}

// Stores a text in the settings store, as the player's settings would (a server's address).
JNIEXPORT void JNICALL Java_jvmsupport_Screens_setSetting(JNIEnv*, jclass, jstring key, jstring value)
{
    engine::UserDefault::getInstance()->setStringForKey(JniHelper::jstring2string(key).c_str(),
                                                        JniHelper::jstring2string(value));
}

// From now on standard error, the game's and the engine's console, goes to the end of the file, also
// in the programs started from here; the sanitizers still report on the standard error it had.
// False when the file cannot be opened (nothing changes then).
JNIEXPORT jboolean JNICALL Java_jvmsupport_Screens_consoleTo(JNIEnv*, jclass, jstring path)
{
    const int file = open(JniHelper::jstring2string(path).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (file < 0) {
        return false;
    }
    std::fflush(stderr);
    if (__sanitizer_set_report_fd) {
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(dup(2))));
    }
    dup2(file, 2);
    close(file);
    return true;
}

// "key=value;..." of the battle: result, running, fighting, end, the hero's place, life and reach,
// the nearest live enemy's place.
JNIEXPORT jstring JNICALL Java_jvmsupport_BattleView_state(JNIEnv*, jclass)
{
    return JniHelper::string2jstring(battleState());
}

} // extern "C"
