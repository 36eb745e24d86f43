#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>

// Live-object counter by class name: every game class adds its name in its constructor and
// removes it in its destructor. Main thread only.
class VZLeakUtils : public engine::Ref {
public:
    static VZLeakUtils* share();

    void addClass(const std::string& name);
    // A name never added is ignored; the entry goes when its count would reach 0.
    void removeClass(const std::string& name);
    // Count of name, 0 when absent.
    int getCount(const std::string& name) const;
    void LogClassleak();

private:
    VZLeakUtils();

    // Class name -> engine::Integer count, in order of first appearance.
    engine::Dictionary* m_counts;
};
