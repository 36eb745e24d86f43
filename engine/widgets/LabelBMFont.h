#pragma once

#include "engine/widgets/Widget.h"

namespace engine {
namespace ui {

// A text drawn with a bitmap font (a .fnt description and its image).
class LabelBMFont : public Widget {
public:
    static LabelBMFont* create();

    void setFntFile(const std::string& fileName);
    const std::string& getFntFile() const { return m_fntFile; }
    void setText(const std::string& text);
    const std::string& getStringValue() const { return m_text; }

    std::string getDescription() const override { return "LabelBMFont"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string m_fntFile;
    std::string m_text;
    Node* m_renderer = nullptr;
};

} // namespace ui
} // namespace engine
