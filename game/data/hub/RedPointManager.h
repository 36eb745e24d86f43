#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

// The red dots on buttons and tabs: one state per badge id in the settings store under
// "redPoint_%d" (1 off, the default; 2 on; 3 present but seen). Every change is flushed and
// posted as "EVENT_RED_POINT" with the id. Also recomputes the badges of the seven-day
// calendars, the tasks and the four event activities.
class RedPointManager : public engine::Ref {
public:
    static RedPointManager* shareManager();

    void setRedPointStatus(int id, int state);
    int getRedPointStatus(int id);
    // 2 when any of the ids is on, else 1.
    int getRedPointStatus(const std::vector<int>& ids);
    // The same over ids separated by ","; empty pieces are skipped.
    int getRedPointStatus(const std::string& idsText);
    // Recomputes badge 6, 7, 8, 9 or 17; other ids are ignored.
    void checkRedPointStatus(int id);
    // A server-time answer of the host for the seven-day calendars.
    void queryData(int action, const std::string& timeText);
    // Lights the badges of the features a new app version announces.
    void clearRedPointForNewVersion();
    // "INT_BETWEEN_TIMES_BACK": whether now lies inside the festival-gift or exchange window.
    void betweenTimeBack(engine::Ref* dictionary);

    int getFestivalWindow() const { return m_festivalWindow; }
    int getConvertWindow() const { return m_convertWindow; }

private:
    RedPointManager();
    ~RedPointManager() override;

    int versionState(const std::vector<std::string>& fields, const char* seenKey);
    int discountPackState();
    int festivalGiftState();
    int convertState();
    bool isConvertPossible(const std::string& offer);
    int taskState();

    int m_festivalWindow = 0;
    int m_convertWindow = 0;
};
