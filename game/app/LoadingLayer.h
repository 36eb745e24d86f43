#pragma once

#include "engine/scene/Layer.h"
#include "engine/armature/ArmatureAnimation.h"

#include <string>
#include <vector>

namespace engine {
class Armature;
class LabelAtlas;
class LabelTTF;
class LayerColor;
class Texture2D;
namespace ui {
class ImageView;
class LoadingBar;
class TouchGroup;
} // namespace ui
} // namespace engine

class ArmatureDataExt;

// The loading screen (UI 2): an opening animation, the images the next state needs loaded ten
// at a time with a percent bar, the battle started when one is loaded, a closing animation and
// the hand-back to the root scene. It swallows every touch while it is up.
class LoadingLayer : public engine::Layer {
public:
    // The object is the engine's integer carrying the loading status.
    static LoadingLayer* create(engine::Ref* object);

    LoadingLayer();
    ~LoadingLayer() override;
    bool init(engine::Ref* object);

    void pushImageRes(const std::string& name, const std::string& extension);
    void startLoading();
    void updatePercent(float percent);

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

    int getLoadingStatus() const { return m_loadingStatus; }
    const std::vector<std::string>& getQueue() const { return m_queue; }
    int getLoadedCount() const { return m_loadedCount; }
    engine::ui::LoadingBar* getBar() const { return m_bar; }
    engine::LabelAtlas* getPercentLabel() const { return m_percentLabel; }

    // Percent shown after `loaded` of `total` images from a base.
    static int percentFor(int basePercent, int loaded, int total);

private:
    void buildStandardLayout(float w, float h);
    void addTip(float w, float h);
    void ansyLoading();
    void onAddImageCallBack(engine::Ref* texture);
    void loadPlist();
    void loadResEnd();
    void onTrain1Finish(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    void postTrain1Finish(float dt);
    void onTrain2Finish(engine::Armature* armature, engine::MovementEventType event, const std::string& movement);
    void postTrain2Finish(float dt);
    void unloadUIResurce();
    void playArmature(ArmatureDataExt* data, const engine::Point& at,
        void (LoadingLayer::*finished)(engine::Armature*, engine::MovementEventType, const std::string&));

    std::vector<std::string> m_queue;
    int m_loadedCount = 0;
    long long m_startTime = 0;
    int m_batchCount = 0;
    int m_batchStart = 0;
    int m_basePercent = 0;
    engine::LabelTTF* m_loadingLabel = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::ImageView* m_barHead = nullptr;
    engine::LabelAtlas* m_percentLabel = nullptr;
    engine::ui::ImageView* m_percentSign = nullptr;
    int m_loadingStatus = 2;
    engine::LayerColor* m_colourLayer = nullptr;
    engine::ui::TouchGroup* m_touchGroup = nullptr;
    engine::Armature* m_smallTrain = nullptr;
    ArmatureDataExt* m_smallTrainData;
    ArmatureDataExt* m_trainInData;
    ArmatureDataExt* m_trainOutData;
    ArmatureDataExt* m_openingData;
};
