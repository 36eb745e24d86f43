#include "game/city/GuideLayer.h"

#include "engine/core/NotificationCenter.h"
#include "game/city/GuideManager.h"
#include "game/common/VZLeakUtils.h"

GuideLayer::GuideLayer() : m_Step(nullptr)
{
    VZLeakUtils::share()->addClass("GuideLayer");
}

GuideLayer::~GuideLayer()
{
    setStep(nullptr);
    VZLeakUtils::share()->removeClass("GuideLayer");
}

GuideLayer* GuideLayer::create()
{
    return engine::createWithInit<GuideLayer>();
}

bool GuideLayer::init()
{
    return engine::Layer::init();
}

void GuideLayer::onEnter()
{
    engine::Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(GuideLayer::onBtnClick), GuideStep::kBtnClickMsg, nullptr);
}

void GuideLayer::onExit()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, GuideStep::kBtnClickMsg);
    engine::Layer::onExit();
}

void GuideLayer::refreshStep(GuideStep* step)
{
    setStep(step);
}

void GuideLayer::onBtnClick(engine::Ref*)
{
    if (!m_Step || !isVisible()) {
        return;
    }
    if (m_Step->getStepEndType() == 0) {
        GuideManager::shareManager()->nextStep();
    } else if (m_Step->getStepEndType() != 4) {
        GuideManager::shareManager()->delayNextStep();
    }
}
