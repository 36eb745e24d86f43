/*
 * Opens the city's dialogs and checks their reactions to taps, store callbacks and login answers.
 * Dialogs are opened by id through the UI manager or by the static callbacks of InterfaceManager,
 * and then looked up by the same id. Handlers are called directly with a touch-ended event, and
 * results are read from widgets, stored settings, open screens and the collected reminder texts.
 * Several tests go through two states in a row, so the order of their steps matters.
 */
#include "CityFixture.h"

#include "engine/ext/ControlButton.h"
#include "engine/widgets/Label.h"
#include "game/city/NewAppNotice.h"
#include "game/city/UIExit.h"
#include "game/city/UISetting.h"
#include "game/city/YunComLayer.h"
#include "game/host/HttpLogin.h"
#include "game/host/InterfaceManager.h"

using citytest::CityTest;
using citytest::tr;

namespace {

class CityDialogs : public CityTest {
protected:
    // Opens the screen and looks it up again by id as the wanted type. Callers check the result
    // for null before using it.
    template <typename Screen>
    Screen* show(int id)
    {
        UIManager::shareManager()->showUIById(id, nullptr);
        return openScreen<Screen>(id);
    }
    static std::string stateText(UIExit* dialog) { return dialog->getLabState()->getStringValue(); }
};

} // namespace

TEST_F(CityDialogs, EachSettingsTabTakesTouchesOnlyOnItsOwnControls)
{
    auto* settings = show<UISetting>(UISetting::kUiId);
    ASSERT_NE(nullptr, settings);
    ASSERT_NE(nullptr, settings->getText());
    // The cloud tab comes both first and last, so the test also sees its controls switched on
    // again after other tabs turned them off. The services tab uses neither group, and both must
    // be off there.
    const struct {
        engine::ui::Widget* tab;
        bool cloud;
        bool code;
    } tabs[] = {{settings->getBtnCloud(), true, false}, {settings->getBtnCdk(), false, true},
                {settings->getBtnServices(), false, false}, {settings->getBtnCloud(), true, false}};
    for (const auto& tab : tabs) {
        ASSERT_NE(nullptr, tab.tab);
        SCOPED_TRACE(tab.tab->getName());
        settings->onTagChange(tab.tab);
        EXPECT_EQ(tab.cloud, settings->getBtnSave()->isTouchEnabled());
        EXPECT_EQ(tab.cloud, settings->getBtnRecover()->isTouchEnabled());
        EXPECT_EQ(tab.cloud, settings->getLayCloud()->isVisible());
        EXPECT_EQ(tab.code, settings->getBtok()->isTouchEnabled());
        EXPECT_EQ(tab.code, settings->getLayCdk()->isVisible());
    }
}

TEST_F(CityDialogs, AnEmptyGiftCodeIsIgnored)
{
    auto* settings = show<UISetting>(UISetting::kUiId);
    ASSERT_NE(nullptr, settings);
    // Nothing has been typed yet, so the tap must leave the screen open. The same tap with a code
    // in the field closes it, which shows that the first one was really ignored.
    settings->onBtnCDK(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(UISetting::kUiId));
    settings->getText()->setText("GIFT2026");
    settings->onBtnCDK(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(UISetting::kUiId));
}

TEST_F(CityDialogs, TheExitDialogSaysSavedOnlyAfterAnUploadThatSucceeded)
{
    // The failure goes first, while no exit dialog is open, so a dialog found afterwards would
    // have to come from it.
    InterfaceManager::uploadStoreCallBack(false);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(UIExit::kUiId)) << "a failed upload opens no exit dialog";
    EXPECT_EQ(std::vector<std::string>{tr("数据保存失败")}, reminds());

    InterfaceManager::uploadStoreCallBack(true);
    auto* saved = openScreen<UIExit>(UIExit::kUiId);
    ASSERT_NE(nullptr, saved);
    EXPECT_EQ(tr("保存成功"), stateText(saved));
    // The dialog is closed before the back key is tried. Both cases use the same id, and the hint
    // would otherwise be read from the dialog that says the data was saved.
    saved->onBtnBackGame(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(UIExit::kUiId));

    InterfaceManager::OnClickBackKeyDouble();
    auto* hint = openScreen<UIExit>(UIExit::kUiId);
    ASSERT_NE(nullptr, hint) << "the back key without a login";
    EXPECT_EQ(tr("为防止数据丢失，请登录google账号保存数据"), stateText(hint));
}

