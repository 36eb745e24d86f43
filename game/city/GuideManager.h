#pragma once

#include "engine/base/Dictionary.h"
#include "game/common/DataProperty.h"
#include "game/data/guide/GuideData.h"
#include "game/data/guide/GuideStep.h"

class GuideLayer;
class GuideSwallowsTouchLayer;

// The tutorial's state machine. Scenes ask it at fixed moments (judgeGuide) whether a guide of
// the guide table starts; it then runs the guide's steps one after the other, shows each through
// its overlays or screens, saves the progress ("guideId_stepIndex") in the save at every step
// and resumes it after a restart. Every step posts GuideStep::kStepMsg when it starts and
// kStepFinishMsg when it ends. Other folders ask getISGuiding and getPausedGame through
// CityHooks. Main thread only.
class GuideManager : public engine::Ref {
public:
    // The scenes that ask judgeGuide.
    static const int kSceneBattle = 0;
    static const int kSceneCity = 1;
    static const int kSceneGuideFirst = 2;
    static const int kSceneVictory = 3;

    static GuideManager* shareManager();
    virtual bool init();

    QV_PROPERTY(int, GuideDataIndex)
    QV_PROPERTY_RETAIN(GuideData, GuideData)
    QV_PROPERTY_RETAIN(engine::Dictionary, DicUnlockFunction)
    QV_PROPERTY(int, CurrentIndex)
    QV_PROPERTY(int, LV)
    QV_PROPERTY(int, MissionID)
    QV_PROPERTY(int, AcceptTaskID)
    QV_PROPERTY(int, SubmitTaskID)
    QV_PROPERTY(int, ReceivePack)
    QV_PROPERTY(int, PlotID)
    QV_PROPERTY(bool, ISGuiding)
    QV_PROPERTY(bool, ISDelayNext)
    QV_PROPERTY(bool, ISRequest)
    QV_PROPERTY(bool, ISShow)
    QV_PROPERTY(bool, PausedGame)

public:
    // True when a step runs or was started, or when the tutorial is off; false when nothing
    // triggered.
    bool judgeGuide(int scene);
    // Starts the step at CurrentIndex of the current guide.
    void startGuideStep();
    // Ends the running step: the next step starts, or the guide ends.
    void nextStep();
    // Puts the running step into a delay, which ends it after its StepEndValue.
    void delayNextStep();
    void showGuideLayer(bool show);

    bool recoverGuide(int guideId, int stepIndex);
    void readFromDataBase();
    void updateToDataBase();
    void trankStep(GuideStep* step);
    bool isNewGuide(int scene);

    // The running or next step of the current guide, or none.
    GuideStep* getCurrentStep() const;
    GuideLayer* getGuideLayer() const { return m_guideLayer; }
    GuideSwallowsTouchLayer* getTouchLayer() const { return m_touchLayer; }

private:
    GuideManager();
    ~GuideManager() override;

    bool triggerHolds(const GuideData* guide, int scene, bool& stopScan) const;
    bool skipOwnedHeroStep(const GuideStep* step);
    void showStep(GuideStep* step);
    void showOnScreen(int uiId, GuideStep* step);
    void createOverlays();
    void removeOverlays();
    void setOverlaysVisible(bool visible);
    void endGuide();
    // A step that nothing shows and nothing would end: logged, then ended after its end value.
    void endUnshownStep(const GuideStep* step);
    void endStepLater(const GuideStep* step);
    void cancelStepEnd();
    void onStepEndDue(float dt);

    bool m_resume = false;
    bool m_switchedOff = false;
    GuideLayer* m_guideLayer = nullptr;
    GuideSwallowsTouchLayer* m_touchLayer = nullptr;
};
