#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Layer;
class Node;
class ScrollView;
} // namespace engine

class UIObject;

// The one registry through which every screen is opened, stacked, hidden, ticked and closed by its
// UI id. Each open screen's wrapper layer is a child of the UI layer tagged with the id; a dim
// layer (tag 1991) lies under the newest screen. See docs/ui-registry.md.
class UIManager : public engine::Ref {
public:
    static UIManager* shareManager();

    virtual int getCurUIId();
    virtual void setCurUIId(int id);
    virtual int getLastUIId();
    virtual void setLastUIId(int id);
    virtual engine::Layer* getRootLayer();
    virtual void setRootLayer(engine::Layer* layer);
    virtual bool getBackMain();
    virtual void setBackMain(bool backMain);
    virtual std::vector<int> getCurUiList();
    virtual void setCurUiList(const std::vector<int>& list);
    virtual engine::Layer* getUiLayer();
    virtual void setUiLayer(engine::Layer* layer);

    bool init();

    // Opens the screen of the id; nothing when it is already open or cannot be built.
    UIObject* showUIById(int id, engine::Ref* param);
    // The wrapper of the id, not attached; nothing for an id without a screen.
    UIObject* createUi(int id, engine::Ref* param);
    void addUiObject(UIObject* ui);
    void removeUIByID(int id);
    // Close every listed screen but the city, the loading screen and the menu, and clear the list.
    bool removeAllUiByMain();
    // The same, keeping the dim layer.
    bool removeCurUi();
    // Drops every screen at once: no listeners, no notifications.
    void removeAllUIObjects();
    void removeAllUIWithOut(const std::vector<int>& keep);
    UIObject* getUIObject(int id);
    bool hasUIObject(int id);
    bool hideUIById(int id, bool hide);
    void setIsBackMain(bool backMain);
    // Ticks every open screen, the newest first.
    void tick(float dt);

    // Wrappers created now and attached after the next scene change.
    void pushUi(UIObject* ui);
    void popUi();
    void popUI(int id);
    void popTopUi();
    void removeAllPopUi();

    // Scroll views switched off under a popup, newest set first.
    void pushCurScrollViewUnEnable();
    void pushUnEnableScrollView(engine::Array* views);
    void pushUnEnableScrollView(engine::Ref* view);
    void popUnEnableScrollView();
    void clearUnEnableScrollviewPool();
    engine::Array* getCurAllScrollView();
    void getAllScrollViewChild(engine::Node* node, engine::Array* list);

    // May the Android back key act now?
    bool supportAndroidBackUI();
    // May a notice popup open now?
    bool supportNoticeUI();
    // Is an opening of the id reported to analytics?
    bool supportEvent(int id);
    // Starts the arena, after a sign-in when needed.
    void startArena(engine::Ref* sender);

private:
    UIManager();
    ~UIManager() override;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    void initHideMutexUi();
    void addHidePartner(int id, int partner);
    void setPartnersVisible(int id, bool visible);
    void closeWrapper(int id);
    bool removeListed(bool removeDim);
    void attachLayer(UIObject* ui, int id);
    void reportOpening(int id);
    void unlist(size_t index, int id);
    void lockScrollViews(engine::Array* views);

    int m_curUIId = 0;
    int m_lastUIId = 0;
    engine::Layer* m_rootLayer = nullptr;
    engine::Layer* m_uiLayer = nullptr;
    bool m_backMain = false;
    std::vector<int> m_curUiList;
    engine::Dictionary* m_openScreens = nullptr;
    engine::Array* m_parked = nullptr;
    engine::Array* m_lockedScrollViews = nullptr;
    engine::Dictionary* m_hidePartners = nullptr;
};
