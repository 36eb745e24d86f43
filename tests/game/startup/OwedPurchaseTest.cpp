// A purchase paid while the save could not be opened is owed, not lost and not granted into a
// run that keeps nothing: the next start that finds the save working grants it in the city, once.
#include "game/app/HookConnections.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/PurchaseLedger.h"
#include "game/shop/store/OwedPurchases.h"
#include "game/shop/store/PurchaseGrants.h"
#include "tests/game/startup/StartupFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FirstCell.h"

#include <filesystem>
#include <fstream>

using startuptest::StartupTest;

namespace {

const char* const kProduct = "com.kv.skarveltmorkel.200000";
const char* const kPayload = "1_200000";

// The save moves with its write-ahead log, which may still hold the last commits.
void moveSave(const std::string& from, const std::string& to)
{
    std::filesystem::rename(from, to);
    if (std::filesystem::exists(from + "-wal")) {
        std::filesystem::rename(from + "-wal", to + "-wal");
    }
    std::filesystem::remove(from + "-shm");
}

} // namespace

TEST_F(StartupTest, APurchasePaidWhileTheSaveCannotOpenIsGrantedAtTheNextStart)
{
    const std::string savePath = m_writable.file("rvq.plist");
    const std::string keptPath = m_writable.file("rvq.kept");
    ASSERT_EQ(0, qvtest::runInChild([&] {
        ASSERT_TRUE(DataManager::shareDataManager()->getUserData()->isSaveWorking());
        ASSERT_TRUE(PurchaseLedger::sharedManager()->expect(kProduct, kPayload));
    }));
    moveSave(savePath, keptPath);
    std::ofstream(savePath, std::ios::binary) << std::string(4096, 'x');
    ASSERT_EQ(0, qvtest::runInChild([&] {
        UserData* save = DataManager::shareDataManager()->getUserData();
        ASSERT_FALSE(save->isSaveWorking());
        PurchaseGrants::payCallBack(true, kProduct, kPayload, 6, 1);
        PurchaseGrants::payCallBack(true, kProduct, kPayload, 6, 1);
        EXPECT_EQ(QV_START_COINS, save->getVirNumber(1)) << "nothing granted into a run that keeps nothing";
        EXPECT_EQ(2u, OwedPurchases::load().size());
    }));
    std::filesystem::remove(savePath);
    std::filesystem::remove(savePath + "-wal");
    moveSave(keptPath, savePath);

    HookConnections::connectApp();
    HookConnections::connectShop();
    returningPlayer();
    root();
    stepToLoading();
    ASSERT_TRUE(stepUntilLoaded());
    ASSERT_TRUE(ui()->hasUIObject(1));
    UserData* save = DataManager::shareDataManager()->getUserData();
    EXPECT_EQ(QV_START_COINS + 200000, save->getVirNumber(1));
    EXPECT_EQ(std::to_string((QV_START_COINS + 200000LL) * QV_VIR_MASK),
              qvtest::firstCell(save->getUserInfoDB(), "select num from virtualitem where itemid='1'"));
    EXPECT_EQ(0, PurchaseLedger::sharedManager()->waiting(kProduct, kPayload));
    EXPECT_TRUE(OwedPurchases::load().empty()) << "the replay was dropped: no second purchase waited";
}
