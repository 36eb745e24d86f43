#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/ext/Control.h"
#include "engine/widgets/Widget.h"
#include "game/shop/offers/AwardData.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>
#include <vector>

class ArmatureDataExt;
class OskraGiftConnect;

namespace engine {
class Armature;
class ScrollView;
namespace ui {
class Label;
}
}

// The partner gift calendar (UI 224): a strip of the event's rewards, one a day. In window 1 the
// player claims the day's reward; in window 2 the missed rewards are sold at once for coins. Its
// own connector fetches the setting and asks the host for the windows; the server time decides
// whether today's reward was claimed already.
class OskraGiftLayer : public WidgetLayer {
public:
    static constexpr int kUiId = 224;
    static constexpr int kTagMarker = 10000;

    static OskraGiftLayer* create();
    // Where the strip puts count cells of that size, in order.
    static std::vector<engine::Point> stripPositions(int count, const engine::Size& cell);

    OskraGiftLayer();
    ~OskraGiftLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    engine::Array* listScaleX() override;
    engine::Array* listAlignLeft() override;
    engine::Array* listAlignRight() override;

    // The host's window answer for the calendar's actions, handed to its connector.
    void onOskriGiftBetweenTimesCallBack(int result, int action);
    // The host's server time; only action 10000 is the calendar's.
    void queryGiftTimeBack(const std::string& dateTime, int action, const std::string& dataStr,
                           const std::string& longTime);

    void connectOskraGift(float dt);
    void connectOskraGiftBack(engine::Ref* sender);
    void date2OskraGiftBack(engine::Ref* sender);
    void drawGiftView(int mode);
    void onGiftTimeOver(int reason);
    void onConnectError(int reason);

    void onAward(engine::Ref* sender, engine::ControlEvent event);
    void onDate2(engine::Ref* sender, engine::ui::TouchEventType type);
    void onHelp(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);

    int getMode() const { return m_mode; }
    bool isClaimableToday() const { return m_claimableToday; }
    OskraGiftConnect* getConnect() const { return m_connect; }
    engine::ScrollView* getStrip() const { return m_strip; }
    // The cell of a reward, nothing before drawing.
    engine::Node* getCell(int index) const;
    engine::Node* getMarker() const;
    const std::vector<AwardData>& getMakeUpList() const { return m_makeUp; }

private:
    std::string setting() const;
    int state(int index) const;
    engine::Node* createCell(int index);
    void rebuildCell(int index);
    void addCellContent(engine::Node* cell, const AwardData& reward, int state);
    void drawTexts();
    void drawCells();
    void fillBigRewards();
    void showBigRewardMarks();
    void placeMarker();
    void scrollToMarker();

    engine::ScrollView* m_strip = nullptr;
    bool m_claimableToday = false;
    ArmatureDataExt* m_markerData = nullptr;
    std::string m_today;
    std::vector<AwardData> m_rewards;
    std::vector<AwardData> m_makeUp;
    std::vector<engine::Node*> m_cells;
    std::vector<engine::Point> m_positions;
    std::vector<int> m_bigRewards;
    engine::Size m_cellSize;
    int m_mode = 0;
    OskraGiftConnect* m_connect;
    engine::ui::Label* m_connecting = nullptr;
};
