#pragma once

#include "tests/game/shop/ShopFixture.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "game/app/HookConnections.h"
#include "game/common/StringUtils.h"
#include "game/data/tables/ChestData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/EquipData.h"
#include "game/shop/chests/NewChestView.h"
#include "game/shop/chests/NewChestViewItem.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/views/VZTableView.h"
#include "tests/support/ScriptedRandom.h"

namespace shoptest {

// The sample chests (rows 2i coin and 2i + 1 diamond chests of star i + 1) with the screens
// bound as the library binds them and a scripted generator.
class ChestTest : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        HookConnections::connectUI();
        HookConnections::connectShop();
        qvtest::ScriptedRandom::clear();
    }
    void TearDown() override
    {
        qvtest::ScriptedRandom::clear();
        ShopTest::TearDown();
    }

    static ChestData* chestRow(unsigned int row)
    {
        return static_cast<ChestData*>(DataCacheManager::shareManager()->getArrayChestData()->objectAtIndex(row));
    }
    static std::vector<int> ids(engine::Array* pieces)
    {
        std::vector<int> found;
        for (engine::Ref* piece : *pieces) {
            found.push_back(static_cast<EquipData*>(piece)->getID());
        }
        return found;
    }
    // The screen an open UI id carries, or nothing.
    template <typename Screen>
    static Screen* screen(int id)
    {
        return screenOf<Screen>(UIManager::shareManager()->getUIObject(id));
    }
    NewChestView* openShop()
    {
        UIManager::shareManager()->showUIById(NewChestView::kUiId, nullptr);
        return screen<NewChestView>(NewChestView::kUiId);
    }
    // The card at a position of the coin (100) or diamond (101) list.
    static NewChestViewItem* card(NewChestView* shop, int list, unsigned int index)
    {
        engine::Array* cards = shop->getList(list)->getGridView()->getArrayGridItems();
        return index < cards->count() ? dynamic_cast<NewChestViewItem*>(cards->objectAtIndex(index)) : nullptr;
    }
    // Frames of 1/30 s with the registry's tick, as the root scene runs them.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            UIManager::shareManager()->tick(qvtest::HeadlessEngine::kFrame);
            m_engine.step();
        }
    }
    // The files of the sound effects played so far, in order.
    static std::vector<std::string> effects()
    {
        std::vector<std::string> files;
        engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
        for (unsigned int id = 1; !audio->getEffectFile(id).empty(); ++id) {
            files.push_back(audio->getEffectFile(id));
        }
        return files;
    }
    void setCurrency(int id, long long amount) { save->setVirNumber(id, amount, true); }
    // The one daily task of the sample that counts chest draws, not yet started.
    void startChestTask() { save->setTaskData("5,0,0"); }
    std::string chestTask() { return saved("select taskData from user"); }
    // The saved count of an achievement type ("type,count;..."), 0 when it has none.
    int achievementCount(int type)
    {
        for (const std::string& entry : split(saved("select AchievementsCountData from user"), ";")) {
            const std::vector<std::string> fields = split(entry, ",");
            if (fields.size() == 2 && fields[0] == std::to_string(type)) {
                return std::atoi(fields[1].c_str());
            }
        }
        return 0;
    }
};

} // namespace shoptest
