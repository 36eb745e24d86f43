/*
 * Raises a hero by one star in exchange for two materials and an amount of currency. attachData
 * takes the player, binds the buttons and calls updataInfo, which finds the cost row of the next
 * star and then fills the hero, skill and cost parts; the order matters because later parts read
 * m_consumeData and m_star set by earlier ones. upStarEvent goes on to isStar when m_ready says
 * the stock is enough. After a saved step the same refresh runs again, so several stars can be
 * raised in one visit. closeLayer then announces the change through a notification.
 */
#include "game/heroes/screens/HeroUpStarLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "game/common/Log.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/SaveTransaction.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/tables/UpStarData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZAttrGroupData.h"
#include "game/data/battle/VZAttrItemData.h"
#include "game/data/hub/VZRoleAttribute.h"
#include "game/heroes/HeroPanelText.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/RuleLayer.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdio>
#include <cstdlib>

namespace {

const engine::Color3B kShortColour(225, 20, 20);
const engine::Color3B kEnoughColour(255, 255, 255);
const char* const kSkillLetters[] = {"Q", "W", "E", "R"};

// The pattern must take exactly one double; text beyond 63 characters is cut off.
std::string formatNumber(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

// The attribute value of a type in a dictionary of getAttrByStarLV.
double attributeOf(engine::Dictionary* values, int type)
{
    // A missing dictionary, a missing type or an entry of another class counts as 0, so the screen
    // shows "0" for it.
    auto* item = values ? dynamic_cast<VZAttrItemData*>(values->objectForKey(static_cast<intptr_t>(type))) : nullptr;
    return item ? item->value : 0;
}

bool packHoldsItem(int itemId)
{
    for (const auto& element : *save()->getBackPackData()->getDicPackItems()) {
        if (static_cast<BackPackItemData*>(element.getObject())->getItemID() == itemId) {
            // The first row with this id decides. An item that lies in the backpack but has no
            // record in the item cache counts as not held.
            return DataCacheManager::shareManager()->getItemDataByID(itemId) != nullptr;
        }
    }
    return false;
}

} // namespace

// Shortens large amounts by whole units, cutting off the rest: 1234567 becomes "123" with the
// ten-thousands sign and 250000000 becomes "2" with the hundred-millions sign. Both limits are
// exclusive, so exactly 1000000 is written in full and exactly 100000000 still reads as 10000
// ten-thousands.
std::string getItemNumberStrByNum(long long n)
{
    if (n > 100000000LL) {
        return std::to_string(n / 100000000LL) + localised("亿");
    }
    if (n > 1000000LL) {
        return std::to_string(n / 10000LL) + localised("万");
    }
    return std::to_string(n);
}

HeroUpStarLayer* HeroUpStarLayer::create()
{
    return engine::createWithInit<HeroUpStarLayer>();
}

HeroUpStarLayer::HeroUpStarLayer()
    : WidgetLayer("HeroUpStarLayer")
{
    m_layoutFile = "Hero_UpStar.json";
    m_modal = true;
}

HeroUpStarLayer::~HeroUpStarLayer()
{
    // Goes through the setter so that the reference it took on the cost row is given back.
    setConsumeData(nullptr);
}

UpStarData* HeroUpStarLayer::getConsumeData()
{
    return m_consumeData;
}

void HeroUpStarLayer::setConsumeData(UpStarData* row)
{
    // The row comes from the shared cache and is retained here, since it is used again when the
    // button is pressed, long after the lookup.
    engine::assignRetained(m_consumeData, row);
}

void HeroUpStarLayer::attachData(engine::Ref* data)
{
    // Data of another type leaves the player null. The buttons are still bound, so the layer can
    // be closed, but updataInfo then fills nothing.
    m_player = dynamic_cast<PlayerData*>(data);
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", true, this,
                                          toucheventselector(HeroUpStarLayer::closeLayer));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_upStar", true, this,
                                          toucheventselector(HeroUpStarLayer::upStarEvent));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_help", true, this,
                                          toucheventselector(HeroUpStarLayer::onRuleBtnEvent));
    // These pointers are looked up before updataInfo because showTopState works on them.
    m_btnClose = m_rootWidget->seekWidgetByName("btn_close");
    m_btnUpStar = m_rootWidget->seekWidgetByName("btn_upStar");
    m_btnHelp = m_rootWidget->seekWidgetByName("btn_help");
    m_imgMax = m_rootWidget->seekWidgetByName("img_max");
    m_upStarTip = m_rootWidget->seekWidgetByName("txt_upStar_tip");
    m_maxTip = m_rootWidget->seekWidgetByName("txt_max_tip");
    // The top-star marks start hidden; showTopState decides about them once a player is known.
    setChildVisible(m_rootWidget, "img_max", false);
    setChildVisible(m_rootWidget, "txt_max_tip", false);
    updataInfo();
}

