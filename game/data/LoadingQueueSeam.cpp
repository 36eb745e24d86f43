/*
 * Routes image requests to whichever loading screen has registered a queue under its UI id; the
 * map entry itself is the open state.
 */
#include "game/data/LoadingQueueSeam.h"

#include <map>

namespace {

std::map<int, LoadingQueueSeam::Queue>& queues()
{
    static std::map<int, LoadingQueueSeam::Queue> open;
    return open;
}

} // namespace

void LoadingQueueSeam::setQueue(int uiId, Queue queue)
{
    // Empty functions are never stored, so isOpen can just count entries and pushImageRes can call
    // what it finds.
    if (queue) {
        queues()[uiId] = std::move(queue);
    } else {
        queues().erase(uiId);
    }
}

bool LoadingQueueSeam::isOpen(int uiId)
{
    return queues().count(uiId) > 0;
}

void LoadingQueueSeam::pushImageRes(int uiId, const std::string& name, const std::string& extension)
{
    auto found = queues().find(uiId);
    if (found != queues().end()) {
        found->second(name, extension);
    }
}
