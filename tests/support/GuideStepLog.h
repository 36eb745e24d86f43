#pragma once

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"
#include "game/data/guide/GuideStep.h"

#include <string>
#include <vector>

namespace qvtest {

// The tutorial's step notifications in the order they were posted: "start <code>" for
// GUIDE_STEP_MSG and "finish <code>" for GUIDE_STEP_FINISH_MSG ("finish -" without a step).
class GuideStepLog {
public:
    GuideStepLog()
    {
        m_listener = engine::Node::create();
        m_listener->retain();
        listen(GuideStep::kStepMsg, "start ");
        listen(GuideStep::kStepFinishMsg, "finish ");
    }
    ~GuideStepLog()
    {
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        m_listener->release();
    }

    // What was posted since the last take.
    std::vector<std::string> take()
    {
        std::vector<std::string> posted;
        posted.swap(m_posted);
        return posted;
    }

private:
    GuideStepLog(const GuideStepLog&) = delete;
    GuideStepLog& operator=(const GuideStepLog&) = delete;

    void listen(const char* name, const std::string& prefix)
    {
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener,
            [this, prefix](engine::Ref* object) {
                const GuideStep* step = dynamic_cast<GuideStep*>(object);
                m_posted.push_back(prefix + (step ? std::to_string(step->getCode()) : std::string("-")));
            },
            name, nullptr);
    }

    engine::Node* m_listener;
    std::vector<std::string> m_posted;
};

} // namespace qvtest
