#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "game/city/GuideManager.h"
#include "game/city/GuideStepScreen.h"
#include "game/common/EnumGameSceneStatus.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/AppHooks.h"
#include "tests/support/DataPackage.h"
#include "tests/support/FixtureDatabase.h"
#include "tests/support/GuideStepLog.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tutorialtest {

// One row of the fixture step table (tutorial type 2, 19 columns). By default a highlight of the
// empty rectangle that waits for a tap: without touches it runs until nextStep.
struct StepRow {
    int code;
    int display = 2;
    int endType = 4;
    int endValue = 0;
    int restoreGuide = 0;
    int restoreStep = 0;
    std::string uiData = "0";
    // What a highlight, dialogue or reward shows.
    std::string touch = "0";
    int clickType = 0;
    int arrowType = 0;
    int decType = 0;
    std::string dec = "0";
    int actionType = 0;
    std::string data = "0";
    std::string decPanel;
};

// One row of the fixture guide table (10 columns).
struct GuideRow {
    int id;
    int trigger;
    int value;
    std::string steps;
    std::string data = "0";
};

// A tutorial table of TEXT columns c0, c1, ...: its editor rows (as many as the readers skip),
// then the rows.
inline std::string fixtureTable(const std::string& name, size_t columns, size_t editorRows, qvtest::Rows rows)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < columns; ++i) {
        names.push_back("c" + std::to_string(i));
    }
    rows.insert(rows.begin(), editorRows, std::vector<std::string>(columns, "note"));
    return qvtest::tableSql(name, names, rows);
}

inline std::string stepTableSql(const std::vector<StepRow>& steps)
{
    qvtest::Rows rows;
    for (const StepRow& s : steps) {
        rows.push_back({"k", std::to_string(s.code), std::to_string(s.restoreStep), std::to_string(s.restoreGuide), "",
                        std::to_string(s.display), s.decPanel, std::to_string(s.clickType), s.touch,
                        std::to_string(s.arrowType), std::to_string(s.decType), s.dec, std::to_string(s.endType),
                        std::to_string(s.endValue), std::to_string(s.actionType), "1", "1", s.data, s.uiData});
    }
    return fixtureTable("guidestep_new", 19, 2, rows);
}

inline std::string guideTableSql(const std::vector<GuideRow>& guides)
{
    qvtest::Rows rows;
    for (const GuideRow& g : guides) {
        rows.push_back({"k", std::to_string(g.id), std::to_string(g.trigger), std::to_string(g.value), "0", "0", "0",
                        g.steps, g.data, ""});
    }
    return fixtureTable("guide_new", 10, 2, rows);
}

// The sample static data with the fresh install's tutorial tables replaced by fixture tables,
// the save template, and the engine running headless. The save starts as a new player's: heroes
// 1002 and 1003 owned, story progress 4001. The root scene's answers come from the fixture: its
// status (the city trigger) and its layer (the running scene, which carries the overlays).
class TutorialTest : public ::testing::Test {
protected:
    explicit TutorialTest(const std::vector<GuideRow>& guides, const std::vector<StepRow>& steps)
        : m_package(tables(guides, steps))
    {
        std::filesystem::copy_file(std::string(QV_PACKAGE_DIR) + "/rvq/rvq.plist", m_package.packageFile("rvq/rvq.plist"));
        AppHooks::shared().currentStatus = [this] { return m_status; };
        AppHooks::shared().rootLayer = [this]() -> engine::Node* { return m_engine.scene(); };
    }
    ~TutorialTest() override { engine::AutoreleasePool::getInstance()->clear(); }

    static GuideManager* guide() { return GuideManager::shareManager(); }
    static UserData* save() { return DataManager::shareDataManager()->getUserData(); }
    static void setMission(const std::string& id) { DataManager::shareDataManager()->setCurrentMission(id, -1); }

    static std::vector<std::string> tables(const std::vector<GuideRow>& guides, const std::vector<StepRow>& steps)
    {
        std::vector<std::string> sql = qvtest::sampleStaticSources();
        sql.push_back("DROP TABLE guidestep_new; DROP TABLE guide_new;");
        sql.push_back(stepTableSql(steps));
        sql.push_back(guideTableSql(guides));
        return sql;
    }

    qvtest::DataPackage m_package;
    qvtest::HeadlessEngine m_engine;
    EnumGameSceneStatus m_status = kGameSceneStatusNone;
    qvtest::GuideStepLog m_steps;
};

// A screen that shows steps, recording the codes it was handed.
class RecordingStepScreen : public engine::Layer, public GuideStepScreen {
public:
    void refreshStep(GuideStep* step) override { shown().push_back(step->getCode()); }
    static std::vector<int>& shown()
    {
        static std::vector<int> codes;
        return codes;
    }
};

} // namespace tutorialtest
