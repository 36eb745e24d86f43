#pragma once

#include "engine/base/Rect.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace ui {

// A picture from a file or from a frame of the sprite-frame cache, optionally drawn as a 9-slice
// image stretched to the widget's size.
class ImageView : public Widget {
public:
    static ImageView* create();

    void loadTexture(const std::string& name, TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getTextureFile() const { return m_file; }
    TextureResType getTextureType() const { return m_type; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return m_capInsets; }

    std::string getDescription() const override { return "ImageView"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

private:
    void reload();

    std::string m_file;
    TextureResType m_type = UI_TEX_TYPE_LOCAL;
    bool m_scale9 = false;
    Rect m_capInsets;
    Node* m_picture = nullptr;
};

} // namespace ui
} // namespace engine
