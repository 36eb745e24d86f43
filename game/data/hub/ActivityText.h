#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The time-limited activities the remote settings configure, one ";"-separated text each, kept
// on the data hub. Element 0 is the version; a text shorter than the activity's smallest usable
// size means the activity is absent, so every reader takes the elements from here.
enum class Activity {
    SevenGift,      // "Landing": version, one reward "id,count" per day
    SevenGift1,     // "Landing2": version, period text, one reward per day
    FirstRecharge,  // "activityData1": version, description, ","-list that gates the rebate
    RechargeRebate, // "activityData2_1": version, period text, target total, unit, rewards...
    FestivalReward, // "FestivalGiftData_1": version, text, window start and end, rewards...
    FestivalGift,   // "Holidaygifts": version, product id, price, item ids...
    Convert,        // "Convert": version, period text, window start and end, "|"-offers
};

class ActivityText {
public:
    static const char* remoteKey(Activity activity);
    static size_t leastElements(Activity activity);
    // The text the hub holds now, and its replacement.
    static std::string text(Activity activity);
    static void setText(Activity activity, const std::string& text);
    // The elements of the text when it is usable; none when the activity is absent.
    static std::vector<std::string> elements(Activity activity);
    static bool isPresent(Activity activity);
    // Reads the activity's remote setting (cached, empty default) into the hub.
    static void load(Activity activity);
    // Starts afresh every activity whose text carries a new version (the save's resets).
    static void resetVersions();

    ActivityText() = delete;
};
