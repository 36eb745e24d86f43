#pragma once

#include "engine/base/Ref.h"
#include "game/shop/offers/AwardData.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

// Fetches the partner gift calendar's remote setting "oskraGift2" and asks the host in which of
// its two time windows the server time lies: window 1 for daily claims, window 2 for buying the
// missed rewards. The settled status is announced with "OSKRA_GIFT_CONECT_FINISH" (object: the
// connector). The main menu and the calendar screen each own one, with their own action codes.
class OskraGiftConnect : public engine::Ref {
public:
    static constexpr int kStatusError = -1;
    static constexpr int kStatusQuerying = 0;
    static constexpr int kStatusDate1 = 1;
    static constexpr int kStatusDate2 = 2;
    static constexpr int kStatusOver = 3;

    OskraGiftConnect(bool showWaiting, int action1, int action2);
    ~OskraGiftConnect() override;

    // One try: 1 when the setting was found, 0 when the tries are used up, -1 when the owner
    // should try again (one second later).
    int connectOskraGift(float dt = 0);
    // Validates the stored setting and asks for window 1: 0 when asked, 4 when every reward is
    // claimed already, a negative value for an invalid header.
    int checkOskraGift();
    // The host's window answer: 1 inside, -1 error, anything else outside.
    void onOskriGiftBetweenTimesCallBack(int result, int action);
    // The window-2 question, 0.1 s after a negative window-1 answer.
    void queryOskraGiftDate2(float dt);
    // Drops a window-2 question still to come; the owner calls it when it goes.
    void cancel();

    engine::Dictionary* getStatusDic() const { return m_status; }
    int getStatus() const;
    int getTriesLeft() const { return m_triesLeft; }

    // Header texts of a setting into the dictionary ("date1", "date1_start", "date1_end",
    // "date2_start", "date2_end"): 0; -1 for an empty text, -2 for fewer than seven fields.
    static int readOskraGiftHeader(const std::string& text, engine::Dictionary* header);
    // The rewards of a setting, in calendar order; fields that do not parse are left out.
    static std::vector<AwardData> readOskraGiftData(const std::string& text);
    // The same without the rewards of one type.
    static std::vector<AwardData> readOskraGiftData2(const std::string& text, int excludedType);

    // A reward's state on the calendar: 0 claimed, 1 claimable, 2 not yet or missed, 3 claimable
    // tomorrow; mode 1 is window 1, 2 window 2; claimed is the index of the last claimed reward.
    static int getAwardState(int index, int claimed, int mode, bool claimableToday);
    // What window 2 sells: the rewards not claimed yet, without those of type 2.
    static std::vector<AwardData> getMakeUpList(const std::vector<AwardData>& rewards, int claimed);
    // The coins the make-up list costs.
    static int getMakeUpPrice(const std::vector<AwardData>& makeUp);

private:
    void setStatus(int status);
    void finish(int status, const char* line);
    void askDate2Later();
    std::string header(const char* key) const;

    engine::Dictionary* m_status;
    int m_triesLeft = 3;
    bool m_showWaiting;
    int m_action1;
    int m_action2;
};
