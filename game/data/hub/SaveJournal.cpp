#include "game/data/hub/SaveJournal.h"

#include "game/common/Log.h"

#include <string>

namespace {

// Pages the log may hold before a commit outside a battle folds it into the file.
const int kFoldPages = 1000;

sqlite3* save = nullptr;
// The save writes through its log (open() succeeded; neither leaveLog() nor stopWrites() since).
bool logging = false;
bool held = false;

bool run(const char* sql)
{
    return sqlite3_exec(save, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The journal mode the pragma answers ("wal", "delete", ...).
std::string journalMode(const char* sql)
{
    std::string mode;
    sqlite3_exec(save, sql, [](void* out, int, char** cells, char**) {
        *static_cast<std::string*>(out) = cells[0] ? cells[0] : "";
        return 0;
    }, &mode, nullptr);
    return mode;
}

} // namespace

bool SaveJournal::open(sqlite3* handle)
{
    save = handle;
    held = false;
    logging = false;
    if (!save) {
        return false;
    }
    if (journalMode("PRAGMA journal_mode=WAL") != "wal" || !run("PRAGMA synchronous=FULL")) {
        Log::sharedLog()->logError("The save keeps its rollback journal (%s)", sqlite3_errmsg(save));
        return false;
    }
    sqlite3_wal_hook(save, &SaveJournal::onCommit, &held);
    logging = true;
    return true;
}

void SaveJournal::forget(sqlite3* handle)
{
    if (handle == save) {
        save = nullptr;
        held = false;
        logging = false;
    }
}

void SaveJournal::holdFlushes()
{
    setHeld(true);
}

void SaveJournal::releaseFlushes()
{
    setHeld(false);
    writeThrough();
}

void SaveJournal::runFlushed(const std::function<void()>& writes)
{
    const bool wasHeld = held;
    setHeld(false);
    writes();
    setHeld(wasHeld);
}

void SaveJournal::setHeld(bool hold)
{
    // A rollback journal needs its flushes to keep the file whole through a power cut.
    if (!logging || hold == held) {
        return;
    }
    // Without a flush a commit still reaches the log file, which a killed process keeps.
    held = hold && run("PRAGMA synchronous=OFF");
    if (!hold) {
        run("PRAGMA synchronous=FULL");
    }
}

bool SaveJournal::writeThrough()
{
    if (!save) {
        return false;
    }
    int result = SQLITE_OK;
    runFlushed([&result] {
        result = sqlite3_wal_checkpoint_v2(save, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    });
    return result == SQLITE_OK;
}

void SaveJournal::stopWrites()
{
    if (!save) {
        return;
    }
    writeThrough();
    logging = false;
    held = false;
    run("PRAGMA query_only=ON");
    Log::sharedLog()->logError("The save was replaced; this run writes nothing more until the game restarts.");
}

bool SaveJournal::leaveLog()
{
    if (!save) {
        return false;
    }
    setHeld(false);
    if (journalMode("PRAGMA journal_mode=DELETE") != "delete") {
        Log::sharedLog()->logError("The save's log could not be folded in (%s)", sqlite3_errmsg(save));
        return false;
    }
    logging = false;
    return true;
}

int SaveJournal::onCommit(void* isHeld, sqlite3* handle, const char* database, int pages)
{
    if (pages >= kFoldPages && !*static_cast<bool*>(isHeld)) {
        sqlite3_wal_checkpoint_v2(handle, database, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    return SQLITE_OK;
}
