#pragma once

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "game/ui/text/SystemRemindBar.h"
#include "game/ui/text/Toast.h"

#include <string>
#include <vector>

namespace qvtest {

// The titles of the toast banners on screen, oldest first.
inline std::vector<std::string> toastTitles()
{
    std::vector<std::string> titles;
    for (engine::Node* child : Toast::sharedToast()->getRootNode()->getChildren()) {
        titles.push_back(static_cast<SystemRemindBar*>(child)->getTitleLabel()->getString());
    }
    return titles;
}

} // namespace qvtest