void HeroUpStarLayer::updataInfo()
{
    if (!m_player) {
        return;
    }
    // Has to come first, since updataConsumeInfo takes a null row to mean that no further star is
    // on offer.
    ConsumeData();
    updataHeroInfo();
    updataSkillInfo();
    updataConsumeInfo();
}

void HeroUpStarLayer::ConsumeData()
{
    const std::string id = DataManager::shareDataManager()->getUpStarRoleId();
    // Cost rows are listed by the star they lead to: a hero with 3 stars needs the row of star 4.
    // The hero's id comes from the hub while the star comes from m_player, so the hub's id must
    // name the same hero.
    const int target = m_player->getRoleData()->getStar() + 1;
    UpStarData* found = nullptr;
    for (engine::Ref* object : *DataCacheManager::shareManager()->getDicConsumeCache()) {
        auto* row = static_cast<UpStarData*>(object);
        if (row->getID() == id && row->getStar() == target) {
            found = row;
            break;
        }
    }
    // With no matching row this stores null, which also drops the row of the previous star.
    setConsumeData(found);
}

void HeroUpStarLayer::updateStars(engine::ui::Widget* widget, const std::string& prefix, int last, int count,
                                  const std::string& child)
{
    showStarSlots(widget, prefix, last, count, child);
}

void HeroUpStarLayer::updataHeroInfo()
{
    RoleData* role = m_player->getRoleData();
    // Kept for the skill and cost parts and for isStar, which saves m_star + 1; it has to be
    // refreshed after each raise.
    m_star = role->getStar();
    RoleInfoItemData* info = m_player->getRoleInfoData();
    // A hero without an info record is shown by its id.
    setChildText(m_rootWidget, "txt_name", info ? localised(info->getName()) : role->getRoleID());
    engine::Dictionary* portrait = engine::Dictionary::create();
    portrait->setObject(engine::String::create("hero_res/" + role->getRoleID() + "__c.png"), "img_hero");
    WidgetUtils::attachChildData(m_rootWidget, portrait);
    updateStars(m_rootWidget, "lay_star_", kTopStar, m_star, "img_full");

    VZRoleAttribute* attribute = m_player->getRoleAttribute();
    VZAttrGroupData* group = attribute->getAttrGroupData();
    // The argument counts stars from the present one: 0 gives the values now, 1 those after the
    // raise.
    engine::Dictionary* now = group ? group->getAttrByStarLV(0) : nullptr;
    engine::Dictionary* next = group ? group->getAttrByStarLV(1) : nullptr;
    // The types do not follow the order on screen: health reads type 2 and defence type 1.
    const struct {
        const char* group;
        int type;
    } rows[] = {{"lay_atk", 0}, {"lay_hp", 2}, {"lay_def", 1}};
    for (const auto& row : rows) {
        engine::ui::Widget* box = m_rootWidget->seekWidgetByName(row.group);
        setChildText(box, "txt_num_left", formatNumber("%.0f", attributeOf(now, row.type)));
        setChildText(box, "txt_num_right", formatNumber("%.0f", attributeOf(next, row.type)));
    }
    setChildText(m_rootWidget->seekWidgetByName("lay_crit"), "txt_num", critPercentText(attribute));
}

void HeroUpStarLayer::updataSkillInfo()
{
    engine::Dictionary* skills = m_player->getDicSkills();
    for (int i = 0; i < 4; ++i) {
        engine::ui::Widget* box = m_rootWidget->seekWidgetByName("lay_skill_" + std::to_string(i + 1));
        // The first row of each letter, as the skills tab shows it.
        auto* skill = skills ? static_cast<VZAttackHurtData*>(skills->objectForKey(std::string(kSkillLetters[i]) + "1"))
                             : nullptr;
        // A missing box or skill leaves that box as it is, and the loop goes on with the next
        // letter.
        if (!box || !skill) {
            continue;
        }
        // One level serves both damage values below, so the difference between left and right
        // comes from the star alone. At the top star there is no next value, and "--" takes its
        // place.
        const int level = m_player->skillLevel(kSkillLetters[i]);
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(skill->getIcon()), "img_skill");
        WidgetUtils::attachChildData(box, data);
        setChildText(box, "txt_name", localised(skill->getUIName()));
        setChildText(box, "txt_hurt_num_left", formatNumber("%.0f", skill->getValueBySkillLV(0, level, 1.0f)));
        setChildText(box, "txt_hurt_num_right",
                     m_star < kTopStar ? formatNumber("%.0f", skill->getNextStarValueBySkillLV(0, level, 1.0f)) : "--");
    }
}

