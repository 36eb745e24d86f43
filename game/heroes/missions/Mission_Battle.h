#pragma once

#include "engine/widgets/Widget.h"
#include "game/heroes/missions/ChapterPageLayout.h"
#include "game/ui/tabs/TabLayer.h"
#include "game/ui/views/VZPageLayerDataSource.h"
#include "game/ui/views/VZPageLayerDelegate.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class Layer;
class Node;
namespace ui {
class Button;
class Label;
}
}

class VZMissionChapterItemData;
class VZMissionChaptersData;
class VZPageLayer;

// The story tab of the mission screen: one page per reached chapter with a button for every
// mission, jump buttons by tens of chapters and the chapter's chest preview. A mission button
// hands the mission to the hero selection (UI 11), which starts the battle.
class Mission_Battle : public TabLayer, public VZPageLayerDataSource, public VZPageLayerDelegate {
public:
    // The mission type of everything the tab reads and sets.
    static constexpr int kMode = 1;
    static constexpr int kHeroSelection = 11;
    // Tags of the next-mission marker and of the boss badge in a mission node.
    static constexpr int kMarkerTag = 19;
    static constexpr int kBadgeTag = 20;

    static Mission_Battle* create(engine::Node* placeholder);

    Mission_Battle();
    ~Mission_Battle() override;
    virtual bool init(engine::Node* placeholder);

    bool checkUnselectTab(engine::ui::Button* button) override;
    bool checkSelectTab(engine::ui::Button* button) override;
    void onSelectTab(engine::ui::Button* button, int index) override;
    void onUnselectTab(engine::ui::Button* button, int index) override;

    int numOfPages(VZPageLayer* layer) override;
    engine::Node* nodeOfPageAtIndex(VZPageLayer* layer, int index) override;
    void pageChange(VZPageLayer* layer, int index) override;

    void onUIChange(const engine::Size& size) override;
    engine::Array* listAlignLeft() override;
    engine::Array* listAlignRight() override;

    bool readJson();
    // The reached chapter's number (the reached chapter id modulo 1000).
    int getCurrentChapterCount();

    void onClickLeft(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickRight(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickJumpChapter(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickBattle(engine::Ref* sender, unsigned int event);
    void onEventShowUI(engine::Ref* object);
    void onEventRemoveUI(engine::Ref* object);

    VZPageLayer* getPageLayer() const { return m_pageLayer; }
    VZMissionChaptersData* getChapterList() const { return m_chapters; }
    const std::vector<engine::ui::Button*>& getJumpButtons() const { return m_jumpButtons; }

private:
    engine::Node* createPageLayer(engine::Layer* layer, VZMissionChapterItemData* chapter, int index);
    engine::Layer* createPageWidget(VZMissionChapterItemData* chapter, const ChapterPage& page);
    engine::Layer* createItem(const std::string& missionId, const ChapterMissionPlace& place);
    engine::ControlButton* createMissionButton(const ChapterMissionPlace& place, bool playable);
    void addJumpButtons();
    void showChests(VZMissionChapterItemData* chapter);
    void setPagingTouch(bool enabled);
    void handToHeroSelection(const std::string& missionId);
    VZMissionChapterItemData* chapterAt(int index) const;

    VZMissionChaptersData* m_chapters;
    ChapterPageLayout m_layout;
    VZPageLayer* m_pageLayer = nullptr;
    engine::ui::Label* m_txtTitle = nullptr;
    engine::ui::Widget* m_layChest = nullptr;
    engine::ui::Label* m_txtChestTip = nullptr;
    std::vector<engine::ui::Button*> m_jumpButtons;
};
