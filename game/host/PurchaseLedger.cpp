/*
 * Keeps a persistent count of unanswered purchases for each product and payload. expect raises the
 * count when a purchase is handed over and take lowers it when an answer arrives; both read the
 * current number through waiting and write it back through the table helpers of the base class. A
 * failed read is kept distinct from a count of zero, so it can never be mistaken for an empty
 * ledger.
 */
#include "game/host/PurchaseLedger.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"

#include <cstdlib>

PurchaseLedger* PurchaseLedger::sharedManager()
{
    static PurchaseLedger* ledger = [] {
        auto* created = new PurchaseLedger();
        // A failed init is logged but the object is still returned; expect tries init again later.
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
    // The line break keeps pairs apart that would otherwise join to the same text, such as "ab"
    // with "c" and "a" with "bc".
    return productId + "\n" + payload;
}

// Told apart from a purchase that no one started: a table that cannot be read.
int PurchaseLedger::waiting(const std::string& productId, const std::string& payload)
{
    sqlite3* handle = DataManager::shareDataManager()->getUserData()->getUserInfoDB();
    const std::vector<std::string> columns = getColumn();
    sqlite3_stmt* statement = DBUtil::prepare(
        handle, "SELECT " + columns[1] + " FROM " + getTableName() + " WHERE " + columns[0] + " = ?");
    if (!statement) {
        return kUnreadable;
    }
    const std::string key = keyOf(productId, payload);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int count = 0;
    int result = SQLITE_DONE;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // Counts are stored as text. A null value adds nothing, and no matching row leaves the sum
        // at 0.
        count += text ? std::atoi(reinterpret_cast<const char*>(text)) : 0;
    }
    sqlite3_finalize(statement);
    // The loop also ends on an error, and then the sum may be incomplete, so only SQLITE_DONE lets
    // it count.
    return result == SQLITE_DONE ? count : kUnreadable;
}

// A table that could not be made at the first use is made now, once the save takes writes again.
bool PurchaseLedger::expect(const std::string& productId, const std::string& payload)
{
    int count = waiting(productId, payload);
    if (count == kUnreadable && init()) {
        count = waiting(productId, payload);
    }
    // An unreadable count writes nothing, since treating it as 0 could overwrite purchases already
    // waiting.
    return count >= 0 && updateValue(keyOf(productId, payload), std::to_string(count + 1), true);
}

bool PurchaseLedger::take(const std::string& productId, const std::string& payload)
{
    const int count = waiting(productId, payload);
    // Covers both no waiting purchase and kUnreadable, which is -1.
    if (count < 1) {
        return false;
    }
    // The last one deletes its row, so no zero counts remain: 2 is rewritten as "1", and 1 removes
    // the entry.
    if (count == 1) {
        return deleteValue(keyOf(productId, payload));
    }
    return updateValue(keyOf(productId, payload), std::to_string(count - 1), true);
}