// Consume type 1 is paid in currency 2 from the gem fields, any other type in currency 1 from the
// coin fields. priceAmount and priceItemId branch on the same test; a new type has to be added to
// all three or the charge and the display will differ. They need a cost row, so callers check
// m_consumeData first.
int HeroUpStarLayer::priceCurrency() const
{
    return m_consumeData->getConsumeType() == 1 ? 2 : 1;
}

int HeroUpStarLayer::priceAmount() const
{
    return m_consumeData->getConsumeType() == 1 ? m_consumeData->getGemNum() : m_consumeData->getCoinNum();
}

int HeroUpStarLayer::priceItemId() const
{
    const std::string& id = m_consumeData->getConsumeType() == 1 ? m_consumeData->getGemID() : m_consumeData->getCoinID();
    // The ids are stored as text, and atoi gives 0 for one that does not start with a number.
    return std::atoi(id.c_str());
}

void HeroUpStarLayer::updataConsumeInfo()
{
    Log* log = Log::sharedLog();
    const std::string heroId = m_player->getRoleData()->getRoleID();
    log->logInfo(3, "HeroUpStarLayer::updataConsumeInfo()     - 1    heroId:%s", heroId.c_str());
    // Without a cost row the layer shows its top state. m_ready keeps its former value on this
    // path, which is why isStar tests the row as well.
    if (!m_consumeData) {
        showTopState(true);
        return;
    }
    DataManager* hub = DataManager::shareDataManager();
    const int soulId = std::atoi(m_consumeData->getSoulID().c_str());
    const int starId = std::atoi(m_consumeData->getStarID().c_str());
    const bool currency = save()->hasVirNumber(priceCurrency(), priceAmount());
    bool soul = hub->isEnoughBackPackItemNum(soulId, m_consumeData->getSoulNum());
    bool starItem = hub->isEnoughBackPackItemNum(starId, m_consumeData->getStarNum());
    // With 30 and 20 needed of one item and 40 held, each separate test would pass although 50 are
    // due; the joint test marks both as short.
    if (soulId == starId) {
        // One stock pays both amounts.
        soul = starItem = hub->isEnoughBackPackItemNum(soulId, m_consumeData->getSoulNum() + m_consumeData->getStarNum());
    }
    log->logInfo(3, "HeroUpStarLayer::updataConsumeInfo()     - 2    heroId:%s", heroId.c_str());
    // The order is that of the boxes lay_material_1 to lay_material_3: soul item, star item,
    // currency.
    const struct {
        int itemId;
        long long amount;
        bool enough;
    } materials[] = {{soulId, m_consumeData->getSoulNum(), soul},
                     {starId, m_consumeData->getStarNum(), starItem},
                     {priceItemId(), priceAmount(), currency}};
    for (int i = 0; i < 3; ++i) {
        engine::ui::Widget* box = m_rootWidget->seekWidgetByName("lay_material_" + std::to_string(i + 1));
        if (!box) {
            continue;
        }
        // An item without a record keeps the picture already in the box; its amount and colour are
        // still set.
        if (ItemData* item = DataCacheManager::shareManager()->getItemDataByID(materials[i].itemId)) {
            engine::Dictionary* image = engine::Dictionary::create();
            image->setObject(engine::String::create(item->getIcon()), "img");
            image->setObject(engine::Integer::create(1), "img_t");
            engine::Dictionary* data = engine::Dictionary::create();
            data->setObject(image, "img_need");
            WidgetUtils::attachChildData(box, data);
        }
        setChildText(box, "txt_num", getItemNumberStrByNum(materials[i].amount));
        if (engine::ui::Widget* number = box->getChildByName("txt_num")) {
            number->setColor(materials[i].enough ? kEnoughColour : kShortColour);
        }
    }
    // Computed anew on each refresh with a cost row, so a raise that uses up the stock makes the
    // next press answer with the shortage toast.
    m_ready = currency && soul && starItem;
    // The top star wins even when the cache still lists a further cost row.
    showTopState(m_star >= kTopStar);
    log->logInfo(3, "HeroUpStarLayer::updataConsumeInfo()     - 3    heroId:%s", heroId.c_str());
}

