#include "game/city/GuideSwallowsTouchLayer.h"

#include "game/common/VZLeakUtils.h"

GuideSwallowsTouchLayer::GuideSwallowsTouchLayer() : m_Step(nullptr), m_GuideLayer(nullptr)
{
    VZLeakUtils::share()->addClass("GuideSwallowsTouchLayer");
}

GuideSwallowsTouchLayer::~GuideSwallowsTouchLayer()
{
    setStep(nullptr);
    setGuideLayer(nullptr);
    VZLeakUtils::share()->removeClass("GuideSwallowsTouchLayer");
}

GuideSwallowsTouchLayer* GuideSwallowsTouchLayer::create()
{
    return engine::createWithInit<GuideSwallowsTouchLayer>();
}

bool GuideSwallowsTouchLayer::init()
{
    return engine::Layer::init();
}

void GuideSwallowsTouchLayer::refreshStep(GuideStep* step)
{
    setStep(step);
}
