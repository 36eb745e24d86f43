#pragma once

#include "engine/base/Ref.h"

#include <string>

// The rewarded-video manager: the videos completed in this run and the completion of a video.
class AdUIManager : public engine::Ref {
public:
    static AdUIManager* sharedManager();

    virtual int getAdWatchCount() const { return m_adWatchCount; }
    virtual void setAdWatchCount(int count) { m_adWatchCount = count; }

    // Temporary until the video buttons are built: a completed video of a placement grants
    // nothing of its own.
    void onAdFinish(const std::string& placement);

private:
    AdUIManager();
    ~AdUIManager() override;

    int m_adWatchCount = 0;
};
