#pragma once

#include <functional>
#include <string>

// Temporary: the toast the data hub shows for a missing item, until the popups land
// (Toast::showToast). Tests fill it to watch the hub.
struct DataStandIns {
    static DataStandIns& shared();

    std::function<void(const std::string& text)> showToast = [](const std::string&) {};
};
