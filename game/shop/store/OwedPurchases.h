#pragma once

#include <string>
#include <vector>

// One store answer of the host: what was paid for, as payCallBack carries it.
struct PaidAnswer {
    std::string productId;
    std::string payload;
    int money = 0;
    int type = 0;
};

// Paid store answers that could not be granted yet: the purchase record could not be read or
// written, or the grant did not hold. They are kept in the settings store under "pay_owed" (a
// file apart from the save, so they outlive a save that does not work and a restart) until
// PurchaseGrants grants them. The list holds at most kMaxOwed answers: a real player has only a
// few purchases under way, and a host that floods forged answers must not grow it without end.
class OwedPurchases {
public:
    static constexpr int kMaxOwed = 20;
    static const char* const kSettingsKey;

    static std::vector<PaidAnswer> load();
    // Keeps one more answer; false when the list is full (logged).
    static bool add(const PaidAnswer& answer);
    static void store(const std::vector<PaidAnswer>& answers);

    OwedPurchases() = delete;
};
