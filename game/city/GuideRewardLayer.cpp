/*
 * Shows a guide step's rewards as a row of cells with a joined message, and gives them out when
 * the button is pressed. Both refreshStep and onConfirm get their entries from rewardEntries, so
 * display and handout go through the same check. stepAward serves three purposes here: checking an
 * entry, filling a dictionary with its description, and, with true as its last argument, giving
 * the reward. refreshStep must come before a confirmation, which reads m_Step.
 */
#include "game/city/GuideRewardLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/city/GuideLayer.h"
#include "game/city/GuideManager.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/ShopHooks.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/ui/screens/UIManager.h"

#include <algorithm>

namespace {

const engine::Color3B kConfirmColour(233, 255, 115);

std::string textOf(engine::Dictionary* dictionary, const char* key)
{
    const engine::String* text = dictionary->valueForKey(key);
    // A missing key gives an empty string, so callers need no null check.
    return text ? text->getCString() : "";
}

// The amount of a well-formed "id;amount" entry.
std::string amountOf(const std::string& entry)
{
    // The second piece is taken without a check, so the entry must contain a semicolon: "7;50"
    // gives "50".
    return split(entry, ";")[1];
}

} // namespace

GuideRewardLayer* GuideRewardLayer::create()
{
    return engine::createWithInit<GuideRewardLayer>();
}

GuideRewardLayer::GuideRewardLayer() : m_Step(nullptr)
{
    VZLeakUtils::share()->addClass("GuideRewardLayer");
}

GuideRewardLayer::~GuideRewardLayer()
{
    setStep(nullptr);
    VZLeakUtils::share()->removeClass("GuideRewardLayer");
}

bool GuideRewardLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // The layer claims and swallows touches at the guide's priority, which keeps them from
    // whatever lies behind that priority.
    setTouchPriority(GuideLayer::kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Point centre(win.width / 2, win.height / 2);
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 128)), 0);
    addSprite(this, "testRes/oskraGift/12.png", centre, 1);
    m_message = engine::LabelTTF::create("", "Arial", 20, engine::Size(450, 50), engine::TextHAlign::Center,
                                         engine::TextVAlign::Center);
    m_message->setPosition(centre - engine::Point(0, 60));
    addChild(m_message, 2);
    m_confirm = addButton(this, "common/ui_common_BTN01.png", "common/ui_common_BTN02.png",
                          centre - engine::Point(0, 113), 3);
    // The button shares the layer's priority; behind it, the layer would swallow the press first.
    m_confirm->setTouchPriority(GuideLayer::kTouchPriority);
    onRelease(m_confirm, this, cccontrol_selector(GuideRewardLayer::onConfirm));
    engine::LabelTTF* label = engine::LabelTTF::create(VZLanguage::share()->getString("确定"), "Arial",
                                                       byContentScale(24), engine::Size(400, 47),
                                                       engine::TextHAlign::Center, engine::TextVAlign::Center);
    label->setColor(kConfirmColour);
    // The caption is a sibling of the button, drawn above it, so it takes the button's position in
    // this layer.
    label->setPosition(m_confirm->getPosition());
    addChild(label, 4);
    // The cells get a node of their own so that refreshStep can drop them all without touching the
    // rest of the screen.
    m_row = engine::Node::create();
    addChild(m_row, 2);
    return true;
}

std::vector<std::string> GuideRewardLayer::rewardEntries(const std::string& data)
{
    std::vector<std::string> entries;
    for (const std::string& piece : split(data, "|")) {
        // Called without a dictionary and with false, stepAward only tells whether the entry is
        // acceptable. Empty and refused pieces are dropped while order and duplicates stay:
        // "7;50||9;2" gives two entries if both are accepted.
        if (!piece.empty() && ShopHooks::shared().stepAward(piece, nullptr, false)) {
            entries.push_back(piece);
        }
    }
    return entries;
}

void GuideRewardLayer::refreshStep(GuideStep* step)
{
    setStep(step);
    // The screen can be refreshed again, so cells of an earlier step are removed first.
    m_row->removeAllChildren();
    std::string messages;
    float x = 0;
    float height = 0;
    for (const std::string& entry : rewardEntries(step->getData())) {
        engine::Dictionary* described = engine::Dictionary::create();
        // rewardCell also fills the dictionary, so it has to run before the message is read from
        // it below.
        engine::Node* cell = rewardCell(entry, described);
        cell->setPosition(engine::Point(x, 0));
        m_row->addChild(cell);
        x += cell->getContentSize().width + kCellGap;
        height = std::max(height, cell->getContentSize().height);
        // The cell is already added, so the count is 1 for the first entry, and only later ones
        // get a comma in front.
        messages += (m_row->getChildrenCount() > 1 ? "," : "") + textOf(described, "message");
    }
    // Takes off the gap after the last cell: two cells 80 wide with a gap of 10 leave x at 180 and
    // a width of 170. With no entries the maximum keeps the width from going negative.
    const float width = std::max(0.0f, x - kCellGap);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    m_row->setContentSize(engine::Size(width, height));
    // Centres the row across the window and keeps its top 70 above the middle for any height: in a
    // window 640 high, a row 80 high starts at y 310 and ends at 390.
    m_row->setPosition(engine::Point((win.width - width) / 2, win.height / 2 + 70 - height));
    m_message->setString(VZLanguage::share()->getString("获得") + " " + messages);
}

engine::Node* GuideRewardLayer::rewardCell(const std::string& entry, engine::Dictionary* described)
{
    ShopHooks::shared().stepAward(entry, described, false);
    engine::Sprite* cell = pictureSprite("item_black_cell.png");
    // With the anchor in the lower left corner, the x set by refreshStep is the cell's left edge.
    cell->setAnchorPoint(engine::Point(0, 0));
    const engine::Size size = cell->getContentSize();
    addSprite(cell, textOf(described, "icon"), engine::Point(size.width / 2, size.height / 2), 1);
    // The amount hangs from the cell's lower right corner, so longer numbers grow to the left.
    engine::LabelTTF* amount = addLabel(cell, amountOf(entry), 14, engine::Color3B(255, 255, 255),
                                        engine::Point(1, 0), engine::Point(size.width, 0), 2);
    amount->setHorizontalAlignment(engine::TextHAlign::Right);
    return cell;
}

void GuideRewardLayer::onConfirm(engine::Ref*, engine::ControlEvent)
{
    // Ending the step may start the next one; the rewards are those of this screen's step.
    const std::string data = m_Step->getData();
    const int endType = m_Step->getStepEndType();
    // End type 0 moves on at once, and other types except 4 go through delayNextStep. Type 4
    // leaves the guide where it is, but the rewards are still given and the screen still closes.
    if (endType == 0) {
        GuideManager::shareManager()->nextStep();
    } else if (endType != 4) {
        GuideManager::shareManager()->delayNextStep();
    }
    // The entries are checked again at this moment, from the copied data, so m_Step is not needed
    // after the guide has moved on.
    for (const std::string& entry : rewardEntries(data)) {
        ShopHooks::shared().stepAward(entry, nullptr, true);
    }
    // Removal comes last because it can free this object; no member is used after it.
    UIManager::shareManager()->removeUIByID(kUiId);
}

bool GuideRewardLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Claiming every touch, together with swallowing, makes the screen modal.
    return true;
}
