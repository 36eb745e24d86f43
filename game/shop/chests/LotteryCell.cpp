/*
 * Turns one cell of the wheel text into prize data and, when given a template, into its picture.
 * init() makes the touch group that initWith() adds the cloned template to, so it must succeed
 * first. initWith() checks the fields and the item before it draws, so a refused cell has no
 * picture.
 */
#include "game/shop/chests/LotteryCell.h"

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchGroup.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ItemData.h"
#include "game/ui/widgets/WidgetHelpers.h"

#include <cstdlib>
#include <vector>

namespace {

const size_t kLeastFields = 4;

} // namespace

LotteryCell* LotteryCell::create()
{
    return engine::createWithInit<LotteryCell>();
}

LotteryCell::LotteryCell()
{
    VZLeakUtils::share()->addClass("LotteryCell");
}

LotteryCell::~LotteryCell()
{
    VZLeakUtils::share()->removeClass("LotteryCell");
}

bool LotteryCell::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    m_layer = engine::ui::TouchGroup::create();
    addChild(m_layer);
    return true;
}

bool LotteryCell::initWith(const std::string& field, engine::ui::Widget* cellTemplate)
{
    const std::vector<std::string> parts = split(field, ",");
    if (parts.size() < kLeastFields) {
        Log::sharedLog()->logInfo(3, "LotteryCell: \"%s\" has fewer than %zu fields", field.c_str(), kLeastFields);
        return false;
    }
    m_type = std::atoi(parts[0].c_str());
    m_highlighted = parts[1] == "1";
    m_id = std::atoi(parts[2].c_str());
    // The count is the last field, so anything between the item id and it is skipped: "1,0,25,x,3"
    // gives id 25 and count 3. Text that is no number reads as 0 and fails the check below.
    m_num = std::atoi(parts.back().c_str());
    const ItemData* item = DataCacheManager::shareManager()->getItemDataByID(m_id);
    if (!item || m_num < 1) {
        Log::sharedLog()->logInfo(3, "LotteryCell: \"%s\" names no catalogue item or no count", field.c_str());
        return false;
    }
    m_info = item->getDesc();
    m_icon = item->getIcon();
    m_itemName = item->getName();
    // Without a template the cell still holds its prize data and counts as read.
    if (cellTemplate) {
        engine::ui::Widget* cell = cellTemplate->clone();
        m_layer->addWidget(cell);
        showPrize(cell);
    }
    return true;
}

// Works on the clone, never on the shared template. A widget missing under either name is passed
// over.
void LotteryCell::showPrize(engine::ui::Widget* cell)
{
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(cell->seekWidgetByName("daoju"))) {
        if (loadItemIcon(icon, m_icon)) {
            Log::sharedLog()->logInfo(3, "Lottery item data:%d %s", m_id, m_icon.c_str());
        } else {
            Log::sharedLog()->logInfo(3, "Lottery item data error:%d %s", m_id, m_icon.c_str());
        }
    }
    if (auto* count = dynamic_cast<engine::ui::Label*>(cell->seekWidgetByName("Label_6"))) {
        count->enableStroke(engine::Color3B::BLACK, 1);
        count->setText(m_num > 1 ? std::to_string(m_num) : " ");
    }
}
