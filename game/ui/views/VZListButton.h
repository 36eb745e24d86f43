#pragma once

#include "engine/base/Color3B.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class ControlButton;
}

class VZListButtonDelegate;

// A row (list type 1) or column (any other type) of text buttons of which exactly one is
// selected, like a segmented control. Set the look first, then initWith. Per-button sizes are
// engine texts "width,height" and per-button colours "r,g,b"; a missing or unreadable entry
// falls back to the button background's size or the common colour.
class VZListButton : public engine::Layer {
public:
    static VZListButton* create();

    VZListButton();
    ~VZListButton() override;
    bool init() override;

    virtual int getListType() const { return m_ListType; }
    virtual void setListType(int type) { m_ListType = type; }
    virtual float getDistance() const { return m_Distance; }
    virtual void setDistance(float distance) { m_Distance = distance; }
    virtual float getFontSize() const { return m_FontSize; }
    virtual void setFontSize(float size) { m_FontSize = size; }
    virtual engine::Color3B getNormalColor() const { return m_NormalColor; }
    virtual void setNormalColor(engine::Color3B color) { m_NormalColor = color; }
    virtual engine::Color3B getSelectColor() const { return m_SelectColor; }
    virtual void setSelectColor(engine::Color3B color) { m_SelectColor = color; }
    virtual bool getISStroke() const { return m_ISStroke; }
    virtual void setISStroke(bool stroke) { m_ISStroke = stroke; }
    virtual int getBtnTouchPriority() const { return m_BtnTouchPriority; }
    virtual void setBtnTouchPriority(int priority) { m_BtnTouchPriority = priority; }
    // Retained.
    virtual engine::Array* getArrayContentSize() const { return m_ArrayContentSize; }
    virtual void setArrayContentSize(engine::Array* sizes);
    virtual engine::Array* getArrayNormalColors() const { return m_ArrayNormalColors; }
    virtual void setArrayNormalColors(engine::Array* colors);
    virtual engine::Array* getArraySelectColors() const { return m_ArraySelectColors; }
    virtual void setArraySelectColors(engine::Array* colors);
    // Not owned.
    virtual VZListButtonDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(VZListButtonDelegate* delegate) { m_delegate = delegate; }

    // One button per title; normal backgrounds from normalImages, highlighted and selected ones
    // from selectImages. The second list is not used. Button 0 starts selected.
    bool initWith(const std::vector<std::string>& titles, const std::vector<std::string>& unused,
        const std::vector<std::string>& normalImages, const std::vector<std::string>& selectImages);
    // Highlights button index and returns the previously selected one to normal.
    void setSelectIndex(int index);
    int getSelectIndex() const { return m_selectIndex; }
    engine::ControlButton* getButton(int index) const;
    int getButtonCount() const { return static_cast<int>(m_buttons.size()); }

private:
    engine::ControlButton* makeButton(int index, const std::string& title, const std::string& normalImage,
        const std::string& selectImage);
    void layOut();
    void onButtonPressed(engine::Ref* sender, unsigned int event);
    void highlight(int index, bool on);

    int m_ListType = 1;
    float m_Distance = 0;
    float m_FontSize = 20;
    engine::Color3B m_NormalColor = engine::Color3B::WHITE;
    engine::Color3B m_SelectColor = engine::Color3B::WHITE;
    bool m_ISStroke = false;
    int m_BtnTouchPriority = 1;
    engine::Array* m_ArrayContentSize = nullptr;
    engine::Array* m_ArrayNormalColors = nullptr;
    engine::Array* m_ArraySelectColors = nullptr;
    VZListButtonDelegate* m_delegate = nullptr;
    std::vector<engine::ControlButton*> m_buttons;
    int m_selectIndex = -1;
};
