#pragma once

#include "engine/base/Rect.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace ui {

enum LoadingBarType { LoadingBarTypeLeft = 0, LoadingBarTypeRight = 1 };

// A bar picture shown up to a percentage of its width, growing from the left or from the right.
class LoadingBar : public Widget {
public:
    static LoadingBar* create();

    void loadTexture(const std::string& name, TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getTextureFile() const { return m_file; }
    // Kept within 0..100.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void setDirection(LoadingBarType direction);
    LoadingBarType getDirection() const { return m_direction; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9; }

    std::string getDescription() const override { return "LoadingBar"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

private:
    void reload();
    void updateBar();

    std::string m_file;
    TextureResType m_type = UI_TEX_TYPE_LOCAL;
    int m_percent = 100;
    LoadingBarType m_direction = LoadingBarTypeLeft;
    bool m_scale9 = false;
    Node* m_renderer = nullptr;
    Rect m_fullRect;
};

} // namespace ui
} // namespace engine