TEST_F(CityDialogs, ARestoreIsConfirmedWithOnlyAWayOut)
{
    InterfaceManager::reloadStoreCallBack(true, "");
    // The default is 0, so the 1 must have been stored by the callback.
    EXPECT_EQ(1, settings()->getIntegerForKey("is_restore", 0));
    auto* confirm = openScreen<YunComLayer>(YunComLayer::kUiId);
    ASSERT_NE(nullptr, confirm);
    // The type marks the dialog as a finished restore, for which the cancel button is hidden and
    // confirming is the one choice.
    EXPECT_EQ(YunComLayer::kRestored, confirm->getType());
    EXPECT_FALSE(confirm->getCancelButton()->isVisible());
    EXPECT_TRUE(confirm->getConfirmButton()->isVisible());
    ASSERT_NE(nullptr, confirm->getTextLabel());
    EXPECT_EQ(tr("数据恢复成功，重新启动游戏后生效"), confirm->getTextLabel()->getString());
}

TEST_F(CityDialogs, TheNewVersionNoticeLogsInOnceAndThenReportsAFailedUpload)
{
    auto* notice = show<NewAppNotice>(NewAppNotice::kUiId);
    ASSERT_NE(nullptr, notice);
    EXPECT_TRUE(notice->getRootWidget()->seekWidgetByName("btn_new_app")->isVisible()) << "the package's address";
    EXPECT_TRUE(notice->getRootWidget()->seekWidgetByName("btn_facebook")->isVisible());
    // The notice is removed before the configuration changes, so that the next show() builds it
    // again from the new addresses.
    UIManager::shareManager()->removeUIByID(NewAppNotice::kUiId);

    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before the notice opens. Both addresses are empty, and the buttons that depend on them
    // must disappear.
    std::ofstream(m_dir.path() + "/online_config.txt.sc", std::ios::binary)
        << scrambleRapidData(R"({"online_data": {"new_vesion_url": "", "facebook_url": ""}})");
    notice = show<NewAppNotice>(NewAppNotice::kUiId);
    ASSERT_NE(nullptr, notice);
    engine::ui::Widget* root = notice->getRootWidget();
    EXPECT_FALSE(root->seekWidgetByName("btn_new_app")->isVisible()) << "no new-app address";
    EXPECT_FALSE(root->seekWidgetByName("img_to")->isVisible());
    // With the new-app button gone, the upload button stands at the same x as the hidden image.
    EXPECT_FLOAT_EQ(root->seekWidgetByName("img_to")->getPositionX(), root->seekWidgetByName("btn_upload")->getPositionX());
    EXPECT_FALSE(root->seekWidgetByName("btn_facebook")->isVisible()) << "no social page";

    // The upload path needs saved data to send and no session yet. With a session the tap would
    // not have to log in first.
    ASSERT_FALSE(save->getUserDataPath().empty());
    ASSERT_FALSE(HttpLogin::sharedManager()->hasSession());
    notice->onClickUpload(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(notice->isBusy()) << "without a session it logs in first";
    // While the login is pending the close tap is refused, so the notice is still there to receive
    // the answer.
    notice->onClickClose(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(NewAppNotice::kUiId)) << "close waits for the answer";

    // The login is reported as successful, but no session exists afterwards. The notice must stop
    // being busy and report the failure once, since another login attempt could repeat without
    // end.
    notice->onSuccess(HttpLogin::RES_TAG_LOGIN, nullptr);
    EXPECT_FALSE(notice->isBusy()) << "a login that gave no session is not tried again";
    EXPECT_EQ(std::vector<std::string>{"Game data upload failed,please try again later."}, reminds());
}
