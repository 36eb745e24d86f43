#pragma once

#include "engine/armature/ArmatureAnimation.h"
#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"
#include "game/shop/store/ShopItemData.h"
#include "game/ui/views/VZPageLayerDataSource.h"
#include "game/ui/views/VZPageLayerDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Bone;
class ControlButton;
class Sprite;
} // namespace engine

class ArmatureDataExt;
class NewShopData;
class NewShopItem;
class VZPageLayer;

// The shop (UI 70): a shopkeeper armature opens the counter, category buttons run down the left
// and six item cells a page fill a vertical page view; the opening's frame events bring in the
// categories, the pages, the talk bubble and the rewarded-video button. Positions are relative
// to the window's centre, where the wrapper puts the layer. A store item's purchase sets the
// buying flag until the next payment answer ("EVENT_PAY_NOTICE"); it claims every touch.
class NewShopLayer : public engine::Layer, public VZPageLayerDataSource, public VZPageLayerDelegate {
public:
    static const int kUiId = 70;
    static const int kCellsPerPage = 6;

    // param: an engine integer object selects the first category shown, anything else the first.
    static NewShopLayer* create(engine::Ref* param);
    // The analytics event "game_recharge" of a purchase, with the shop's source id.
    static void trankEvent(const std::string& productId, int uiId);

    NewShopLayer();
    ~NewShopLayer() override;
    bool init(int firstCategory);

    int numOfPages(VZPageLayer* layer) override;
    engine::Node* nodeOfPageAtIndex(VZPageLayer* layer, int index) override;
    void pageChange(VZPageLayer* layer, int index) override;
    void pageLayerInitComplete(VZPageLayer* layer) override;
    virtual bool getBuying() const { return m_buying; }
    virtual void setBuying(bool buying) { m_buying = buying; }

    void onClickShopTypeItem(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);
    void onFrontPage(engine::Ref* sender, engine::ControlEvent event);
    void onNextPage(engine::Ref* sender, engine::ControlEvent event);

    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    int getCurrentCategory() const;
    const std::vector<engine::ControlButton*>& getCategoryButtons() const { return m_categoryButtons; }
    const std::vector<engine::Sprite*>& getPageDots() const { return m_dots; }
    VZPageLayer* getPageLayer() const { return m_pageLayer; }
    engine::Node* getTalk() const { return m_talk; }
    engine::Node* getVideoButton() const { return m_videoButton; }
    engine::ControlButton* getUpArrow() const { return m_upArrow; }
    engine::ControlButton* getDownArrow() const { return m_downArrow; }
    engine::Armature* getOpenArmature() const { return m_openArmature; }

private:
    void addClose();
    void addTalk();
    void addCategories();
    void addPages();
    void selectCategory(engine::ControlButton* button, bool pressed);
    void setShelfVisible(bool visible);
    engine::Armature* playShopkeeper(ArmatureDataExt& data);
    void playClosing();
    void playOpening();
    void onClosingEvent(engine::Armature* armature, engine::MovementEventType type, const std::string& movement);
    void onOpeningFrame(engine::Bone* bone, const std::string& event, int origin, int current);
    void showCategories();
    void showPages();
    void buildDots();
    std::vector<float> currentRotations() const;
    void onPayNotice(engine::Ref* object);
    void onAdWatchMax(engine::Ref* object);

    std::vector<engine::ControlButton*> m_categoryButtons;
    engine::ControlButton* m_currentButton = nullptr;
    std::vector<engine::Sprite*> m_dots;
    engine::ControlButton* m_upArrow = nullptr;
    engine::ControlButton* m_downArrow = nullptr;
    engine::ControlButton* m_close = nullptr;
    NewShopData* m_data = nullptr;
    float m_offset = 0;
    VZPageLayer* m_pageLayer = nullptr;
    int m_pageCount = 0;
    std::vector<ShopItemData> m_items;
    std::unique_ptr<ArmatureDataExt> m_openData;
    std::unique_ptr<ArmatureDataExt> m_closeData;
    engine::Armature* m_openArmature = nullptr;
    engine::Armature* m_closeArmature = nullptr;
    std::vector<NewShopItem*> m_firstPageCells;
    bool m_animateFirstPage = false;
    engine::Node* m_talk = nullptr;
    engine::Node* m_videoButton = nullptr;
    bool m_buying = false;
};
