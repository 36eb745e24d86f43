#pragma once

#include <string>

// One daily counter of the towers: the runs left today ("gamePlayNum", "gameTowerNum",
// "gameSeasonNum") or the purchases of an extra run left today (the "...BuyNum" keys). The host's
// event service keeps the authoritative value with a time stamp; the device keeps a copy in the
// settings store under the key (-1000 there: never stored).
struct EndlessGameNumber {
    std::string key;
    // The first value of a counter that was never stored.
    int startValue = 0;
    // The value at a new day, and the upper bound.
    int resetValue = 0;
    // The counter to query right after this one ("" for none).
    std::string nextKey;
    // The mode whose reset interval applies.
    int missionMode = 0;

    // A new day has begun: the days differ by at least the mode's reset interval (1 without floor
    // data).
    bool checkDate(int nowDay, int eventDay) const;
    // The value after a new day; for a tower's play counter the run is cleared first when all its
    // heroes are dead.
    int resetNumber() const;
};

// The play and buy keys of a tower.
struct EndlessGameNumberKey {
    std::string playKey;
    std::string buyKey;
};

// The keys of mode 5 or 6; none for another mode.
const EndlessGameNumberKey* getEndlessGameNumberKey(int mode);
// Copies the table row of the key; false when the key is not in the table.
bool getEndlessGameNumber(const std::string& key, EndlessGameNumber& out);
// The counter as the device stores it; -1000 when never stored.
int storedEndlessGameNumber(const std::string& key);
// The counter on the device; a counter never stored takes its reset value, which is stored
// (not flushed). 0 for a key that is not in the table and was never stored.
int readEndlessGameNumber(const std::string& key);
// Stores the counter on the device (flushed) and hands the new value to the host.
void saveEndlessGameNumber(const std::string& key, int value);
// Sets the counter to 0 on the device and at the host (a run ended with all heroes dead, or was
// given up).
void finishEndlessGameNumber(const std::string& key);
// Runs that can be bought per day: the size of the tower data file's "Amount" (5 when the file
// cannot be read, 0 when the array is missing).
int getEndlessTowerBuyMax(int mode);
// The price in diamonds of the purchase with index n (0 the first of the day): element
// min(n, count - 1) of "Amount", default 200.
int getEndlessTowerBuyNumber(int n, int mode);
// Applies the host's answer for a counter (the stored time, the host's time, both in seconds, and
// the stored value, possibly empty): a new day restores it (and reports it), otherwise the stored
// value is taken, never above the reset value; then posts "INT_QUERY_EVENT_BACK" {"event": key}
// and queries the next key. False, nothing changed, for a key that is not in the table.
bool applyEndlessGameNumber(const std::string& key, long long storedTime, long long hostTime,
                            const std::string& value);
