#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/screens/MessageBoxDeleagte.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

namespace engine {
class Dictionary;
}

// The hub of the long-running modes (UI 414): the endless tower, the season tower and the arena.
// It asks the host for the server time on entry to name the season in its status line, and again
// before the season tower opens, which it opens only while a season this package serves runs.
class EndlessMainView : public WidgetLayer, public MessageBoxDeleagte {
public:
    static constexpr int kUiId = 414;
    // The time query of the entry (the status line only) and of the season button.
    static constexpr int kEntryTimeAction = 20000;
    static constexpr int kSeasonTimeAction = 20001;

    static EndlessMainView* create();

    EndlessMainView();
    ~EndlessMainView() override;
    bool init() override;
    void onEnter() override;
    engine::Array* listAlignRight() override;

    // Action id 1 opens the game's store page.
    bool onClickBtn(MSG_BTN_INDEX button, int actionId) override;
    // Observer of the host's time answers.
    void queryTimeCallBack(engine::Ref* object);
    // Observer of the wait overlay giving up.
    void onNetworkConnectEvent(engine::Ref* object);
    // Decides from the server time in the answer and the season schedule; false when no decision
    // could be made (no time, no schedule, no season found).
    bool checkSeasonData(engine::Dictionary* answer);
    void updateSeasonTxt(const std::string& text, int action);
    void showSeasonMsg(const std::string& text, int action, int actionId);

    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void onEndless(engine::Ref* sender, engine::ui::TouchEventType type);
    void onSeason(engine::Ref* sender, engine::ui::TouchEventType type);
    void onArena(engine::Ref* sender, engine::ui::TouchEventType type);

    int getPendingAction() const { return m_action; }

private:
    void queryTime(int action);
    // The season text and, for the season button, its message.
    void tell(const std::string& key, int action, int actionId, const std::string& value);

    int m_action = kEntryTimeAction;
};
