/*
 * Puts a dimming layer and a loaded layout on a result screen, both shifted by half their size to
 * centre them on the screen's origin.
 */
#include "game/battle/screens/ResultLayout.h"

#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TouchGroup.h"
#include "engine/widgets/Widget.h"
#include "game/common/Log.h"

engine::ui::Widget* addResultLayout(engine::Layer* screen, const std::string& file, engine::ui::TouchGroup*& group)
{
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    // Checked before anything is added, so on failure the screen and the caller's group stay
    // unchanged.
    if (!root) {
        Log::sharedLog()->logError("addResultLayout: the layout %s did not load", file.c_str());
        return nullptr;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 80));
    // The layer extends from its lower left corner: a 960 x 640 window puts it at (-480, -320).
    dim->setPosition(engine::Point(-window.width / 2, -window.height / 2));
    screen->addChild(dim);
    group = engine::ui::TouchGroup::create();
    group->addWidget(root);
    const engine::Size panel = root->getContentSize();
    group->setPosition(engine::Point(-panel.width / 2, -panel.height / 2));
    screen->addChild(group);
    return root;
}
