/*
 * Builds the rich-text price question, wires the alert's buttons and turns a press into an answer,
 * a return to the city or a trial battle. An opener gets the alert, hands in the runs through
 * initWithRichData() and the hero through setRoleID(), and observes kSureEvent to learn the
 * outcome. Sure and cancel meet in answer(), whereas try looks up the hero by the stored id. The
 * view retains this presenter and forwards its own onEnter() and onExit(), which bounds the time
 * it receives touches.
 */
#include "game/heroes/selection/VZBuyRoleAlertPresenter.h"

#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/hub/UserData.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/selection/HeroTrial.h"
#include "game/heroes/selection/VZBuyRoleAlertView.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/text/RichTextData.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/text/VZRichText.h"

namespace {

const int kQuestionTag = 999;
const engine::Color3B kQuestionGrey(202, 202, 202);

RichTextData* textRun(const std::string& text, const engine::Color3B& colour)
{
    RichTextData* run = RichTextData::create();
    run->type = RichTextData::kText;
    run->text = text;
    run->color = colour;
    return run;
}

RichTextData* highlightedRun(const std::string& text, const engine::Color3B& colour)
{
    // Only these runs set their own size and outline; the others keep what RichTextData::create()
    // gives.
    RichTextData* run = textRun(text, colour);
    run->fontSize = 24;
    run->stroke = true;
    return run;
}

} // namespace

const char* const VZBuyRoleAlertPresenter::kSureEvent = "EVENT_ALERTUI_SURE";

engine::Array* VZBuyRoleAlertPresenter::priceQuestion(int price, const std::string& heroName,
                                                      const engine::Color3B& priceColour)
{
    RichTextData* diamond = RichTextData::create();
    diamond->type = RichTextData::kImage;
    diamond->text = "newRes/ui/common/ui_common_PIC01.png";
    diamond->scale = 0.45f;
    engine::Array* runs = engine::Array::create();
    runs->addObject(textRun(localised("是否花费"), kQuestionGrey));
    runs->addObject(diamond);
    runs->addObject(highlightedRun(std::to_string(price), priceColour));
    runs->addObject(textRun(" ", engine::Color3B(0, 0, 0)));
    runs->addObject(textRun(localised("购买"), kQuestionGrey));
    runs->addObject(highlightedRun(localised(heroName), engine::Color3B(255, 180, 0)));
    runs->addObject(textRun("?", kQuestionGrey));
    return runs;
}

bool VZBuyRoleAlertPresenter::showTrialOffer(int price, const std::string& heroName, const std::string& roleId)
{
    VZBuyRoleAlertView* alert = VZBuyRoleAlertView::openShared();
    if (!alert) {
        Log::sharedLog()->logInfo(3, "VZBuyRoleAlertPresenter: the trial offer did not open");
        return false;
    }
    VZBuyRoleAlertPresenter* presenter = alert->getPresenter();
    // In this presenter the play type matters to onCancle() alone, which then also leaves the
    // battle.
    presenter->setpalyType(kAfterTrial);
    alert->getBtnPlay()->setEnabled(false);
    alert->getBtnPlay()->setVisible(false);
    alert->getLabPlay()->setVisible(false);
    // Hidden but still needed: initWithRichData() takes the question's height from this label's
    // position.
    alert->getLabTitle()->setVisible(false);
    alert->getLabSure()->setString(localised("确定"));
    alert->getLabCancle()->setString(localised("取消"));
    presenter->initWithRichData(priceQuestion(price, heroName, engine::Color3B(45, 255, 200)));
    presenter->setRoleID(roleId);
    return true;
}

VZBuyRoleAlertPresenter* VZBuyRoleAlertPresenter::create(VZBuyRoleAlertView* view)
{
    auto* presenter = new VZBuyRoleAlertPresenter();
    presenter->m_view = view;
    // Autoreleased, so a caller that keeps the presenter has to retain it, as the view does in
    // init().
    presenter->autorelease();
    return presenter;
}

