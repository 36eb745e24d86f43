#pragma once

#include "engine/base/Ref.h"

#include <vector>

// Temporary stand-in until the tutorial exists: no guide ever runs, so every player counts as
// past the first guide (index 1) and starts in the main city; the scenes asked for are kept in
// order.
class GuideManager : public engine::Ref {
public:
    static GuideManager* shareManager();

    void judgeGuide(int scene);
    virtual bool getISGuiding() const { return m_guiding; }
    virtual void setISGuiding(bool guiding) { m_guiding = guiding; }
    virtual bool getPausedGame() const { return true; }
    virtual int getGuideDataIndex() const { return m_guideDataIndex; }
    virtual void setGuideDataIndex(int index) { m_guideDataIndex = index; }

    const std::vector<int>& getJudgedScenes() const { return m_judged; }

private:
    GuideManager();
    ~GuideManager() override;

    bool m_guiding = false;
    int m_guideDataIndex = 1;
    std::vector<int> m_judged;
};
