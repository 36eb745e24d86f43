/*
 * Builds a centred title over two coloured strips and plays them through a fixed show that ends
 * with the bar removing itself. setTitle starts the show, and setRichText ends in it too, so a bar
 * that gets neither stays until someone removes it. The frame strip's action sequence is the
 * clock: its callbacks run stripsIn, stripsOut and finish in turn, and the other nodes only
 * follow.
 */
#include "game/ui/text/SystemRemindBar.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Color4B.h"
#include "engine/base/Invocation.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/text/VZRichText.h"

namespace {

const float kFlash = 0.05f;
const float kShow = 2.0f;
const int kTouchPriority = 1;

engine::FiniteTimeAction* scaleYAndFade(float scaleY, uint8_t opacity)
{
    return engine::Spawn::create({engine::ScaleTo::create(kFlash, 1, scaleY), engine::FadeTo::create(kFlash, opacity)});
}

} // namespace

SystemRemindBar* SystemRemindBar::create()
{
    return engine::createWithInit<SystemRemindBar>();
}

SystemRemindBar::SystemRemindBar()
{
    VZLeakUtils::share()->addClass("SystemRemindBar");
}

SystemRemindBar::~SystemRemindBar()
{
    if (m_invocation) {
        m_invocation->release();
    }
    VZLeakUtils::share()->removeClass("SystemRemindBar");
}

bool SystemRemindBar::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    m_title = engine::LabelTTF::create("测试啊测试", "Arial", 30);
    // The height of this sample line sizes the label box and both strips, so it is read before
    // setDimensions fixes the box.
    const float lineHeight = m_title->getContentSize().height;
    m_title->setDimensions(engine::Size(1000, lineHeight));
    m_title->setHorizontalAlignment(engine::TextHAlign::Center);
    m_title->setPosition(window.width / 2, window.height / 2);
    addChild(m_title, 3);
    // The frame strip is 2 points taller than the inner one drawn over it: a line height of 34
    // gives 54 and 52, which leaves a 1 point green edge above and below.
    m_frameStrip = createStrip(engine::Color3B(38, 193, 12), lineHeight + 20, 1);
    m_innerStrip = createStrip(engine::Color3B(0, 0, 0), lineHeight + 18, 2);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

engine::LayerColor* SystemRemindBar::createStrip(const engine::Color3B& color, float height, int zOrder)
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* strip = engine::LayerColor::create(engine::Color4B(color, 255), window.width, height);
    strip->ignoreAnchorPointForPosition(false);
    // A middle anchor makes the y scaling close and open the strip around its centre line.
    strip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    strip->setPosition(window.width / 2, window.height / 2);
    addChild(strip, zOrder);
    return strip;
}

engine::Invocation* SystemRemindBar::getInvocation()
{
    return m_invocation;
}

void SystemRemindBar::setInvocation(engine::Invocation* invocation)
{
    engine::assignRetained(m_invocation, invocation);
}

bool SystemRemindBar::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return false;
}

void SystemRemindBar::setTitle(const std::string& text)
{
    m_title->setString(text);
    m_title->setOpacity(0);
    m_title->stopAllActions();
    m_innerStrip->setScale(1);
    m_innerStrip->setOpacity(0);
    m_innerStrip->stopAllActions();
    m_frameStrip->setScaleY(4);
    m_frameStrip->setOpacity(0);
    // Stopping the old actions lets a second call restart the show; a leftover sequence would
    // still reach finish and remove the bar early.
    m_frameStrip->stopAllActions();
    // Takes 0.05 s to collapse, 0.05 s to open and 2 s on show; stripsOut then adds another 2.1 s.
    m_frameStrip->runAction(engine::Sequence::create({scaleYAndFade(0, 155),
        engine::CallFunc::create(this, callfunc_selector(SystemRemindBar::stripsIn)), scaleYAndFade(1, 255),
        engine::DelayTime::create(kShow), engine::CallFunc::create(this, callfunc_selector(SystemRemindBar::stripsOut))}));
}

void SystemRemindBar::setRichText(engine::Array* items)
{
    if (m_richText) {
        m_richText->removeFromParent();
        m_richText = nullptr;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    m_richText = VZRichText::create(items, static_cast<int>(window.width), 0);
    const engine::Size size = m_richText->getContentSize();
    m_richText->setPosition(window.width * 0.5f - size.width * 0.5f, m_title->getPositionY() - size.height * 0.5f);
    addChild(m_richText, 3);
    setTitle("");
}

void SystemRemindBar::stripsIn()
{
    m_innerStrip->setScaleY(0);
    m_innerStrip->runAction(engine::Spawn::create({engine::FadeTo::create(kFlash, 255), engine::ScaleTo::create(kFlash, 1, 1)}));
    m_title->runAction(engine::Spawn::create({engine::FadeTo::create(kFlash, 255), engine::ScaleTo::create(kFlash, 1, 1)}));
}

void SystemRemindBar::stripsOut()
{
    // The strips and the title are already invisible after 0.1 s; the second delay only postpones
    // finish.
    m_frameStrip->runAction(engine::Sequence::create({scaleYAndFade(0, 155), scaleYAndFade(4, 0),
        engine::DelayTime::create(kShow), engine::CallFunc::create(this, callfunc_selector(SystemRemindBar::finish))}));
    m_innerStrip->runAction(scaleYAndFade(0, 0));
    m_title->runAction(scaleYAndFade(0, 0));
    if (m_richText) {
        m_richText->setVisible(false);
    }
}

void SystemRemindBar::finish()
{
    // Removal can drop the last reference to the bar, so the invocation comes first and nothing
    // may follow the removal.
    if (m_invocation) {
        m_invocation->invoke(this);
    }
    removeFromParentAndCleanup(true);
}
