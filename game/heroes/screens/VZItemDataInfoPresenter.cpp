/*
 * Turns one backpack row into the body of the item preview. initEquipData() passes the row to the
 * upper panel's presenter, hides the lower panel, then rebuilds the text area line by line through
 * addLine(). The view retains this presenter, while the presenter holds only a plain pointer back,
 * so neither keeps the other alive in a cycle. Touch registration begins in initWithView() and has
 * to be undone by stopTouches() before the object goes.
 */
#include "game/heroes/screens/VZItemDataInfoPresenter.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/tables/ItemData.h"
#include "game/heroes/screens/HeroEquipText.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/screens/VZItemDataInfoDownView.h"
#include "game/heroes/screens/VZItemDataInfoUpPresenter.h"
#include "game/heroes/screens/VZItemDataInfoUpView.h"
#include "game/heroes/screens/VZItemDataInfoView.h"

namespace {

const float kTextTop = 115;
const float kWrapWidth = 250;
const float kLineGap = 5;

engine::TouchDispatcher* touches()
{
    return engine::Director::getInstance()->getTouchDispatcher();
}

} // namespace

VZItemDataInfoPresenter* VZItemDataInfoPresenter::create(VZItemDataInfoView* view)
{
    auto* presenter = new VZItemDataInfoPresenter();
    if (!presenter->initWithView(view)) {
        // Nothing has been autoreleased yet, so a failed object is deleted directly.
        delete presenter;
        return nullptr;
    }
    presenter->autorelease();
    return presenter;
}

VZItemDataInfoPresenter::VZItemDataInfoPresenter()
{
    VZLeakUtils::share()->addClass("VZItemDataInfoPresenter");
}

VZItemDataInfoPresenter::~VZItemDataInfoPresenter()
{
    // Assigning null gives up the reference that initEquipData() took on the row.
    engine::assignRetained(m_row, static_cast<BackPackItemData*>(nullptr));
    VZLeakUtils::share()->removeClass("VZItemDataInfoPresenter");
}

bool VZItemDataInfoPresenter::initWithView(VZItemDataInfoView* view)
{
    m_view = view;
    m_textArea = engine::Sprite::create();
    // With the anchor at the top left and a height of kTextTop, y = kTextTop inside the area is
    // its upper edge, which is where addLine() starts.
    m_textArea->setAnchorPoint(engine::Point(0, 1));
    m_textArea->setContentSize(engine::Size(byContentScale(260), byContentScale(kTextTop)));
    m_view->addChild(m_textArea, 99);
    touches()->addTargetedDelegate(this, 2, true);
    return true;
}

void VZItemDataInfoPresenter::onExit()
{
    stopTouches();
}

void VZItemDataInfoPresenter::stopTouches()
{
    // Reached from onExit() and again from the view's destructor, so a second removal has to stay
    // harmless.
    touches()->removeDelegate(this);
}

void VZItemDataInfoPresenter::tick(float) {}

bool VZItemDataInfoPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

// May be called repeatedly: old lines are removed first. A null row leaves the text area empty,
// but the upper panel keeps its last contents because its fill() returns early.
void VZItemDataInfoPresenter::initEquipData(BackPackItemData* row)
{
    engine::assignRetained(m_row, row);
    m_view->getItemInfoUp()->getPresenter()->initPackItemData(row);
    m_view->getItemInfoDown()->setVisible(false);
    m_textArea->removeAllChildren();
    ItemData* item = row ? DataCacheManager::shareManager()->getItemDataByID(row->getItemID()) : nullptr;
    // A description of "0" counts as no text and adds no line.
    if (item && item->getDesc() != "0") {
        addLine(localised(item->getDesc()));
    }
    EquipBaseData* base = item && item->getBigType() == 1 ? equipBaseOf(item->getID()) : nullptr;
    if (base) {
        // The totals depend on the row's level, so they are recomputed before the loop reads them.
        base->updateAttr(row->getLV());
        for (const auto& element : *base->getDicEquipValuesTotal()) {
            const int value = static_cast<engine::Integer*>(element.getObject())->getValue();
            addLine(statLine(static_cast<int>(element.getIntKey()), value));
        }
    }
    m_textArea->setPosition(byContentScale(-120), byContentScale(5));
}

// Lines stack down from the top of the text area, 5 points apart.
void VZItemDataInfoPresenter::addLine(const std::string& text)
{
    // Each line hangs from the bottom of the previous one. At scale 1 the first has its top at
    // 115; if it is 24 high, the next starts at 115 - 24 - 5 = 86.
    float top = byContentScale(kTextTop);
    if (!m_textArea->getChildren().empty()) {
        engine::Node* last = m_textArea->getChildren().back();
        top = last->getPositionY() - last->getContentSize().height - byContentScale(kLineGap);
    }
    engine::LabelTTF* line = engine::LabelTTF::create(text, "Arial", byContentScale(20));
    if (line->getContentSize().width > byContentScale(kWrapWidth)) {
        // Only text wider than 250 is given a fixed width; height 0 lets the label grow with its
        // wrapped lines, and the next call measures that height.
        line->setDimensions(engine::Size(byContentScale(kWrapWidth), 0));
        line->setHorizontalAlignment(engine::TextHAlign::Left);
        line->setVerticalAlignment(engine::TextVAlign::Top);
    }
    line->setAnchorPoint(engine::Point(0, 1));
    line->setPosition(0, top);
    m_textArea->addChild(line);
}
