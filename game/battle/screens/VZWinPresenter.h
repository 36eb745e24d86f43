#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"
#include "engine/ext/Control.h"
#include "game/ui/views/VZGridViewDataSource.h"
#include "game/ui/views/VZGridViewDelegate.h"

namespace engine {
class Array;
}

class VZWinView;

// Answers the win screen: grants the mission's reward (the diamonds only on a first pass), and
// leaves for the city, replays or starts the next mission, collecting the battle's drops first.
// Shows the drops one row of cells. While on stage it takes every touch.
class VZWinPresenter : public engine::Ref,
                       public engine::TouchDelegate,
                       public VZGridViewDataSource,
                       public VZGridViewDelegate {
public:
    static VZWinPresenter* create(VZWinView* view);

    VZWinPresenter();
    ~VZWinPresenter() override;

    virtual void tick(float dt);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
    int numOfColumn(VZGridView* grid) override;
    int numOfRow(VZGridView* grid) override;
    engine::Size sizeOfGridItem(VZGridView* grid) override;
    engine::Node* nodeOfGridViewAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    void touchItemAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    virtual int getFirstPass() const { return m_firstPass; }
    virtual void setFirstPass(int firstPass) { m_firstPass = firstPass; }

    void initWithView(VZWinView* view);
    // Shows and grants the current mission's reward.
    void initData();
    // The co-op client's screen: the host's drops (BackPackItemData), experience and coins, no buttons.
    void initBluetoothData(engine::Array* drops);
    // The battle's drops, also sent to a co-op client.
    void sortBackPackData();
    void sortBluetoothPackData(engine::Array* drops);
    VZGridView* getGridView() const { return m_gridView; }
    engine::Array* getArrayItems() const { return m_arrayItems; }
    void onEnter();
    void onExit();

    void onConQuit(engine::Ref* sender, engine::ControlEvent event);
    void onContAgain(engine::Ref* sender, engine::ControlEvent event);
    void onConNextMission(engine::Ref* sender, engine::ControlEvent event);
    void onOskraAdClose(engine::Ref* object);
    // Moves the current mission to the next of its chapter, or the first of the next chapter.
    static void nextMission();

private:
    void leave();
    // Fills the labels and grants experience and coins; answers the reward.
    void showReward(bool firstPass);
    void createGrid();
    void showDrops(engine::Array* drops);

    VZWinView* m_view = nullptr;
    VZGridView* m_gridView = nullptr;
    engine::Array* m_arrayItems = nullptr;
    int m_firstPass = 0;
};