VZBuyRoleAlertPresenter::VZBuyRoleAlertPresenter()
{
    VZLeakUtils::share()->addClass("VZBuyRoleAlertPresenter");
}

VZBuyRoleAlertPresenter::~VZBuyRoleAlertPresenter()
{
    VZLeakUtils::share()->removeClass("VZBuyRoleAlertPresenter");
}

void VZBuyRoleAlertPresenter::tick(float) {}

bool VZBuyRoleAlertPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void VZBuyRoleAlertPresenter::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}
void VZBuyRoleAlertPresenter::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}
void VZBuyRoleAlertPresenter::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

void VZBuyRoleAlertPresenter::initWithView(VZBuyRoleAlertView* view)
{
    m_view = view;
    onRelease(view->getBtnSure(), this, cccontrol_selector(VZBuyRoleAlertPresenter::onSure));
    onRelease(view->getBtnCancle(), this, cccontrol_selector(VZBuyRoleAlertPresenter::onCancle));
    onRelease(view->getBtnPlay(), this, cccontrol_selector(VZBuyRoleAlertPresenter::onPlay));
    // Sharing cancel's handler means that closing leaves the battle after a trial as well.
    onRelease(view->getBtnClose(), this, cccontrol_selector(VZBuyRoleAlertPresenter::onCancle));
    view->getBtnClose()->setClickSound("close.mp3");
}

void VZBuyRoleAlertPresenter::initWithRichData(engine::Array* runs)
{
    // openShared() can return an alert that already carries a question; without this the two would
    // lie on top of each other.
    m_view->removeChildByTag(kQuestionTag, true);
    VZRichText* question = VZRichText::create(runs, 380, 20);
    // Shifted left by half its own width from the view's origin: a question 300 wide gets x -150.
    question->setPosition(engine::Point(-question->getContentSize().width / 2, m_view->getLabTitle()->getPositionY()));
    m_view->addChild(question, 999, kQuestionTag);
}

void VZBuyRoleAlertPresenter::onEnter()
{
    // Undone in onExit(), so the dispatcher knows this delegate only while the alert is on stage.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void VZBuyRoleAlertPresenter::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void VZBuyRoleAlertPresenter::onSure(engine::Ref*, engine::ControlEvent)
{
    answer(1);
}

void VZBuyRoleAlertPresenter::onCancle(engine::Ref*, engine::ControlEvent)
{
    // Read before answer(), which may free this presenter; from there on the code uses only the
    // local copy and shared objects.
    const bool afterTrial = m_palyType == kAfterTrial;
    answer(0);
    if (!afterTrial) {
        return;
    }
    BattleHooks& battle = BattleHooks::shared();
    battle.returnMainCity();
    // enterMainCity() follows only with a co-op link up and isConnectHost() true; otherwise
    // returnMainCity() is all that happens.
    if (battle.isBlueFight() && InterfaceManager::isConnectHost()) {
        battle.enterMainCity();
    }
}

// Posts the answer, then closes the alert; closing may free this presenter.
void VZBuyRoleAlertPresenter::answer(int value)
{
    engine::NotificationCenter::getInstance()->postNotification(kSureEvent, engine::Integer::create(value));
    UIManager::shareManager()->removeUIByID(VZBuyRoleAlertView::kUiId);
}

void VZBuyRoleAlertPresenter::onPlay(engine::Ref*, engine::ControlEvent)
{
    // The id comes from setRoleID(), so an opener that offers the try button must have set it. No
    // answer is posted on this path, so an observer of kSureEvent hears nothing from it.
    RoleData* role = DataManager::shareDataManager()->getUserData()->getRoleDataByID(m_roleID);
    RoleInfoItemData* info = RoleInfoData::create()->getRoleInfoItemData(m_roleID);
    if (!role || !info) {
        Log::sharedLog()->logInfo(3, "VZBuyRoleAlertPresenter::onPlay: no hero \"%s\" to try", m_roleID.c_str());
        return;
    }
    startHeroTrial(role, info);
}
