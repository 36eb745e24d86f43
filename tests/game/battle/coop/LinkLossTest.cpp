/*
 * Plays a won co-op battle through to the city while the link is lost at different moments, and
 * checks that the player gets home with the reward, the drops and a matching save. winWithCoins
 * wins the battle and waits for the drops text, linkLost reports the closed link, and the taps go
 * through the buttons the player would see. The hooks from SetUp collect outgoing texts in m_sent,
 * which sent() searches, so a write after the loss can be noticed.
 */
#include "engine/base/Dictionary.h"
#include "engine/ext/ControlButton.h"
#include "engine/widgets/Widget.h"
#include "game/battle/coop/BluetoothHelper.h"
#include "game/battle/screens/VZWinPresenter.h"
#include "game/battle/screens/VZWinView.h"
#include "game/common/HostHooks.h"
#include "game/data/missions/VZMissionRewardData.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/videos/OskraAdLayer.h"
#include "game/shop/videos/OskraAdLayerUI.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/game/battle/coop/SavedGoods.h"
#include "tests/support/TappedAsSeen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using battletest::MissionRun;
using cooptest::SavedGoods;

const int kCityUi = 1;
const int kCoins = 1;
const int kDiamonds = 2;
const int kDroppedCoins = 40;
// The partner's short interstitial shows its close button after five seconds.
const int kAdFrames = 7 * 30;

// The co-op host's won battle of mission 101 on the root scene, its partner's device lost while
// the win screen or the partner interstitial its quit opens is up, as a player meets it.
class LinkLoss : public MissionRun {
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the link's hooks are then put over it. The host side is
        // fixed to true, as these cases concern the host.
        MissionRun::SetUp();
        HostHooks& host = HostHooks::shared();
        host.isConnectHost = [] { return true; };
        host.writeDataToConnect = [this](const std::string& text) { m_sent.push_back(text); };
        host.disAppConnect = [] {};
        BluetoothHelper::share()->setConnectBluetooth(true);
    }

    static VZWinView* win() { return screenOf<VZWinView>(ui()->getUIObject(VZWinView::kUiId)); }

    static OskraAdLayer* ad()
    {
        auto* screen = dynamic_cast<OskraAdLayerUI*>(ui()->getUIObject(OskraAdLayer::kUiId));
        // Null stands for an interstitial that is not up, which the assertions below rely on.
        return screen ? screen->getScreen() : nullptr;
    }

    static long long currency(int id) { return static_cast<long long>(save()->getVirNumber(id)); }

    // The host's battle won with coins on the field, its win screen up and its drops sent.
    void winWithCoins()
    {
        ASSERT_TRUE(enter(1, "101", {"1002"}));
        BackPackItemData* coins = BackPackItemData::create();
        coins->setItemID(kCoins);
        coins->setItemNum(kDroppedCoins);
        // The field's own drops are cleared so that the 40 coins are the whole amount and the
        // final sum can be exact.
        battle()->getDicDropItems()->removeAllObjects();
        battle()->getDicDropItems()->setObject(coins, kCoins);
        battle()->onDelayMissionWin(0);
        ASSERT_NE(win(), nullptr);
        // The drops must have been sent before the link goes, or a case would test a loss in the
        // middle of the win.
        ASSERT_TRUE(sent("\"GD\""));
        m_engine.step(30);
    }

    // The partner's device went away: the host application reports the link closed.
    void linkLost()
    {
        InterfaceManager::disConnect();
        m_engine.step(30);
    }

    bool sent(const std::string& part) const
    {
        return std::any_of(m_sent.begin(), m_sent.end(),
                           [&part](const std::string& text) { return text.find(part) != std::string::npos; });
    }

    std::vector<std::string> m_sent;
};

// The three cases cross the moment of the loss with whether the quit opens an interstitial. A loss
// during the interstitial needs one to be open, so that pairing has no fourth case.
TEST_F(LinkLoss, TheHostStillGetsHomeByTheWinScreensQuit)
{
    const struct {
        const char* when;
        bool ad;
        bool lostOnTheWinScreen;
    } cases[] = {
        {"on the win screen", false, true},
        {"on the win screen, whose quit then opens the partner interstitial", true, true},
        {"while the partner interstitial is up", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // The passes share one fixture. Old texts would satisfy the drops check in winWithCoins,
        // and the previous pass reported its link closed, so both are put back first.
        m_sent.clear();
        BluetoothHelper::share()->setConnectBluetooth(true);
        AppHooks::shared().checkToShowAd = [&c] { return c.ad; };
        // Coins are read before the win because the reward and the 40 dropped coins are both
        // expected on top. Diamonds are read after it, so they must merely stay unchanged from
        // there on.
        const long long coins = currency(kCoins);
        const int fights = data()->getFightingNumber();
        winWithCoins();
        const long long diamonds = currency(kDiamonds);
        VZMissionRewardData* reward = VZMissionRewardData::create();
        reward->initWitID("101");
        const long long copper = reward->getCopper();

        if (c.lostOnTheWinScreen) {
            linkLost();
            ASSERT_NE(win(), nullptr) << "the win screen stays";
        }
        ASSERT_TRUE(qvtest::tappedAsSeen(win()->getContBtnQuit()));
        if (c.ad) {
            ASSERT_NE(ad(), nullptr) << "the quit opened the partner interstitial";
            if (!c.lostOnTheWinScreen) {
                linkLost();
                ASSERT_NE(ad(), nullptr) << "the interstitial stays";
            }
            // 210 frames are seven seconds at 30 frames a second, two more than the close button
            // needs to appear.
            m_engine.step(kAdFrames);
            ASSERT_TRUE(qvtest::tappedAsSeen(ad()->getRootWidget()->getChildByName("btn_close")));
        }
        EXPECT_EQ(data()->getFightingNumber(), fights + 1) << "the fight counts before the city opens";

        // The city opens some frames after the tap, so the engine is stepped until it is there,
        // for ten seconds at most.
        ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [] { return ui()->hasUIObject(kCityUi); }, 10.0))
            << "the city opens";
        EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusCity);
        EXPECT_FALSE(ui()->hasUIObject(VZWinView::kUiId));
        EXPECT_FALSE(ui()->hasUIObject(OskraAdLayer::kUiId));
        EXPECT_FALSE(sent("\"EMCG\"")) << "nothing is written to a closed link";
        EXPECT_EQ(currency(kCoins), coins + copper + kDroppedCoins) << "the reward and the drops";
        EXPECT_EQ(currency(kDiamonds), diamonds);
        // The amounts are read back from the database as well, since correct numbers in memory do
        // not show that they were saved.
        const SavedGoods saved = SavedGoods::read(save()->getUserInfoDB());
        EXPECT_EQ(saved.amounts.at(kCoins), currency(kCoins));
        EXPECT_EQ(saved.amounts.at(kDiamonds), currency(kDiamonds));
    }
}

} // namespace
