#pragma once

#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"
#include "tools/servers/AccountServer.h"

// The city of the sample package for a returning player who is signed in, on a headless engine
// with its clock fixed and the device language of a locale ("en_US.UTF-8"); the arena's screens
// ask a stand-in account server, as on the desktop host.
class SampleCity {
public:
    explicit SampleCity(const char* locale);
    ~SampleCity();

    // Runs the root scene until the city is up; false when it did not come.
    bool open();
    qvtest::HeadlessEngine& engine() { return m_engine; }

private:
    qvtest::TempDir m_writable;
    qvtest::HeadlessEngine m_engine;
    qvserver::AccountServer m_accounts;
};
