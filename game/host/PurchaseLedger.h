#pragma once

#include "game/data/UserDataBase.h"

#include <string>

// The purchases handed to the host whose answer has not come yet, in the save table
// "pay_pending" (key: product id and payload, value: how many), so that an answer the host
// delivers again, now or after a restart, is granted only once.
class PurchaseLedger : public UserDataBase {
public:
    static PurchaseLedger* sharedManager();

    // One more purchase of the product with this payload is waiting.
    void expect(const std::string& productId, const std::string& payload);
    // Takes one waiting purchase of the product and payload; false when none waits. Without a
    // working save every answer counts as waiting.
    bool take(const std::string& productId, const std::string& payload);
    int waiting(const std::string& productId, const std::string& payload);

private:
    PurchaseLedger();
    ~PurchaseLedger() override;
    static std::string keyOf(const std::string& productId, const std::string& payload);
};
