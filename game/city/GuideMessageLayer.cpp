/*
 * Plays a guide step's dialogue between a left and a right panel. refreshStep turns the step into
 * a list of retained lines, and showLine then gives the current line to its speaker's panel and a
 * later line from the other side to the listener's. From there update uncovers the text by elapsed
 * time and clears m_Actioning once enough is visible, which lets a finished touch move m_lineIndex
 * on or end the dialogue. update and showLine index m_lines directly, so they need a filled list
 * and a valid index.
 */
#include "game/city/GuideMessageLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/city/GuideLayer.h"
#include "game/city/GuideManager.h"
#include "game/city/GuideMessageUI.h"
#include "game/city/strGuideXiaomi.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/guide/GuideMessageStep.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/hub/UserData.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/ui/screens/UIManager.h"

namespace {

// The one line of a display type 11 step: hero 1011 on the left over the dimmed game.
const char* const kSingleLine = "1,1011,0,0,1";
const engine::Color3B kPromptColour(37, 204, 236);

std::string localisedText(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// The speaker's name: a listed guide speaker's, else the hero's catalogue name.
std::string speakerName(const GuideMessageStep* line)
{
    strGuideXiaomi listed;
    if (isGuideXiaomi(line->getHeroID(), listed)) {
        return localisedText(listed.nameKey);
    }
    RoleData* role = DataManager::shareDataManager()->getUserData()->getRoleDataByID(std::to_string(line->getHeroID()));
    // A hero without role data gets an empty name, so the dialogue still runs.
    if (!role) {
        return "";
    }
    PlayerData* hero = PlayerData::create();
    hero->initWithRoleData(role);
    return hero->getRoleInfoData() ? localisedText(hero->getRoleInfoData()->getName()) : "";
}

// Whether the node and every node above it are visible.
bool isShown(const engine::Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace

GuideMessageLayer* GuideMessageLayer::create()
{
    return engine::createWithInit<GuideMessageLayer>();
}

// m_Actioning starts true, so touches that end before a line has been shown are ignored.
GuideMessageLayer::GuideMessageLayer() : m_Step(nullptr), m_Actioning(true)
{
    VZLeakUtils::share()->addClass("GuideMessageLayer");
}

GuideMessageLayer::~GuideMessageLayer()
{
    // The list holds raw pointers with a reference each, so they must be released by hand before
    // the vector goes.
    clearLines();
    setStep(nullptr);
    VZLeakUtils::share()->removeClass("GuideMessageLayer");
}

bool GuideMessageLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchPriority(GuideLayer::kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // A sample label measures the height of one text row. Its font and size must match those of
    // the panels' text label, or the strips uncovered by GuideMessageUI would cut through the
    // rows.
    m_lineHeight = engine::LabelTTF::create(localisedText("战利品"), "Arial", 25)->getContentSize().height;
    m_left = GuideMessageUI::create(false, m_lineHeight);
    m_right = GuideMessageUI::create(true, m_lineHeight);
    addChild(m_left, 2);
    addChild(m_right, 2);
    const float w = engine::Director::getInstance()->getWinSize().width;
    m_promptBg = addSprite(this, "guide/UI_guide_BG03.png", engine::Point(w / 2, 73), 3);
    m_promptBg->setVisible(false);
    m_prompt = engine::LabelTTF::create(localisedText("任意点击继续"), "Arial", 20, engine::Size(400, 50),
                                        engine::TextHAlign::Center, engine::TextVAlign::Center);
    m_prompt->setColor(kPromptColour);
    m_prompt->setPosition(engine::Point(w / 2, 73));
    m_prompt->setVisible(false);
    addChild(m_prompt, 4);
    return true;
}

void GuideMessageLayer::clearLines()
{
    for (GuideMessageStep* line : m_lines) {
        line->release();
    }
    m_lines.clear();
}

// The step is stored first because readLines works from m_Step. An empty list has to leave before
// showLine, which would index it.
void GuideMessageLayer::refreshStep(GuideStep* step)
{
    setStep(step);
    readLines();
    m_lineIndex = 0;
    if (m_lines.empty()) {
        Log::sharedLog()->logInfo(3, "GuideMessageLayer: step %d names no scenario line; the dialogue ends",
                                  step->getCode());
        // Ended on the next frame: closing the screen here would free it under its opener.
        scheduleOnce([](float) {
            // The callback captures nothing and uses only the UI id and the two managers, so it
            // needs no member of this screen once the screen is removed.
            UIManager::shareManager()->removeUIByID(kUiId);
            GuideManager::shareManager()->nextStep();
        }, "empty dialogue", 0);
        return;
    }
    // An earlier step may have hidden one of the panels, so both are shown again first.
    m_left->setVisible(true);
    m_right->setVisible(true);
    showLine();
    if (!partnerOf(0)) {
        (m_lines[0]->getFlip() == 0 ? m_right : m_left)->setVisible(false);
    }
}

void GuideMessageLayer::readLines()
{
    clearLines();
    // Display type 11 ignores the step's data and builds one line from the fixed string and the
    // step's getDecPanel value.
    if (m_Step->getDisplayType() == 11) {
        GuideMessageStep* line = GuideMessageStep::create();
        line->initWithString(kSingleLine, m_Step->getDecPanel());
        line->retain();
        m_lines.push_back(line);
        return;
    }
    engine::Dictionary* scenario = DataCacheManager::shareManager()->getScenarioStep();
    // Codes are separated by semicolons and keep their order. Empty codes, codes without an entry
    // and entries of another type are skipped, so "12;;15" with no entry for 15 gives one line,
    // and the list can end up empty. Each line added is retained to match the release in
    // clearLines; a repeated code is added and retained twice.
    for (const std::string& code : split(m_Step->getData(), ";")) {
        engine::Ref* found = code.empty() || !scenario ? nullptr : scenario->objectForKey(code);
        auto* line = dynamic_cast<GuideMessageStep*>(found);
        if (line) {
            line->retain();
            m_lines.push_back(line);
        }
    }
}

const GuideMessageStep* GuideMessageLayer::partnerOf(int index) const
{
    const int flip = m_lines[index]->getFlip() == 0 ? 0 : 1;
    for (size_t i = index + 1; i < m_lines.size(); ++i) {
        if ((m_lines[i]->getFlip() == 0 ? 0 : 1) != flip) {
            return m_lines[i];
        }
    }
    return nullptr;
}

void GuideMessageLayer::showLine()
{
    const GuideMessageStep* line = m_lines[m_lineIndex];
    const GuideMessageStep* partner = partnerOf(m_lineIndex);
    GuideMessageUI* speaker = line->getFlip() == 0 ? m_left : m_right;
    GuideMessageUI* listener = speaker == m_left ? m_right : m_left;
    // The speaker's box lies over the listener's portrait.
    reorderChild(speaker, 3);
    reorderChild(listener, 2);
    speaker->showSpeaker(line, speakerName(line), localisedText(line->getDec()));
    // Without a partner the listener keeps the hero of its last turn and is only darkened.
    listener->showListener(partner, partner ? speakerName(partner) : "");
    showBackdrop(line);
    // Each line starts its reveal from zero and blocks taps again. Scheduling is repeated here
    // because update unschedules itself once a line is fully uncovered.
    m_revealTime = 0;
    m_Actioning = true;
    m_prompt->setVisible(false);
    scheduleUpdate();
}

// Background type 1 dims the game with half-transparent black; other types show a picture instead.
// Both lie below the panels, and whichever one the line does not use is hidden or removed.
void GuideMessageLayer::showBackdrop(const GuideMessageStep* line)
{
    if (line->getMessageBgType() == 1) {
        if (!m_dim) {
            m_dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));
            addChild(m_dim, -1);
        }
        if (m_backdrop) {
            m_backdrop->setVisible(false);
        }
        return;
    }
    if (m_dim) {
        // The parent's reference goes with the removal, so the pointer is cleared; the next type 1
        // line creates a new layer.
        m_dim->removeFromParent();
        m_dim = nullptr;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!m_backdrop) {
        m_backdrop = engine::Sprite::create();
        m_backdrop->setPosition(engine::Point(win.width / 2, win.height / 2));
        addChild(m_backdrop, 0);
    }
    // The scale fits the height only, and the width follows: a picture 320 high in a window 640
    // high is doubled. The height check avoids a division by zero, and if the image cannot be set
    // the scale stays as it was.
    if (setSpriteImage(m_backdrop, "guide/" + line->getPlayBG()) && m_backdrop->getContentSize().height > 0) {
        m_backdrop->setScale(win.height / m_backdrop->getContentSize().height);
    }
    m_backdrop->setVisible(true);
}

void GuideMessageLayer::update(float dt)
{
    m_revealTime += dt;
    // Time is turned into rows: 0.6 seconds at 0.25 seconds a row gives 2.4, two full rows and
    // part of the third.
    const float lines = m_revealTime / kLineSeconds;
    const GuideMessageStep* line = m_lines[m_lineIndex];
    (line->getFlip() == 0 ? m_left : m_right)->setRevealed(lines);
    // Taps are accepted from the third row on, at 0.75 seconds, while the fourth is still being
    // uncovered until 1 second. Testing m_Actioning makes this happen once per line.
    if (m_Actioning && lines >= kShownLines) {
        m_Actioning = false;
        m_prompt->setVisible(true);
    }
    if (lines >= GuideMessageUI::kTextLines) {
        unscheduleUpdate();
    }
}

bool GuideMessageLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Claiming the touch is what brings its end to ccTouchEnded.
    return true;
}

void GuideMessageLayer::ccTouchEnded(engine::Touch*, engine::TouchEvent*)
{
    // The empty test covers the time between an empty refreshStep and the scheduled close.
    if (m_Actioning || m_lines.empty()) {
        return;
    }
    if (m_lineIndex + 1 < static_cast<int>(m_lines.size())) {
        ++m_lineIndex;
        showLine();
        return;
    }
    finishDialogue();
}

void GuideMessageLayer::finishDialogue()
{
    // A hidden dialogue, or one whose step has end type 4, stays open after its last line, and
    // further taps change nothing.
    if (!isShown(this) || m_Step->getStepEndType() == 4) {
        return;
    }
    // The end type is read before the screen is removed, because the removal can free this object
    // and its hold on the step.
    const int endType = m_Step->getStepEndType();
    UIManager::shareManager()->removeUIByID(kUiId);
    if (endType == 0) {
        GuideManager::shareManager()->nextStep();
    } else {
        GuideManager::shareManager()->delayNextStep();
    }
}
