#pragma once

#include "engine/base/Point.h"
#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

namespace engine {
class Armature;
class Array;
class Bone;
class Dictionary;
class Node;
namespace ui {
class Button;
class Label;
class ImageView;
}
}
class ArmatureDataExt;
class EndlessChestUserData;

// Opens the chests of one type one at a time (UI 408, layout "endless_open_chest.json"): the
// chest's armature plays, its "showReward" frame takes the chest and grants the contents, its
// "showNext" frame offers the next one. The season chest screen derives from it.
class EndlessOpenChest : public WidgetLayer {
public:
    static const int kUiId = 408;

    static EndlessOpenChest* create();

    EndlessOpenChest();
    ~EndlessOpenChest() override;
    bool init() override;
    void attachData(engine::Ref* data) override;

    virtual void updateUI();
    virtual void onBtnClose(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onBtnSure(engine::Ref* sender, engine::ui::TouchEventType type);
    // Takes the opened chest off the store; false when it could not, and nothing is granted.
    virtual bool saveData();

    // Selects the chest type and builds the screen.
    void setType(int chestType, int mode);
    int getType() const { return m_type; }
    int getMode() const { return m_mode; }
    engine::Armature* getArmature() const { return m_armature; }
    engine::Node* getRewardRow() const { return m_rewardRow; }
    engine::Array* getRewards() const { return m_rewards; }
    void onFrameEvent(engine::Bone* bone, const std::string& event, int originFrame, int currentFrame);

protected:
    EndlessOpenChest(const std::string& className, const std::string& layoutFile);
    // Starts the armature; the button waits for "showNext".
    void startOpening();
    void showRewards();
    void showCaption(bool visible);

    engine::ui::Button* m_openButton = nullptr;
    engine::ui::Label* m_countLabel = nullptr;
    engine::ui::ImageView* m_titleImage = nullptr;
    int m_type = 1;
    int m_mode = 5;
    EndlessChestUserData* m_chests = nullptr;
    bool m_openedOnce = false;
    int m_rewardCount = 0;
    engine::Array* m_rewards = nullptr;
    engine::Point m_rewardOrigin = engine::Point(52, 154);
    ArmatureDataExt* m_armatureData = nullptr;
    engine::Armature* m_armature = nullptr;
    engine::Node* m_rewardRow = nullptr;

private:
    void loadArmature();
    void unloadArmature();
    void addRewardSprite(int index, int itemId, int count);
    static void grant(int itemId, int count);
};
