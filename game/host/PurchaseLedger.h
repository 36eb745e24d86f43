#pragma once

#include "game/data/hub/UserDataBase.h"

#include <string>

// The purchases handed to the host whose answer has not come yet, in the save table
// "pay_pending" (key: product id and payload, value: how many), so that an answer the host
// delivers again, now or after a restart, is granted only once, and an answer nobody asked for
// not at all.
class PurchaseLedger : public UserDataBase {
public:
    // What waiting() answers when the table cannot be read (no working save, a failing disk).
    static constexpr int kUnreadable = -1;

    static PurchaseLedger* sharedManager();

    // One more purchase of the product with this payload is waiting; false when the save did not
    // keep it.
    bool expect(const std::string& productId, const std::string& payload);
    // Takes one waiting purchase of the product and payload; false when none waits or the save
    // did not keep the change.
    bool take(const std::string& productId, const std::string& payload);
    // How many purchases of the product and payload wait, or kUnreadable.
    int waiting(const std::string& productId, const std::string& payload);

private:
    PurchaseLedger();
    ~PurchaseLedger() override;
    static std::string keyOf(const std::string& productId, const std::string& payload);
};
