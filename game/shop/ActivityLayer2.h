#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"
#include "game/ui/VZTableViewDataSource.h"
#include "game/ui/VZTableViewDelegate.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class VZTableView;

// Whether the downloaded notice picture at path is complete (its length is the one the city
// stored under "NOTICE_IMAGE_BYTES_KEY") and at least 640 points wide.
bool checkNoticeImgae(const std::string& path);

// The notice board (UI 309), built in code: four tabs with one picture each. The first shows the
// notice picture the city downloaded ("XX.png" in the writable directory) as swinging pages, or
// "pic_notice_01.png"; the new-hero tab leads to the hero recruit screen, the last tab to the
// game's social-network page.
class ActivityLayer2 : public engine::Layer, public VZTableViewDelegate, public VZTableViewDataSource {
public:
    static const int kUiId = 309;
    static constexpr int kNoticeTab = 1200;
    static constexpr int kHeroTab = 1300;
    static constexpr int kTowerTab = 1800;
    static constexpr int kFacebookTab = 1700;

    static ActivityLayer2* create();

    ActivityLayer2();
    ~ActivityLayer2() override;
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    int numOfCellItem(VZTableView* table) override;
    engine::Size sizeOfCellItem(VZTableView* table) override;
    engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index) override;
    void touchItemAtIndex(VZTableView* table, engine::Node* node, int index) override;

    // Rebuilds the current tab; both arguments are ignored.
    void drawView(const std::string& unused, int unusedToo);
    void onSelect(engine::Ref* sender, engine::ControlEvent event);
    void onSelectWithTag(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    int getCurrentTab() const { return m_currentTab; }
    engine::Node* getContent() const { return m_content; }
    VZTableView* getTabTable() const { return m_tabTable; }

private:
    static int badgeOf(int tab);
    void updateRedPointStatus();
    void updateStatus();
    void reloadTabs();
    engine::Node* noticeContent();
    void addContentButton(const std::string& picture, const engine::Size& size, const engine::Point& anchor,
                          const engine::Point& position, int tag);

    VZTableView* m_tabTable = nullptr;
    int m_currentTab = kNoticeTab;
    int m_previousTab = 0;
    std::vector<int> m_tabs;
    std::map<int, std::string> m_heroIds;
    engine::Node* m_panel = nullptr;
    engine::Node* m_content = nullptr;
    std::map<int, engine::Node*> m_tabCells;
};
