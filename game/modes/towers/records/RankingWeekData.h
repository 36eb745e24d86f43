#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/modes/towers/records/RankingWeekTime.h"

class UserData;

// The endless tower's weekly ranking among friends. A week ends at the end of the rank week day
// (local time; remote setting "EndTowerFacebookDay", 0 Sunday to 6 Saturday, default 4, so a week
// runs from Friday 00:00 to Thursday 23:59:59); after it ended the player may claim once a coin
// reward by his rank in last week's friends list. The claim time is the user row's
// "ranking_week_time".
class RankingWeekData : public RankingWeekTime {
public:
    static RankingWeekData* sharedManager();

    virtual bool init();
    virtual bool getHasReward() const { return m_hasReward; }
    virtual engine::Dictionary* getMyRank() const { return m_myRank; }
    virtual void setMyRank(engine::Dictionary* value) { engine::assignRetained(m_myRank, value); }
    virtual engine::Array* getOtherRankings() const { return m_otherRankings; }
    virtual void setOtherRankings(engine::Array* value) { engine::assignRetained(m_otherRankings, value); }
    virtual int getRankWeekDay() const { return m_rankWeekDay; }
    virtual long long getLastNowTime() const { return m_lastNowTime; }
    virtual long long getLastRankTime() const { return m_lastRankTime; }

    // Recomputes the countdown and whether a reward is due, for the host's time now.
    void updateTime(long long serverNow);
    // Asks the host for last week's friends list of the endless board.
    void getRankingData();
    // Takes a leaderboard answer (the notification's dictionary): only the weekly friends list of
    // the previous period, whose own row is a JSON object and whose list is a JSON array.
    bool getRankingDataCallBack(engine::Dictionary* answer);
    // The own row's "NumId"; false without data.
    bool getMyRank(int& rank) const;
    // The number of rows; false without data.
    bool getRankings(int& count) const;
    // Records the claim: no reward due until the next week ends. False, with the reward still
    // due, when the save did not keep the claim.
    bool receiveRankingWeek();

    // The last completed week before now: from its first to its last second.
    bool getRankingNow(long long now, long long& start, long long& end) const;
    // The start of the week holding t: local midnight after the latest week day before t.
    static bool getRankingWeek(long long t, int weekDay, long long& boundary);
    // The countdown from t to the end of the week.
    bool updateWeekTime(long long t, int weekDay);

    ~RankingWeekData() override;

private:
    RankingWeekData();

    int m_rankWeekDay = 4;
    bool m_hasReward = false;
    engine::Dictionary* m_myRank = nullptr;
    engine::Array* m_otherRankings = nullptr;
    long long m_lastNowTime = 0;
    long long m_lastRankTime = 0;
    UserData* m_userData = nullptr;
};
