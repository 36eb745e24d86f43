#include "game/host/PurchaseLedger.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DataManager.h"
#include "game/data/UserData.h"

namespace {

// Without a working save nothing can be kept: every answer is taken as the first one, so that
// no paid purchase is refused.
bool isKept()
{
    return DataManager::shareDataManager()->getUserData()->isSaveWorking();
}

} // namespace

PurchaseLedger* PurchaseLedger::sharedManager()
{
    static PurchaseLedger* ledger = [] {
        auto* created = new PurchaseLedger();
        if (!created->init()) {
            Log::sharedLog()->logError("PurchaseLedger: the table %s cannot be made", created->getTableName().c_str());
        }
        return created;
    }();
    return ledger;
}

PurchaseLedger::PurchaseLedger() : UserDataBase("pay_pending")
{
    VZLeakUtils::share()->addClass("PurchaseLedger");
}

PurchaseLedger::~PurchaseLedger()
{
    VZLeakUtils::share()->removeClass("PurchaseLedger");
}

std::string PurchaseLedger::keyOf(const std::string& productId, const std::string& payload)
{
    return productId + "\n" + payload;
}

int PurchaseLedger::waiting(const std::string& productId, const std::string& payload)
{
    int count = 0;
    getValue(keyOf(productId, payload), count);
    return count;
}

void PurchaseLedger::expect(const std::string& productId, const std::string& payload)
{
    updateValue(keyOf(productId, payload), std::to_string(waiting(productId, payload) + 1), true);
}

bool PurchaseLedger::take(const std::string& productId, const std::string& payload)
{
    if (!isKept()) {
        return true;
    }
    const int count = waiting(productId, payload);
    if (count < 1) {
        return false;
    }
    if (count == 1) {
        deleteValue(keyOf(productId, payload));
    } else {
        updateValue(keyOf(productId, payload), std::to_string(count - 1), true);
    }
    return true;
}
