#pragma once

#include <functional>
#include <string>

// The image queue of an open loading screen (UI 2, the loading screen, or UI 219, the mission
// loading overlay), so that records can queue their sheets without reaching up into the screens.
// Each screen sets its queue while it is on screen; an unset queue means the screen is not open.
class LoadingQueueSeam {
public:
    using Queue = std::function<void(const std::string& name, const std::string& extension)>;

    static const int kLoadingUi = 2;
    static const int kMissionLoadingUi = 219;

    // An empty queue closes the screen.
    static void setQueue(int uiId, Queue queue);
    static bool isOpen(int uiId);
    // Queues an image on the open screen; nothing when it is not open.
    static void pushImageRes(int uiId, const std::string& name, const std::string& extension);

    LoadingQueueSeam() = delete;
};
