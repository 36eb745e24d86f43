#pragma once

#include <string>

// A layout widget name split into its three-letter type ("txt", "img", "btn", "pro") and the
// key after the underscore.
struct WidgetTypeAndName {
    std::string type;
    std::string name;
};