// Swaps between the cost view and the top-star marks. Both directions are set, so a call with
// false restores what an earlier true has hidden.
void HeroUpStarLayer::showTopState(bool top)
{
    for (int i = 1; i <= 3; ++i) {
        setChildVisible(m_rootWidget, "lay_material_" + std::to_string(i), !top);
    }
    if (m_upStarTip) {
        m_upStarTip->setVisible(!top);
    }
    if (m_btnUpStar) {
        m_btnUpStar->setVisible(!top);
        // Touch is switched along with visibility, so the hidden button takes no presses.
        m_btnUpStar->setTouchEnabled(!top);
    }
    if (m_imgMax) {
        m_imgMax->setVisible(top);
    }
    if (m_maxTip) {
        m_maxTip->setVisible(top);
    }
}

void HeroUpStarLayer::upStarEvent(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        if (m_ready) {
            isStar();
        } else {
            Toast::sharedToast()->showSystemRemind(localised("材料不足！"));
        }
    }
}

bool HeroUpStarLayer::isStar()
{
    // m_ready reflects the last refresh, not a new look at the backpack.
    if (!m_consumeData || !m_ready) {
        return false;
    }
    RoleData* role = m_player->getRoleData();
    const int star = m_star + 1;
    // The price and the star are saved together or not at all; memory follows what was saved.
    if (!SaveTransaction::run([&] {
            // The price is taken first; if any part of it fails, the star is not written and the
            // transaction gets false.
            return deductionItem() && role->updateData("star", std::to_string(star), role->rowCondition());
        })) {
        Log::sharedLog()->logInfo(3, "HeroUpStarLayer::isStar() - star %d of %s not saved", star,
                                  role->getRoleID().c_str());
        Toast::sharedToast()->showSystemRemind(localised("数据保存失败"));
        return false;
    }
    // The role must hold the new star before initWithRoleData, which sets the player up again from
    // it. updataInfo below then reads the new values from that player.
    role->setStar(star);
    m_player->initWithRoleData(role);
    Toast::sharedToast()->showSystemRemind(localised("升星") + localised("成功") + "!");
    // Remembered until the layer closes, where it triggers one notification however many stars
    // were raised.
    m_starUpDone = true;
    updataInfo();
    return true;
}

// Takes both materials and then the currency, stopping at the first refusal. Call it inside a
// SaveTransaction, since a late refusal leaves earlier removals to be undone. A material without a
// row in the backpack is passed over and not refused, so the m_ready test in isStar has to come
// before. When both ids are equal, amounts of 30 and 20 are removed one after the other, 50 in
// total.
bool HeroUpStarLayer::deductionItem()
{
    DataManager* hub = DataManager::shareDataManager();
    const int soulId = std::atoi(m_consumeData->getSoulID().c_str());
    const int starId = std::atoi(m_consumeData->getStarID().c_str());
    // Also when both ids name one item: the step costs both amounts of it.
    return (!packHoldsItem(soulId) || hub->removeBackItem(soulId, m_consumeData->getSoulNum())) &&
           (!packHoldsItem(starId) || hub->removeBackItem(starId, m_consumeData->getStarNum())) &&
           save()->subVirNumber(kUiId, priceCurrency(), priceAmount(), true);
}

void HeroUpStarLayer::closeLayer(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        if (m_starUpDone) {
            // Posted before the layer is removed, and just when a star was really raised; the
            // skills tab reloads its hero on this event.
            engine::NotificationCenter::getInstance()->postNotification("EVENT_UP_STAR_SUCCESSED");
        }
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

void HeroUpStarLayer::onRuleBtnEvent(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
        return;
    }
    UIManager* registry = UIManager::shareManager();
    // The rules open on release, and a second press does nothing while they are still registered.
    if (type != engine::ui::TOUCH_EVENT_ENDED || registry->hasUIObject(RuleLayer::kUiId)) {
        return;
    }
    std::string text = localised("升星规则内容");
    // The localised text marks its line breaks with an arrow, because of which the arrows are
    // replaced before the text reaches the label.
    InterfaceManager::replace_all_distinct(text, "↓", "\n");
    // The text is handed over after the screen exists; if it could not be shown there is nothing
    // to fill.
    if (RuleLayer* rules = screenOf<RuleLayer>(registry->showUIById(RuleLayer::kUiId, nullptr))) {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(text), "txt_content");
        rules->attachData(data);
    }
}
