#pragma once

#include "game/shop/activities/ActivityTabLayer.h"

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
class ActivityLayer2 : public ActivityTabLayer {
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

    int numOfCellItem(VZTableView* table) override;
    engine::Size sizeOfCellItem(VZTableView* table) override;
    engine::Node* nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index) override;
    void touchItemAtIndex(VZTableView* table, engine::Node* node, int index) override;

    // Rebuilds the current tab; both arguments are ignored.
    void drawView(const std::string& unused, int unusedToo) override;
    void onSelectWithTag(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);

    engine::Node* getContent() const { return m_content; }

protected:
    const char* tabTitle(int tab) const override;
    int badgeOf(int tab) const override;
    void updateStatus() override;

private:
    engine::Node* noticeContent();
    void addContentButton(const std::string& picture, const engine::Size& size, const engine::Point& anchor,
                          const engine::Point& position, int tag);

    std::map<int, std::string> m_heroIds;
    engine::Node* m_content = nullptr;
};
