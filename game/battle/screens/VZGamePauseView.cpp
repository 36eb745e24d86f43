/*
 * Lays out the pause panel in code, with coordinates counted from the middle of the screen, and
 * passes entering and leaving the stage on to its presenter. init() follows a fixed order: the
 * presenter is created, addChildren() makes the buttons and labels, and then initWithView()
 * connects and refreshes them. The view holds the sole strong reference of the pair and gives it
 * up in its destructor.
 */
#include "game/battle/screens/VZGamePauseView.h"

#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "game/battle/screens/VZGamePausePresenter.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/CodeViewNodes.h"

namespace {

std::string text(const char* key)
{
    return VZLanguage::share()->getString(key);
}

// Position and size are treated differently: x and y go through pointByScale(), while width and
// height are used as given.
engine::ControlButton* panelButton(engine::Node* parent, const char* normal, const char* pressed, float width,
    float height, float x, float y, int z)
{
    engine::ControlButton* button = addButton(parent, normal, pressed, pointByScale(x, y), z);
    button->setPreferredSize(engine::Size(width, height));
    return button;
}

} // namespace

VZGamePauseView* VZGamePauseView::create()
{
    return engine::createWithInit<VZGamePauseView>();
}

VZGamePauseView::VZGamePauseView()
{
    VZLeakUtils::share()->addClass("VZGamePauseView");
}

VZGamePauseView::~VZGamePauseView()
{
    if (m_presenter) {
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZGamePauseView");
}

bool VZGamePauseView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 80));
    // The layer's origin is taken to be the middle of the window, so the dimming layer is moved
    // back by half a window. At 960 x 640 it starts at (-480, -320) and reaches (480, 320).
    dim->setPosition(engine::Point(-window.width / 2, -window.height / 2));
    addChild(dim);
    m_presenter = VZGamePausePresenter::create(this);
    m_presenter->retain();
    addChildren();
    setContentSize(engine::Size(byContentScale(306), byContentScale(350)));
    m_presenter->initWithView(this);
    return true;
}

void VZGamePauseView::addChildren()
{
    m_backGround = engine::Scale9Sprite::create("common/ui_common_BG07.png");
    // Without the picture an empty sprite stands in, so the lines below and getBackGround() still
    // have an object to work with.
    if (!m_backGround) {
        m_backGround = engine::Scale9Sprite::create();
    }
    m_backGround->setPosition(pointByScale(0, 0));
    addChild(m_backGround, 1);
    // Anchored at its left edge, so a longer translation grows to the right from x = -125 instead
    // of shifting the title.
    m_labTitle = addLabel(this, text("暂停"), byContentScale(18), engine::Color3B(255, 255, 255),
        engine::Point(0, 0.5f), pointByScale(-125, 135), 3);
    m_btnClose = panelButton(this, "common/ui_common_X01.png", "common/ui_common_X02.png", 88, 80, 147, 163, 4);
    m_btnQuit = panelButton(this, "common/ui_common_BTN01.png", "common/ui_common_BTN02.png", 100, 60, -70, -120, 4);
    // Stretches the button from 100 to 120 wide. Its caption is a sibling on the next z-order, not
    // a child, so the letters keep their shape.
    m_btnQuit->setScaleX(1.2f);
    m_labQuit = addLabel(this, text("退出"), byContentScale(24), engine::Color3B(255, 215, 107),
        engine::Point(0.5f, 0.5f), pointByScale(-70, -120), 5);
    m_btnGoOn = panelButton(this, "common/ui_common_BTN07.png", "common/ui_common_BTN08.png", 100, 60, 80, -120, 6);
    m_btnGoOn->setScaleX(1.2f);
    m_labGoOn = addLabel(this, text("继续"), byContentScale(24), engine::Color3B(188, 255, 151),
        engine::Point(0.5f, 0.5f), pointByScale(80, -120), 7);
    // The switches start with the "off" picture and caption whatever the setting is; updateInfo()
    // puts the real state in before init() returns.
    m_btnMusic = panelButton(this, "battle/ui_battle_BTN15.png", "battle/ui_battle_BTN15.png", 74, 74, -65, 60, 8);
    m_labMusic = addLabel(this, text("音乐:关"), byContentScale(26), engine::Color3B(202, 202, 202),
        engine::Point(0.5f, 0.5f), pointByScale(35, 60), 9);
    m_btnSound = panelButton(this, "battle/ui_battle_BTN17.png", "battle/ui_battle_BTN17.png", 74, 74, -65, -35, 10);
    m_labSound = addLabel(this, text("音效关"), byContentScale(26), engine::Color3B(202, 202, 202),
        engine::Point(0.5f, 0.5f), pointByScale(35, -35), 11);
}

void VZGamePauseView::onEnter()
{
    // The presenter pauses the running actions before the base class brings this screen's own
    // nodes on stage; in the reverse order, actions started by those nodes would be paused too.
    m_presenter->onEnter();
    engine::Layer::onEnter();
}

void VZGamePauseView::onExit()
{
    m_presenter->onExit();
    engine::Layer::onExit();
}
