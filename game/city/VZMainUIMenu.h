#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"
#include "game/city/ActivityData.h"
#include "game/host/LumraEvents.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class LabelTTF;
namespace ui {
class TouchGroup;
}
}

// The overlay over the main city (UI 3): the player header, the rows of round buttons to the
// game's screens and activities with their badges, the settings and more-apps icons, the
// seven-day sign-in button, the partner holiday-gift button, the free-diamond video button and
// its one-minute cool-down, and the season chest button's marks.
class VZMainUIMenu : public engine::Layer, public lumra::LumraWallAdEvent {
public:
    static const int kUiId = 3;
    static const char* const kAdwareSecKey;
    static const char* const kAdwareUsecKey;
    static const int kBadgeTag = 100;
    static const int kSignInTag = 6;
    // The window width from which the free-diamond button sits in the top row.
    static const int kWideWindow = 1020;

    static VZMainUIMenu* create();

    VZMainUIMenu();
    ~VZMainUIMenu() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::ui::TouchGroup* getUiLayer() const { return m_uiLayer; }
    void setUiLayer(engine::ui::TouchGroup* layer) { m_uiLayer = layer; }

    void initMainMenus();
    void initTouXiang();
    void initPushMenuUp();
    void initSettings();
    void initAppAd();
    void onUpdateVirtualItemData(engine::Ref* object);
    void onUpdateCombat(engine::Ref* object);
    void updateRedPointStatus(engine::Ref* object);

    // With network, the remote setting of the key unless it is exactly "null"; else empty.
    static std::string isActivitiesOver(const std::string& key);
    bool updateLiBao(engine::ControlButton* button, std::string& caption);
    void eventBuyHeroSucc();

    void showRewardLayer(engine::Ref* sender, engine::ControlEvent event);
    void showNoticeLayer(engine::Ref* sender, engine::ControlEvent event);
    void showActivityLayer(engine::Ref* sender, engine::ControlEvent event);
    void onMenuShowGiftCharge(engine::Ref* sender, engine::ControlEvent event);
    void onSundayMenu(engine::Ref* sender, engine::ControlEvent event);
    void onMenuShowHotGift(engine::Ref* sender, engine::ControlEvent event);
    void onStartBattle(engine::Ref* sender, engine::ControlEvent event);
    void onHeroEquip(engine::Ref* sender, engine::ControlEvent event);
    void onSeasonChest(engine::Ref* sender, engine::ControlEvent event);
    void clickSetting(engine::Ref* sender, engine::ControlEvent event);
    void clickChengJiu(engine::Ref* sender, engine::ControlEvent event);
    void clickTuiJian(engine::Ref* sender, engine::ControlEvent event);
    void clickCopper(engine::Ref* sender, engine::ui::TouchEventType type);
    void clickDiamond(engine::Ref* sender, engine::ui::TouchEventType type);

    // The free-diamond video and its cool-down.
    void initAdware();
    void OnAdware();
    void tick(float dt);
    void onFreeDiamond(engine::Ref* sender, engine::ControlEvent event);
    void clickFreeReward(engine::Ref* sender, engine::ControlEvent event);
    // The countdown text of u cool-down units.
    static std::string countdownText(int units);
    // Units since the cool-down started (about 1.029 s each); below 0 when the clock went back.
    static int coolDownUnits();
    // Forgets a cool-down of this run (a new run).
    static void resetCoolDown();
    static bool canLookAdware();

    void wallAdErrorEvent(const std::string& mark, const std::string& message, int code) override;
    void wallAdShowEvent(const std::string& mark) override;
    void wallAdCloseEvent(const std::string& mark) override;
    void wallAdClickEvent(const std::string& mark) override;
    void wallAdLoadEvent(const std::string& mark) override;

    void querySevenGiftData(int action, const std::string& serverDate);

    void connectOskraGift(float dt);
    void connectOskraGiftBack(engine::Ref* sender);
    void showOskraGift();
    void clickOskraGift(engine::Ref* sender, engine::ControlEvent event);
    void date2OskraGiftBack(engine::Ref* sender);
    void dateFinishOskraGiftBack(engine::Ref* sender);
    void onOskriGiftBetweenTimesCallBack(int action, int result);

    void updateSeasonButton();
    void eventUpdateSeasonButton(engine::Ref* sender);

    engine::LabelTTF* getCountdownLabel() const { return m_countdown; }
    int getCoolDownCounter() const { return m_coolDownCounter; }
    engine::ControlButton* getSeasonButton() const { return m_seasonButton; }
    engine::ControlButton* getOskraGiftButton() const { return m_oskraGiftButton; }
    engine::Ref* getGiftConnector() const { return m_giftConnector; }

private:
    void buildTable();
    engine::ControlButton* createMenuButton(const ActivityData& entry, bool disabledPicture);
    void addCaption(engine::ControlButton* button, const std::string& caption, int tag);
    void addCountdown(engine::ControlButton* button);
    void addPulsingMark(engine::ControlButton* button, const char* picture, const engine::Point& position, int tag,
                        bool shown);
    bool isTowerScreenOpen() const;
    void openShopFromHeader(int tab);

    engine::ui::TouchGroup* m_uiLayer = nullptr;
    engine::Layer* m_emptyLayer = nullptr;
    engine::LabelTTF* m_countdown = nullptr;
    int m_coolDownCounter = 0;
    std::vector<ActivityData> m_topRow;
    std::vector<ActivityData> m_rightColumn;
    std::vector<ActivityData> m_bottomRow;
    std::vector<ActivityData> m_signIn;
    std::vector<ActivityData> m_badges;
    engine::Ref* m_giftConnector = nullptr;
    engine::ControlButton* m_seasonButton = nullptr;
    engine::ControlButton* m_oskraGiftButton = nullptr;
    bool m_oskraGiftOver = false;
};
