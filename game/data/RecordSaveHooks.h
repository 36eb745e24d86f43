#pragma once

// Connects the save's hooks for monster and chapter records to those records. Hooks already set
// (by a test, say) are kept.
class RecordSaveHooks {
public:
    static void install();

    RecordSaveHooks() = delete;
};
