/*
 * Decides for each touch whether it stops at the tutorial's overlay or goes on to what lies below.
 * refreshStep stores the step with its highlight rectangle and hands the mask the same rectangle,
 * so the hole and the area that lets touches through agree. ccTouchBegan then judges touches by
 * that stored state.
 */
#include "game/city/GuideSwallowsTouchLayer.h"

#include "game/city/GuideLayer.h"
#include "game/city/GuideManager.h"
#include "game/city/GuideMaskSprite.h"
#include "game/common/VZLeakUtils.h"

GuideSwallowsTouchLayer* GuideSwallowsTouchLayer::create()
{
    return engine::createWithInit<GuideSwallowsTouchLayer>();
}

GuideSwallowsTouchLayer::GuideSwallowsTouchLayer() : m_Step(nullptr)
{
    VZLeakUtils::share()->addClass("GuideSwallowsTouchLayer");
}

GuideSwallowsTouchLayer::~GuideSwallowsTouchLayer()
{
    setStep(nullptr);
    // Must come before the mask is dropped, because setGuideLayer also clears the link that the
    // mask holds.
    setGuideLayer(nullptr);
    setGuideMaskSprite(nullptr);
    VZLeakUtils::share()->removeClass("GuideSwallowsTouchLayer");
}

bool GuideSwallowsTouchLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchPriority(GuideLayer::kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    GuideMaskSprite* mask = GuideMaskSprite::create();
    if (!mask) {
        return false;
    }
    setGuideMaskSprite(mask);
    addChild(mask);
    return true;
}

void GuideSwallowsTouchLayer::setGuideLayer(GuideLayer* layer)
{
    engine::assignRetained(m_guideLayer, layer);
    if (m_guideMaskSprite) {
        m_guideMaskSprite->setGuideLayer(layer);
    }
}

void GuideSwallowsTouchLayer::setGuideMaskSprite(GuideMaskSprite* mask)
{
    engine::assignRetained(m_guideMaskSprite, mask);
}

void GuideSwallowsTouchLayer::refreshStep(GuideStep* step)
{
    setStep(step);
    m_rect = GuideLayer::highlightRect(step);
    m_guideMaskSprite->resetRect(m_rect, step);
}

bool GuideSwallowsTouchLayer::ccTouchBegan(engine::Touch* touch, engine::TouchEvent*)
{
    if (!m_Step) {
        return false;
    }
    // Checked before the end type, so a tap cannot end the step during the animation or the delay.
    if ((m_guideLayer && m_guideLayer->getActioning()) || GuideManager::shareManager()->getISDelayNext()) {
        return true;
    }
    if (m_Step->getStepEndType() == 4) {
        // Ending the step may take this layer off the stage; the touch goes on below.
        GuideManager::shareManager()->nextStep();
        return false;
    }
    // True keeps the touch here, so a touch inside the rectangle has to give false.
    return !GuideLayer::isInHighlight(m_rect, convertTouchToNodeSpace(touch));
}
