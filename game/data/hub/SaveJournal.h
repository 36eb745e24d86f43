#pragma once

#include <sqlite3.h>

#include <functional>

// How the save's commits reach the disk. The save keeps a write-ahead log: a commit is written to
// the log file before it is reported, so a killed process keeps it. Normally every commit then
// waits for the disk. While a battle runs its flushes are held: commits reach the log without
// waiting, and the log is not folded into the database file, so a fight never waits for the
// disk; releasing the hold (the settlement, leaving the battle) brings them to the disk. The calls
// act on the save that open() switched; before that (or for a save that did not open, or one that
// left its log) they do nothing.
class SaveJournal {
public:
    // Switches the open save to the write-ahead log; false (logged) when the file refused.
    static bool open(sqlite3* handle);
    // The save is being closed.
    static void forget(sqlite3* handle);
    // From now on commits neither wait for the disk nor fold the log into the database file.
    static void holdFlushes();
    // Ends the hold; everything committed reaches the disk.
    static void releaseFlushes();
    // Runs writes that wait for the disk even while flushes are held: what the player paid for.
    static void runFlushed(const std::function<void()>& writes);
    // Everything committed reaches the disk and the database file itself, and the log is emptied;
    // a hold stays.
    static bool writeThrough();
    // The host replaced the file under the open save (a cloud restore): everything is written
    // through and nothing more is written in this run, since a commit would go into a log that
    // the next start reads into the new file. Writes then fail (logged) until the game restarts.
    static void stopWrites();
    // Back to a rollback journal with a flush at every commit, held or not: the save's former
    // write path, which bench_RealBattle measures as its reference.
    static bool leaveLog();

private:
    static void setHeld(bool held);
    // Folds the log into the database file once it has grown, unless flushes are held.
    static int onCommit(void* held, sqlite3* handle, const char* database, int pages);
};
