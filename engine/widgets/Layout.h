/*
 * Declares the panel widget and its colour modes. Colour and clipping are plain state consulted
 * while drawing, whereas the picture settings feed one renderer node that is replaced when they
 * change.
 */
#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/widgets/Widget.h"

namespace engine {

namespace ui {

// The layout file's colorType number is range-checked against the first and last value and then
// cast, so the values must stay contiguous and in this order.
enum LayoutBackGroundColorType {
    LAYOUT_COLOR_NONE = 0,
    LAYOUT_COLOR_SOLID = 1,
    LAYOUT_COLOR_GRADIENT = 2
};

// The panel: a sized widget with an optional background colour (solid, or a gradient from a
// start to an end colour, drawn in its start colour) and background image, which can clip its
// children to its rect. Its anchor is the bottom-left corner.
class Layout : public Widget {
public:
    static Layout* create();

    Layout();
    ~Layout() override;
    bool init() override;

    void setBackGroundColorType(LayoutBackGroundColorType type);
    LayoutBackGroundColorType getBackGroundColorType() const { return m_colorType; }
    // Leaves the end colour as it was.
    void setBackGroundColor(const Color3B& color);
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    const Color3B& getBackGroundColor() const { return m_color; }
    // The solid colour and the gradient's start share one field, so setting either replaces the
    // other.
    const Color3B& getBackGroundStartColor() const { return m_color; }
    const Color3B& getBackGroundEndColor() const { return m_endColor; }
    // Runs from 0 to 255 and is multiplied by the widget's displayed opacity when drawn.
    void setBackGroundColorOpacity(int opacity);
    int getBackGroundColorOpacity() const { return m_colorOpacity; }

    void setBackGroundImage(const std::string& name, TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getBackGroundImageFile() const { return m_imageFile; }
    void removeBackGroundImage();
    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return m_imageScale9; }
    void setBackGroundImageCapInsets(const Rect& insets);
    const Rect& getBackGroundImageCapInsets() const { return m_capInsets; }

    void setClippingEnabled(bool enabled) { m_clipping = enabled; }
    bool isClippingEnabled() const override { return m_clipping; }

    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;
    std::string getDescription() const override { return "Layout"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

private:
    // Replaces the picture node using the file, type, scale-9 flag and insets; a change to one of
    // these shows only after this has run.
    void updateImageRenderer();

    LayoutBackGroundColorType m_colorType = LAYOUT_COLOR_NONE;
    Color3B m_color;
    Color3B m_endColor;
    int m_colorOpacity = 255;
    std::string m_imageFile;
    TextureResType m_imageType = UI_TEX_TYPE_LOCAL;
    bool m_imageScale9 = false;
    Rect m_capInsets;
    // Null while there is no picture. The picture setters replace the node, so a pointer to it
    // must not be kept across them.
    Node* m_imageRenderer = nullptr;
    bool m_clipping = false;
};

} // namespace ui
} // namespace engine
