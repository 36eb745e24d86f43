#pragma once

#include "game/shop/activities/ActivityTabLayer.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

class VZTableView;

// The welfare screen (UI 310), built in code: tabs for the daily tasks (-1000), the seven-day
// login calendar (-500, "Landing") and the festival login calendar (-800, "Landing2"). Every claim
// is decided on the server's date, which it asks the host for (queryTime); the progress lives in
// the save. The task tab shows the countdown to the daily reset, which its wrapper ticks.
class ActivityLayer1 : public ActivityTabLayer {
public:
    static const int kUiId = 310;
    static constexpr int kTaskTab = -1000;
    static constexpr int kSevenDayTab = -500;
    static constexpr int kFestivalTab = -800;

    static ActivityLayer1* create();

    ActivityLayer1();
    ~ActivityLayer1() override;
    bool init() override;

    int numOfCellItem(VZTableView* table) override;
    engine::Size sizeOfCellItem(VZTableView* table) override;
    engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index) override;
    void touchItemAtIndex(VZTableView* table, engine::Node* node, int index) override;

    // Rebuilds the current tab; timeStr is the server's "date time" text, empty while unknown.
    void drawView(const std::string& timeStr, int unused) override;
    // The claim of a calendar day the host's time answer confirms (dataStr: the day's index).
    void receiveSeventGift(const std::string& timeStr, const std::string& dataStr);
    // "INT_QUERY_TIME_BACK".
    void queryTimeCallBack(engine::Ref* dictionary);

    void onReceive(engine::Ref* sender, engine::ControlEvent event);
    void onShowNextReceive(engine::Ref* sender, engine::ControlEvent event);
    void onTaskReceive(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    // The reset countdown's label while the task tab shows, else nothing.
    engine::LabelTTF* getCountdownLabel() const { return m_countdown; }
    engine::Node* getContent() const { return m_content; }
    VZTableView* getTaskTable() const { return m_taskTable; }

protected:
    const char* tabTitle(int tab) const override;
    int badgeOf(int tab) const override;
    void updateStatus() override;

private:
    const std::vector<std::string>& daysOf(int tab) const;
    int claimedOf(int tab) const;
    std::string claimDateOf(int tab) const;
    void drawCalendar(const std::string& timeStr);
    void addDay(int day, const std::string& entry, int claimed, const std::string& today, const std::string& claimDate,
                bool timeKnown);
    engine::Node* addBigDay(int day, const std::string& entry, bool claimable);
    void drawTasks(const std::string& timeStr);
    engine::Node* createTaskRow(int index);
    void addTaskReward(engine::Node* row, int itemId, int amount);
    void addTaskProgress(engine::Node* row, int index, int progress, int target, int state);
    void addText(engine::Node* parent, const std::string& key, float size, const engine::Color3B& colour,
                 const engine::Point& position, const engine::Point& anchor);

    engine::LabelTTF* m_countdown = nullptr;
    std::vector<std::string> m_sevenDays;
    std::vector<std::string> m_festivalDays;
    engine::Node* m_content = nullptr;
    VZTableView* m_taskTable = nullptr;
    bool m_taskTimeAsked = false;
};
